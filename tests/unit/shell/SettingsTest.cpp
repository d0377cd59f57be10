// The player's settings are read and written by the save's rules: a
// settings file that is no plain file (a link to a device, a pipe, a
// folder) keeps its kind, start-up never waits on it, and the game plays on
// with its defaults; a link to a plain file is written through.
#include "shell/Settings.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QPoint>
#include <QSettings>
#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace fs = std::filesystem;

namespace {

// The one key used throughout, so writes and reads in every case meet on the same entry.
const QString SizeKey = QStringLiteral("display/size");

// Values written earlier by plain QSettings in INI format come back through Settings with their
// types intact (string, double, QPoint), so existing files stay readable.
TEST(Settings, KeepsWhatWasChosenInTheFileQtWroteBefore) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("KORVALIS/KORVALIS.conf"));
    {
        QSettings before(file, QSettings::IniFormat);
        before.setValue(QStringLiteral("language"), QStringLiteral("en"));
        before.setValue(SizeKey, 1.25);
        before.setValue(QStringLiteral("window/centre"), QPoint(-40, 700));
    }
    Settings settings(file);
    EXPECT_EQ(settings.value(QStringLiteral("language")).toString(), QStringLiteral("en"));
    EXPECT_EQ(settings.value(SizeKey).toDouble(), 1.25);
    EXPECT_EQ(settings.value(QStringLiteral("window/centre")).toPoint(), QPoint(-40, 700));
    EXPECT_FALSE(settings.contains(QStringLiteral("nothing")));

    settings.setValue(QStringLiteral("window/centre"), QPoint(3, 4));
    settings.remove(SizeKey);
    // sync pushes both the set and the removal to disk, where a separate QSettings then reads
    // them.
    settings.sync();
    const QSettings after(file, QSettings::IniFormat);
    EXPECT_EQ(after.value(QStringLiteral("window/centre")).toPoint(), QPoint(3, 4));
    EXPECT_FALSE(after.contains(SizeKey));
    EXPECT_EQ(after.value(QStringLiteral("language")).toString(), QStringLiteral("en"));
    // A change another game made meanwhile stays.
    {
        Settings other(file);
        other.setValue(QStringLiteral("language"), QStringLiteral("ja"));
    }
    // Another Settings stored "ja" after this one had read "en". After this sync the file still
    // says "ja", so a sync merges with the disk instead of writing back its own stale copy.
    settings.setValue(SizeKey, 2);
    settings.sync();
    EXPECT_EQ(Settings(file).value(QStringLiteral("language")).toString(), QStringLiteral("ja"));
    EXPECT_EQ(Settings(file).value(SizeKey).toDouble(), 2.0);
    // The written file must not be writable by others.
    EXPECT_EQ(fs::status(QFile::encodeName(file).toStdString()).permissions() & fs::perms::others_write,
              fs::perms::none);
}

// Each case puts a different node at path, then opens Settings, sets a value and syncs. Plain
// files, links to them and dangling links end up written. Pipes, folders and links to a pipe or
// device keep their kind. No case may leave extra files behind.
TEST(Settings, OnlyAPlainFileIsReadOrWritten) {
    QTemporaryDir dir;
    const std::string folder = QFile::encodeName(dir.path()).toStdString();
    const std::string path = folder + "/KORVALIS.conf";
    const std::string elsewhere = folder + "/elsewhere";
    // Only root can make the device node, so that case is skipped otherwise.
    const bool root = ::geteuid() == 0;
    const struct {
        const char* what;
        std::function<void()> make;
        bool written;  // the settings reach the file
        bool needsRoot;
    } cases[] = {
        {"no file yet", [] {}, true, false},
        {"a plain file", [&] { std::ofstream(path) << "[display]\nsize=1.5\n"; }, true, false},
        {"a link to a plain file",
         [&] {
             std::ofstream(elsewhere) << "[display]\nsize=1.5\n";
             fs::create_symlink(elsewhere, path);
         },
         true, false},
        {"a link to nothing", [&] { fs::create_symlink(elsewhere, path); }, true, false},
        {"a pipe", [&] { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }, false, false},
        {"a link to a pipe",
         [&] {
             ASSERT_EQ(::mkfifo(elsewhere.c_str(), 0600), 0);
             fs::create_symlink(elsewhere, path);
         },
         false, false},
        {"a folder", [&] { fs::create_directory(path); }, false, false},
        // The null device's numbers, made in the test's own folder.
        {"a link to a device",
         [&] {
             ASSERT_EQ(::mknod(elsewhere.c_str(), S_IFCHR | 0666, ::makedev(1, 3)), 0);
             fs::create_symlink(elsewhere, path);
         },
         false, true},
    };
    for (const auto& c : cases) {
        if (c.needsRoot && !root) {
            std::printf("skipped \"%s\": making a device node needs root\n", c.what);
            continue;
        }
        SCOPED_TRACE(c.what);
        // Both names are cleared first, folders included, so one case's node or link does not
        // carry into the next.
        fs::remove_all(path);
        fs::remove_all(elsewhere);
        c.make();
        // status follows links, so for a link to a pipe the recorded kind is the pipe's, and that
        // must not change.
        const fs::file_type kind = fs::status(path).type();
        {
            Settings settings(QString::fromStdString(path));  // a pipe would hang here
            settings.setValue(SizeKey, 0.75);
            settings.sync();
            // Even when nothing reaches disk, value still returns what was set.
            EXPECT_EQ(settings.value(SizeKey).toDouble(), 0.75) << "the game plays on with what it was told";
        }
        if (c.written) {
            // A fresh Settings must read 0.75 back from disk.
            EXPECT_EQ(Settings(QString::fromStdString(path)).value(SizeKey).toDouble(), 0.75);
            EXPECT_TRUE(fs::is_regular_file(path));
        } else {
            EXPECT_EQ(fs::status(path).type(), kind) << "the node became something else";
        }
        // Nothing else may remain in the folder, such as a temporary or lock file left by writing.
        std::vector<std::string> left;
        for (const auto& e : fs::directory_iterator(folder)) left.push_back(e.path().filename().string());
        for (const std::string& name : left)
            EXPECT_TRUE(name == "KORVALIS.conf" || name == "elsewhere") << "left behind: " << name;
    }
}

}  // namespace
