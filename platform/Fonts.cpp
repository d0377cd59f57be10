#include "platform/Fonts.h"

#include <QApplication>
#include <QFont>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <strings.h>
#ifdef __linux__
#include <sys/mman.h>
#endif

namespace {

struct Face {
    const char* designed;
    const char* installed;
};

constexpr Face kFaces[] = {
    {"ＭＳ 明朝", "IPAMincho"},         {"MS Mincho", "IPAMincho"},     {"ＭＳ Ｐ明朝", "IPAPMincho"},
    {"MS PMincho", "IPAPMincho"},       {"ＭＳ ゴシック", "IPAGothic"},  {"MS Gothic", "IPAGothic"},
    {"ＭＳ Ｐゴシック", "IPAPGothic"},   {"MS PGothic", "IPAPGothic"},   {"MS UI Gothic", "IPAPGothic"},
};

}  // namespace

namespace fonts {

QString face(const QString& family) {
    for (const Face& f : kFaces)
        if (family == QString::fromUtf8(f.designed)) return QString::fromUtf8(f.installed);
    return family;
}

void install() {
    for (const Face& f : kFaces)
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

void releasePages() {
#ifdef __linux__
    // The fonts are mapped read-only from their files (FreeType maps them
    // itself), so a page given back is read again from the file cache.
    std::FILE* maps = std::fopen("/proc/self/maps", "re");
    if (!maps) return;
    char line[4096];
    while (std::fgets(line, sizeof line, maps)) {
        // "from-to perms offset device inode path"; only font files count.
        std::size_t n = std::strlen(line);
        while (n > 0 && (line[n - 1] == '\n' || line[n - 1] == ' ')) --n;
        if (n < 5) continue;
        const char* ext = line + n - 4;
        if (strncasecmp(ext, ".ttf", 4) != 0 && strncasecmp(ext, ".otf", 4) != 0 && strncasecmp(ext, ".ttc", 4) != 0)
            continue;
        char* rest = nullptr;
        const unsigned long from = std::strtoul(line, &rest, 16);
        if (*rest != '-') continue;
        const unsigned long to = std::strtoul(rest + 1, &rest, 16);
        if (rest[0] != ' ' || rest[2] != '-') continue;  // never a writable mapping
        if (to > from) madvise(reinterpret_cast<void*>(from), to - from, MADV_DONTNEED);
    }
    std::fclose(maps);
#endif
}

}  // namespace fonts
