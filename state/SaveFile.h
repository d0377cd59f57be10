#pragma once
// Reading and writing kv_data, the save file that the scenarios of the
// series hand to each other:
//   101 lines  fillerA,value,fillerB   (CR LF after each)
//   1 line     "hero name"             (Shift_JIS, CR LF)
// Reading accepts what the series' writers produce: fields separated by
// commas or line ends, blanks around a field ignored, a field in double
// quotes taken without its quotes.
#include "state/SaveData.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// Why a file could not be used, and where.
struct SaveFileError {
    enum class Kind {
        Missing,      // no file at all
        Unreadable,   // the file exists but cannot be opened or read
        Empty,        // nothing in it
        Short,        // fewer fields than a record has
        NotANumber,   // a value field holds something else
        OutOfRange,   // a number that does not fit 32 bits
        WriteFailed,  // a save did not reach the disk
    };
    Kind kind;
    std::string path;
    int line = 0;          // 1-based line of the field (NotANumber, OutOfRange)
    int fieldsRead = 0;    // Short: how many fields there were
    std::string field;     // the offending text
    int errorNumber = 0;   // errno for Unreadable and WriteFailed

    // The message the player sees, in Japanese.
    std::string message() const;
};

// Draws one filler value in [low, high]. The save file's noise columns come
// from a generator of their own, never from the game's dice.
using FillerSource = std::function<int(int low, int high)>;

class SaveFile {
public:
    explicit SaveFile(std::string path) : path_(std::move(path)) {}
    const std::string& path() const { return path_; }

    // Reads the whole record. On failure `error` says what is wrong and the
    // record is left as it was.
    bool load(SaveData& record, std::optional<SaveFileError>& error) const;

    // Replaces the file with the whole record, with fresh fillers drawn from
    // `fillers`. The new contents are written to a temporary file in the same
    // folder, flushed to disk and renamed over kv_data, so the file on disk is
    // always the old record or the new one. Returns false, with `error`, when
    // the record did not reach the disk; kv_data is then unchanged.
    bool save(SaveData& record, const FillerSource& fillers, std::optional<SaveFileError>& error) const;

    // The temporary file a save writes before it renames it over kv_data.
    std::string temporaryPath() const { return path_ + ".tmp"; }

    // Testing aid: when set, saves fail as if the disk were full.
    static void simulateWriteFailure(bool on);

private:
    std::string path_;
};

// The text of a record as a save writes it (fillers taken from the record).
std::string formatRecord(const SaveData& record);

// Parses the text of a file. `path` only goes into the error.
bool parseRecord(std::string_view text, const std::string& path, SaveData& record,
                 std::optional<SaveFileError>& error);
