#pragma once
// Bringing a hero into the save folder: from a save file of scenario 2 the
// player chose or dropped on the title, or the sample hero. The chosen file
// is only read; kv_data is written by the save's own rules (SaveFile), and
// a hero already in the folder is never lost: a drop over him keeps him
// beside the new one, and at every moment the folder holds a whole kv_data.
// The title asks the questions and shows the answers; this does the files.
#include "state/SaveFile.h"

#include <optional>
#include <string>

class HeroIntake {
public:
    explicit HeroIntake(std::string savePath) : savePath_(std::move(savePath)) {}

    // Whether there is no kv_data at all. A folder that cannot be looked
    // into is no empty folder: a continue reads it and says why not. A
    // link to nothing counts as missing; a hero brought in is made where it
    // points, as a save would make him there (the player chose the place).
    bool saveFileMissing() const;

    // Whether `file` is kv_data itself, or a name for it.
    bool isTheSaveFile(const std::string& file) const;

    // A hero from `file` through the game's loader: only a plain file read
    // whole and unchanged while it was read. The file is only read.
    static bool read(const std::string& file, SaveData& hero, std::optional<SaveFileError>& error);

    // A name under which the hero now in kv_data is kept, free at the time
    // of asking: "kv_data.replaced-" and `stamp`, then with -2, -3… after it.
    std::string keptName(const std::string& stamp) const;

    // The hero as kv_data in a folder without one, never over a file that
    // came meanwhile.
    bool bringIn(const SaveData& hero, std::optional<SaveFileError>& error) const;

    // The hero in place of the one in kv_data, who is kept as `keptName`
    // (SaveFile::replaceKeeping): a kv_data that is no plain file, or one
    // its owner may not write, stays as it is and `error` says so.
    bool replace(const SaveData& hero, const std::string& keptName, std::optional<SaveFileError>& error) const;

private:
    std::string folder() const;

    std::string savePath_;
};
