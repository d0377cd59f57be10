#pragma once
// Reading and writing kv_data, the save file that the scenarios of the
// series hand to each other:
//   101 lines  fillerA,value,fillerB   (CR LF after each)
//   1 line     "hero name"             (Shift_JIS, CR LF)
// A file is read only when it has exactly this shape. Reading accepts what
// the series' writers may produce besides: blanks around a field, LF alone
// as line end, a number in double quotes, empty lines after the name.
// Anything else is refused with a reason, and the file is left as it was:
// one stray field would shift every value after it, and the next save
// would make the damage permanent.
#include "state/SaveData.h"
#include "state/Text.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// Why a file could not be used, and where.
struct SaveFileError {
    enum class Kind {
        Missing,        // no file at all
        Unreadable,     // the file exists but cannot be opened or read
        NotAFile,       // a folder, a pipe, a device: not a plain file
        TooLarge,       // far longer than any record
        Empty,          // nothing in it
        Short,          // the file ends before the name line is complete
        FieldCount,     // a line 1..101 without exactly three fields
        NotANumber,     // a value field holds something else
        OutOfRange,     // a number outside its column's range
        NameNotQuoted,  // the name line does not open with a double quote
        NameNotClosed,  // the name's closing quote is missing
        Trailing,       // something after the name line
        WriteFailed,    // a save did not reach the disk
        ReadOnly,       // kv_data's own permission bits forbid writing it: the player keeps it as it is
        Changed,        // the file changed while it was read, or (saving) was swapped for another meanwhile
        NotKept,        // a replaced hero could not be kept under its name (`field`): nothing changed
    };
    Kind kind;
    std::string path;
    int line = 0;       // 1-based line of the fault (the kinds from Empty to Trailing)
    int count = 0;      // FieldCount: fields on the line; Short: complete lines
    std::string field;  // the start of the offending text, as it is in the file
    long long low = 0;  // OutOfRange: what the column holds
    long long high = 0;
    int errorNumber = 0;  // errno for Unreadable, WriteFailed and NotKept
    bool folder = false;  // NotAFile: a folder rather than a pipe or device
    bool saving = false;  // NotAFile, Changed: met by a save rather than a load

    // The message the player sees, as a text to show in the game's language
    // (shell/Texts.h), and in Japanese.
    Text text() const;
    std::string message() const;
};

// The longest file that is read at all. A record is under 3 KB even with
// the longest values; the rest leaves room for blanks and a long name.
inline constexpr std::size_t SaveFileLimit = 64 * 1024;

// The reason behind a system error, for the player: a name to show in the
// game's language (context "system-error"), and in Japanese.
TextArg systemErrorReason(int errorNumber, bool writing);
std::string systemErrorText(int errorNumber, bool writing);

// Text as the player may see it in a box or a terminal: control characters
// (C0, DEL and C1) become '?', so a name can never drive the terminal.
std::string visibleText(std::string_view utf8);

// The bytes of a file as a load reads them: only a plain file (a pipe or a
// device is refused without waiting on it), at most SaveFileLimit bytes,
// and only when the file did not change while it was read (its size and
// times of change the same before and after). On failure `error` says why
// (Missing, Unreadable, NotAFile, TooLarge, Changed).
bool readSaveFileBytes(const std::string& path, std::string& bytes, std::optional<SaveFileError>& error);

// Writes `text` as the whole file at `path` by the rules every file the
// game writes follows (kv_data, the settings, a brought-in hero): see
// SaveFile::save. `replace` false writes only where no file is yet.
// Returns false, with `error` (its texts name the file a save file), when
// the file on disk is unchanged.
bool writeFileWhole(const std::string& path, const std::string& text, bool replace,
                    std::optional<SaveFileError>& error);

// Draws one filler value in [low, high]. The save file's noise columns come
// from a generator of their own, never from the game's dice.
using FillerSource = std::function<int(int low, int high)>;

class SaveFile {
public:
    explicit SaveFile(std::string path) : path_(std::move(path)) {}
    const std::string& path() const { return path_; }

    // Reads the whole record. Only a plain file is read; a pipe or a device
    // is refused without waiting on it. On failure `error` says what is
    // wrong and the record is left as it was.
    bool load(SaveData& record, std::optional<SaveFileError>& error) const;

    // Replaces the file with the whole record, with fresh fillers drawn from
    // `fillers`. The new contents are written to an unnamed file in the same
    // folder (where the file system has none, to a freshly created file of a
    // unique name, never an existing name, never through a link), flushed to
    // disk, named, and renamed over kv_data, so the file on disk is always
    // the old record or the new one, and a process killed at any moment
    // leaves at most one temporary file, which the next save removes.
    // Temporary files are named ".kv_data.korvalis-XXXXXX", a name no
    // player gives a file, and the game removes nothing else.
    // SIGTERM, SIGINT and SIGHUP wait until the save is done.
    // A kv_data that is a symbolic link is saved through it: the link stays
    // and the file it points to is replaced the same way in its own folder.
    // Only a plain file is ever replaced: a pipe, a device or a folder
    // there, also one swapped in while the save runs, is left as it is.
    // A kv_data whose owner may not write it (by its permission bits) is
    // kept as it is. The file keeps its permission bits, and its owner and
    // group where the game may set them (a game run as root leaves the
    // player's file the player's). Returns false, with
    // `error`, when the record did not reach the disk; kv_data is then
    // unchanged.
    bool save(SaveData& record, const FillerSource& fillers, std::optional<SaveFileError>& error) const;

    // Writes the record as it stands (its own fillers) as a new kv_data, the
    // same way as a save, but never over an existing file: when kv_data (or
    // the file a link named kv_data points to) is there, nothing is written
    // and `error` says so. For bringing a hero into an empty save folder.
    bool create(const SaveData& record, std::optional<SaveFileError>& error) const;

    // Puts the record (its own fillers) in place of the hero in kv_data and
    // keeps that hero beside it as `keptName` in the same folder, never over
    // an existing file. At every moment the folder holds a whole kv_data,
    // the old or the new: the new file is written whole under a temporary
    // name, the old one gets its kept name as a second name (a hard link; a
    // link named kv_data is kept as the link), and the new one is renamed
    // over kv_data. The new file takes the old one's permission bits and
    // owner. Only a plain file (or a link to one) is replaced, and not one
    // its owner may not write. Without a kv_data this is a create. Returns
    // false, with `error`, when nothing has changed.
    bool replaceKeeping(const SaveData& record, const std::string& keptName, std::optional<SaveFileError>& error) const;

    // Testing aids: when set, saves fail as if the disk were full; the hook
    // runs right before the new file is renamed over kv_data; unnamed files
    // are not used, as on a file system without them.
    static void simulateWriteFailure(bool on);
    static void setBeforeRenameHook(std::function<void()> hook);
    static void simulateNoUnnamedFiles(bool on);
    // Runs after a load has read the file and before it looks at it again.
    static void setWhileReadingHook(std::function<void()> hook);

private:
    std::string path_;
};

// The text of a record as a save writes it (fillers taken from the record).
std::string formatRecord(const SaveData& record);

// Parses the text of a file. `path` only goes into the error.
bool parseRecord(std::string_view text, const std::string& path, SaveData& record, std::optional<SaveFileError>& error);
