#include "platform/Fonts.h"

#include <QApplication>
#include <QFont>
#include <QWidget>

namespace {

struct Face {
    const char* designed;
    const char* installed;
};

constexpr Face Faces[] = {
    {"ＭＳ 明朝", "IPAMincho"},        {"MS Mincho", "IPAMincho"},     {"ＭＳ Ｐ明朝", "IPAPMincho"},
    {"MS PMincho", "IPAPMincho"},      {"ＭＳ ゴシック", "IPAGothic"}, {"MS Gothic", "IPAGothic"},
    {"ＭＳ Ｐゴシック", "IPAPGothic"}, {"MS PGothic", "IPAPGothic"},   {"MS UI Gothic", "IPAPGothic"},
};

}  // namespace

namespace fonts {

QString face(const QString& family) {
    for (const Face& f : Faces)
        if (family == QString::fromUtf8(f.designed)) return QString::fromUtf8(f.installed);
    return family;
}

void install() {
    for (const Face& f : Faces)
        QFont::insertSubstitution(QString::fromUtf8(f.designed), QString::fromUtf8(f.installed));
    QFont base(face(QStringLiteral("ＭＳ Ｐゴシック")));
    base.setPointSize(10);
    QApplication::setFont(base);
}

void applyTo(QWidget* root) {
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* w : widgets) {
        if (!w->testAttribute(Qt::WA_SetFont)) continue;
        QFont f = w->font();
        const QString installed = face(f.family());
        if (installed == f.family()) continue;
        f.setFamilies({installed});
        w->setFont(f);
    }
}

}  // namespace fonts
