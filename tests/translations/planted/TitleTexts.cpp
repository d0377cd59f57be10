// A screen's texts as the title once wrote them, beside the ways that reach
// the translators. extracted.py must report exactly the texts marked
// "lost" (see planted.cmake).
#include <QCoreApplication>
#include <QObject>

namespace {
// The old title's helper: lupdate reads no text inside tr(QT_TRANSLATE_NOOP(…)).
QString tr(const char* japanese) { return QCoreApplication::translate("TitleScreen", japanese); }

QString heroOf(const QString& name, int level) {
    return tr(QT_TRANSLATE_NOOP("TitleScreen", "「%1」（レベル%2）：lost")).arg(name).arg(level);
}

// A text without any marking.
const QString Plain = QStringLiteral("何も変えていません：lost");

// Marked in a table, shown with the class's tr: extracted.
const char* const Refused = QT_TRANSLATE_NOOP("TitleScreen", "作成してください：kept");
// An object name, listed in planted.tsv.
const char* const Holder = "ボタンnewgame";
}  // namespace

class TitleTexts : public QObject {
    Q_OBJECT
public:
    QString question() const {
        return tr("入れ替えますか？\n"
                  "残します：kept") +
               tr(Refused) + QString::fromUtf8(Holder);
    }
};
