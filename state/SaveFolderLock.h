#pragma once
// One game per save folder: two copies of the game saving into one kv_data
// would each overwrite the other's progress without a word. The lock is
// the system's lock on the folder itself (flock), held for as long as the
// game runs; it ends with the process, so a game that was killed never
// leaves the folder locked, and it leaves no file behind. A folder the
// game may write but not read (mode 0300) cannot be opened to be locked:
// there the lock is on a file of the game's own in the folder,
// ".kv_data.korvalis-lock", which stays (removing it could let a second
// game lock a new file while the first holds the old one). Where no lock
// can be taken at all, the game says so (unguardedMessage) and plays on.
//
// The lock guards a folder, not the file its kv_data leads to: two folders
// whose kv_data are links to one hero run two games on him. Whoever links
// one hero into two folders has chosen to share him, and the series' other
// scenarios, which know no lock, would share him the same way.
#include "state/Text.h"

#include <string>

class SaveFolderLock {
public:
    enum class Result {
        Taken,        // this game has the folder to itself
        HeldByOther,  // another copy of the game runs on this folder
        NotLockable,  // no lock can be taken there (a file system without locks, no permission at all)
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
    // What the player reads once when no lock could be taken; the system's
    // reason is errorNumber().
    static Text unguardedMessage(const std::string& folder, int errorNumber);
    int errorNumber() const { return errorNumber_; }

private:
    int fd_ = -1;
    int errorNumber_ = 0;
};
