#include "platform/Fonts.h"

#include <QApplication>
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

constexpr const char* FixedMincho = "IPAMincho";
constexpr const char* ProportionalMincho = "IPAPMincho";
// The face a widget's design names, kept on the widget when its font is
// first given the installed face.
constexpr const char* DesignedFace = "korvalisDesignedFace";

bool g_proportionalMincho = false;

}  // namespace

namespace fonts {

QString face(const QString& family) {
    for (const Face& f : Faces)
        if (family == QString::fromUtf8(f.designed)) return QString::fromUtf8(f.installed);
    return family;
}

void useProportionalMincho(bool on) { g_proportionalMincho = on; }

void install() {
    for (const Face& f : Faces)
        QFont::insertSubstitution(QString::fromUtf8(f.designed), QString::fromUtf8(f.installed));
    QFont base(face(QStringLiteral("ＭＳ Ｐゴシック")));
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
    QFont f(face(QStringLiteral("ＭＳ Ｐゴシック")));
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
        QString installed = face(designed.toString());
        if (g_proportionalMincho && installed == QLatin1String(FixedMincho))
            installed = QString::fromUtf8(ProportionalMincho);
        if (installed == f.family()) continue;
        f.setFamilies({installed});
        w->setFont(f);
    }
}

}  // namespace fonts
