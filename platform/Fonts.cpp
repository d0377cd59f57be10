#include "platform/Fonts.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QVariant>
#include <QWidget>

#include <pthread.h>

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

// The game's own cut of each installed face (tools/fonts/subset.py): only
// the characters the game prints, so that the pages a session touches are
// few. The cut is named as the face with "Korvalis" for "IPA".
struct Cut {
    const char* installed;
    const char* bundled;
    bool loaded;
};

Cut g_cuts[] = {
    {"IPAMincho", "KorvalisMincho", false},
    {"IPAPMincho", "KorvalisPMincho", false},
    {"IPAGothic", "KorvalisGothic", false},
    {"IPAPGothic", "KorvalisPGothic", false},
};

constexpr const char* FixedMincho = "IPAMincho";
constexpr const char* ProportionalMincho = "IPAPMincho";
// The face a widget's design names, kept on the widget when its font is
// first given the installed face.
constexpr const char* DesignedFace = "korvalisDesignedFace";

bool g_proportionalMincho = false;

QString installedFace(const QString& family) {
    for (const Face& f : Faces)
        if (family == QString::fromUtf8(f.designed)) return QString::fromUtf8(f.installed);
    return family;
}

// The cut first, then the installed face, which draws what the cut lacks
// (any kanji of a hero's name) with the very same glyphs.
QStringList familiesOfInstalled(const QString& installed) {
    for (const Cut& c : g_cuts)
        if (c.loaded && installed == QLatin1String(c.installed)) return {QString::fromUtf8(c.bundled), installed};
    return {installed};
}

// The cuts' folder: share/korvalis/fonts where the game is installed;
// fonts/ in the build tree, beside the game and one folder up from the test
// and bench programs.
QString cutsFolder() {
    const QDir program(QCoreApplication::applicationDirPath());
    for (const char* folder : {"../share/korvalis/fonts", "fonts", "../fonts"})
        if (program.exists(QLatin1String(folder) + QStringLiteral("/KorvalisMincho.ttf")))
            return program.absoluteFilePath(QLatin1String(folder));
    return {};
}

// Registers the cuts; a cut that is missing or does not load leaves its
// face to the installed font (so does deleting the cuts: the game then
// draws from the original IPA fonts alone).
void loadCuts() {
    const QString folder = cutsFolder();
    if (folder.isEmpty()) return;
    for (Cut& c : g_cuts)
        if (!c.loaded)
            c.loaded = QFontDatabase::addApplicationFont(
                           QStringLiteral("%1/%2.ttf").arg(folder, QLatin1String(c.bundled))) >= 0;
}

}  // namespace

namespace fonts {

QStringList families(const QString& family) { return familiesOfInstalled(installedFace(family)); }

void useProportionalMincho(bool on) { g_proportionalMincho = on; }

void install() {
    loadCuts();
    for (const Face& f : Faces)
        QFont::insertSubstitutions(QString::fromUtf8(f.designed), families(QString::fromUtf8(f.designed)));
    QFont base;
    base.setFamilies(families(QStringLiteral("ＭＳ Ｐゴシック")));
    base.setPointSize(10);
    QApplication::setFont(base);
}

std::jthread readListAside() {
    return std::jthread([] {
        pthread_setname_np(pthread_self(), "fontlist");
        QFontDatabase::families();
    });
}

QFont messages() {
    QFont f;
    f.setFamilies(families(QStringLiteral("ＭＳ Ｐゴシック")));
    f.setPointSize(12);
    return f;
}

void applyTo(QWidget* root) {
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* w : widgets) {
        if (!w->testAttribute(Qt::WA_SetFont)) continue;
        QFont f = w->font();
        QVariant designed = w->property(DesignedFace);
        if (!designed.isValid()) {
            designed = f.family();
            w->setProperty(DesignedFace, designed);
        }
        QString installed = installedFace(designed.toString());
        if (g_proportionalMincho && installed == QLatin1String(FixedMincho))
            installed = QString::fromUtf8(ProportionalMincho);
        const QStringList wanted = familiesOfInstalled(installed);
        if (wanted == f.families()) continue;
        f.setFamilies(wanted);
        w->setFont(f);
    }
}

}  // namespace fonts
