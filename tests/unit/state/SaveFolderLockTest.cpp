#include "state/SaveFolderLock.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// One game per save folder holds in every folder the game can save into,
// also one it may write but not read (0300), as a user who is not root
// meets it; where no lock can be taken at all, the lock says why.
TEST(SaveFolderLock, OneGamePerFolderWhereverTheGameCanSave) {
    const fs::path dir = fs::temp_directory_path() / ("kv-lock-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    const struct {
        const char* what;
        mode_t mode;
        SaveFolderLock::Result second;  // what a second game meets
    } cases[] = {
        {"a usual folder", 0700, SaveFolderLock::Result::HeldByOther},
        {"writable, not readable", 0300, SaveFolderLock::Result::HeldByOther},
        {"neither readable nor writable", 0100, SaveFolderLock::Result::NotLockable},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir);
        fs::create_directories(dir);
        // Root may open any folder: the test takes another user's part.
        const bool root = ::geteuid() == 0;
        if (root) {
            ASSERT_EQ(::chown(dir.c_str(), 65534, 65534), 0);
        }
        ASSERT_EQ(::chmod(dir.c_str(), c.mode), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            if (root && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(10);
            if (::access(dir.parent_path().c_str(), X_OK) != 0) ::_exit(77);
            SaveFolderLock first, second;
            const SaveFolderLock::Result a = first.take(dir.string());
            const SaveFolderLock::Result b = second.take(dir.string());
            if (c.second == SaveFolderLock::Result::NotLockable)
                ::_exit(a == SaveFolderLock::Result::NotLockable && first.errorNumber() == EACCES ? 0 : 1);
            ::_exit(a == SaveFolderLock::Result::Taken && b == c.second ? 0 : 2);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status));
        if (WEXITSTATUS(status) == 77) {
            fs::remove_all(dir);
            GTEST_SKIP() << "the temporary folder is closed to the user the test becomes";
        }
        EXPECT_EQ(WEXITSTATUS(status), 0) << "1: no reason given, 2: two games took the folder, 10: could not "
                                             "become another user";
        ::chmod(dir.c_str(), 0700);
    }
    fs::remove_all(dir);
    EXPECT_NE(
        SaveFolderLock::unguardedMessage("/home/player/KORVALIS", EACCES).japanese().find("/home/player/KORVALIS"),
        std::string::npos);
}

}  // namespace
