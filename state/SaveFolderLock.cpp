#include "state/SaveFolderLock.h"

#include "state/SaveFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// The lock file in a folder that cannot be read: a name no player gives a file.
constexpr char LockFileName[] = ".kv_data.korvalis-lock";
}  // namespace

SaveFolderLock::~SaveFolderLock() {
    if (fd_ >= 0) ::close(fd_);  // closing the folder releases the lock
}

SaveFolderLock::Result SaveFolderLock::take(const std::string& folder) {
    if (fd_ >= 0) return Result::Taken;
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0 && errno == EACCES) {
        // Writable but not readable: the game's own lock file in it, never
        // through a link, never a pipe or a device.
        fd = ::open((folder + "/" + LockFileName).c_str(),
                    O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
        struct stat st {};
        if (fd >= 0 && (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))) {
            ::close(fd);
            fd = -1;
            errno = ENXIO;
        }
    }
    if (fd < 0) {
        errorNumber_ = errno;
        return Result::NotLockable;
    }
    int rc;
    do rc = ::flock(fd, LOCK_EX | LOCK_NB);
    while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        const bool held = errno == EWOULDBLOCK;
        errorNumber_ = errno;
        ::close(fd);
        return held ? Result::HeldByOther : Result::NotLockable;
    }
    fd_ = fd;
    return Result::Taken;
}

Text SaveFolderLock::heldMessage(const std::string& folder) {
    return {
        "savefile",
        KV_TEXT("savefile",
                "保存フォルダ「%1」では、すでに別のKORVALISが起動しています。同じ保存データを二つのゲームで同時に進める"
                "ことはできません。先に起動したゲームを終了してから、もう一度起動してください。"),
        {TextArg::verbatim(folder)}};
}

Text SaveFolderLock::unguardedMessage(const std::string& folder, int errorNumber) {
    return {"savefile",
            KV_TEXT("savefile",
                    "保存フォルダ「%1」では、ほかのKORVALISが同じフォルダで起動していないかを確かめられません（%2）。"
                    "同じ保存データを二つのゲームで同時に進めないでください。"),
            {TextArg::verbatim(folder), systemErrorReason(errorNumber, false)}};
}
