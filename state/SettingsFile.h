#pragma once
// The player's settings (the game's language, the size it is drawn at, the
// window's place): a small text file of "key=value" lines under "[group]"
// headers, the layout Qt's settings gave it, so a player's choices carry
// over. It is read and written by the rules of every file the game writes
// (SaveFile): only a plain file (or a link to one, or to nothing) is read
// or replaced, never by waiting on a pipe or opening a device, and a new
// file is written whole beside it, flushed and renamed over it. There is no
// lock file: each write reads the file again and changes only the keys this
// game changed. Settings that cannot be read or written leave the defaults;
// they never stop a game.
#include <map>
#include <optional>
#include <string>

class SettingsFile {
public:
    // Reads the settings at `path`; `problem` says why they could not be
    // read (nothing for a file that is not there yet).
    SettingsFile(std::string path, std::optional<std::string>& problem);

    const std::string& path() const { return path_; }
    // A key is "group/name", or "name" for the general group.
    std::optional<std::string> value(const std::string& key) const;
    void set(const std::string& key, const std::string& value);
    void remove(const std::string& key);

    // Writes the changes made since the last write over what the file holds
    // now. False, with `problem`, when the file was not written.
    bool write(std::string& problem);

    // The text of the file for `values`, and back.
    static std::string format(const std::map<std::string, std::string>& values);
    static std::map<std::string, std::string> parse(const std::string& text);

private:
    // Reads the file into `values`; false, with `problem`, when it is there
    // but cannot be used.
    bool readInto(std::map<std::string, std::string>& values, std::optional<std::string>& problem) const;

    std::string path_;
    std::map<std::string, std::string> values_;
    std::map<std::string, std::optional<std::string>> changes_;  // nothing: removed
};
