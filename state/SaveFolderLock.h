#pragma once
// One game per save folder: two copies of the game saving into one kv_data
// would each overwrite the other's progress without a word. The lock is
// the system's lock on the folder itself (flock), held for as long as the
// game runs; it ends with the process, so a game that was killed never
// leaves the folder locked, and it leaves no file behind.
#include "state/Text.h"

#include <string>

class SaveFolderLock {
public:
    enum class Result {
        Taken,        // this game has the folder to itself
        HeldByOther,  // another copy of the game runs on this folder
        NotLockable,  // the folder cannot be locked (no read permission, a file system without locks)
    };

    SaveFolderLock() = default;
    ~SaveFolderLock();
    SaveFolderLock(const SaveFolderLock&) = delete;
    SaveFolderLock& operator=(const SaveFolderLock&) = delete;

    // Tries to take the folder for this game, without waiting.
    Result take(const std::string& folder);

    // What the player reads when another copy holds the folder (shown in
    // the game's language, shell/Texts.h).
    static Text heldMessage(const std::string& folder);

private:
    int fd_ = -1;
};
