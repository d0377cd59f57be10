#include "state/SaveFolderLock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

SaveFolderLock::~SaveFolderLock() {
    if (fd_ >= 0) ::close(fd_);  // closing the folder releases the lock
}

SaveFolderLock::Result SaveFolderLock::take(const std::string& folder) {
    if (fd_ >= 0) return Result::Taken;
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return Result::NotLockable;
    int rc;
    do rc = ::flock(fd, LOCK_EX | LOCK_NB);
    while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        const bool held = errno == EWOULDBLOCK;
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
