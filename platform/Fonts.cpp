#include "platform/Fonts.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QVariant>
#include <QWidget>

#include <mutex>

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
};

constexpr Cut Cuts[] = {
    {"IPAMincho", "KorvalisMincho"},
    {"IPAPMincho", "KorvalisPMincho"},
    {"IPAGothic", "KorvalisGothic"},
    {"IPAPGothic", "KorvalisPGothic"},
};

constexpr const char* FixedMincho = "IPAMincho";
constexpr const char* ProportionalMincho = "IPAPMincho";
constexpr const char* FixedGothic = "IPAGothic";
constexpr const char* ProportionalGothic = "IPAPGothic";
// The face a widget's design names, kept on the widget when its font is
// first given the installed face.
constexpr const char* DesignedFace = "korvalisDesignedFace";

bool g_proportionalFaces = false;
// Where the cuts lie (empty: nowhere), found by install().
QString g_cutsFolder;
std::once_flag g_cutsLoaded;

QString installedFace(const QString& family) {
    for (const Face& f : Faces)
        if (family == QString::fromUtf8(f.designed)) return QString::fromUtf8(f.installed);
    return family;
}

// The cut first, then the installed face, which draws what the cut lacks
// (any kanji of a hero's name) with the very same glyphs.
QStringList familiesOfInstalled(const QString& installed) {
    if (!g_cutsFolder.isEmpty())
        for (const Cut& c : Cuts)
            if (installed == QLatin1String(c.installed)) return {QString::fromUtf8(c.bundled), installed};
    return {installed};
}

// The cuts' folder: share/korvalis/fonts where the game is installed;
// fonts/ in the build tree, beside the game and one folder up from the test
// and bench programs. Without them (or should one not load) the game draws
// from the original IPA fonts alone.
QString cutsFolder() {
    const QDir program(QCoreApplication::applicationDirPath());
    for (const char* folder : {"../share/korvalis/fonts", "fonts", "../fonts"})
        if (program.exists(QLatin1String(folder) + QStringLiteral("/KorvalisMincho.ttf")))
            return program.absoluteFilePath(QLatin1String(folder));
    return {};
}

// Registers the cuts, once, on whichever thread asks first: the font list's
// thread as the game starts (registering first starts fontconfig, which
// takes several milliseconds), or a caller below that needs a face before
// it is done, which waits for it.
void loadCuts() {
    std::call_once(g_cutsLoaded, [] {
        if (g_cutsFolder.isEmpty()) return;
        for (const Cut& c : Cuts)
            QFontDatabase::addApplicationFont(QStringLiteral("%1/%2.ttf").arg(g_cutsFolder, QLatin1String(c.bundled)));
    });
}

}  // namespace

namespace fonts {

QStringList families(const QString& family) {
    loadCuts();
    return familiesOfInstalled(installedFace(family));
}

void useProportionalFaces(bool on) { g_proportionalFaces = on; }

void install() {
    g_cutsFolder = cutsFolder();
    for (const Face& f : Faces)
        QFont::insertSubstitutions(QString::fromUtf8(f.designed), familiesOfInstalled(QString::fromUtf8(f.installed)));
    QFont base;
    base.setFamilies(familiesOfInstalled(installedFace(QStringLiteral("ＭＳ Ｐゴシック"))));
    base.setPointSize(10);
    QApplication::setFont(base);
}

std::jthread readListAside() {
    return std::jthread([] {
        pthread_setname_np(pthread_self(), "fontlist");
        loadCuts();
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
    loadCuts();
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
        if (g_proportionalFaces && installed == QLatin1String(FixedMincho))
            installed = QString::fromUtf8(ProportionalMincho);
        if (g_proportionalFaces && installed == QLatin1String(FixedGothic))
            installed = QString::fromUtf8(ProportionalGothic);
        const QStringList wanted = familiesOfInstalled(installed);
        if (wanted == f.families()) continue;
        f.setFamilies(wanted);
        w->setFont(f);
    }
}

}  // namespace fonts
