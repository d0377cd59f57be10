/*
 * Holds the settings as one flat map keyed "group/name", which the constructor fills once through
 * readInto. set and remove change that map at once and also log each key they touch in changes_.
 * write lays changes_ over a fresh read, writes the result whole and then takes it as the new map;
 * parse and format turn the file's text into such a map and back.
 */
#include "state/SettingsFile.h"

#include "state/SaveFile.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace {

// Keys without a slash go under this header in format, and parse drops it again, so "[General]"
// then "lang=ja" reads back as the key "lang".
constexpr char GeneralGroup[] = "General";

// Strips spaces, tabs and a CR (from CRLF endings) at both ends: " x=1\r" gives "x=1", and an
// all-blank line gives "".
std::string trimmed(const std::string& s) {
    const size_t start = s.find_first_not_of(" \t\r");
    if (start == std::string::npos) return {};
    return s.substr(start, s.find_last_not_of(" \t\r") - start + 1);
}

// Makes the folders of `path` that are missing, as a settings file needs.
void makeFolders(const std::string& path) {
    // The search starts past index 0, so a leading '/' makes no empty folder, and it stops at the
    // last slash: "/a/b/s.conf" makes "/a" then "/a/b". mkdir's result is ignored; a folder that
    // could not be made shows up as the write's failure.
    for (size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1))
        ::mkdir(path.substr(0, slash).c_str(), 0777);
}

std::string kindOf(const struct stat& st) {
    if (S_ISDIR(st.st_mode)) return "a folder";
    if (S_ISFIFO(st.st_mode)) return "a pipe";
    if (S_ISSOCK(st.st_mode)) return "a socket";
    return "a device";
}

}  // namespace

// problem is cleared first, so a missing file leaves it empty; a file that cannot be read leaves
// values_ empty, so every value() is nothing and the defaults hold.
SettingsFile::SettingsFile(std::string path, std::optional<std::string>& problem) : path_(std::move(path)) {
    problem.reset();
    readInto(values_, problem);
}

bool SettingsFile::readInto(std::map<std::string, std::string>& values, std::optional<std::string>& problem) const {
    // The kind is looked at before the file is opened: opening a device can
    // act on it, and a pipe would wait for a writer.
    struct stat st {};
    // stat follows a link, so a link to a plain file passes and a link to nothing gives ENOENT;
    // values is then left as it was.
    if (::stat(path_.c_str(), &st) != 0) {
        if (errno == ENOENT) return true;  // no settings yet
        problem = std::string("cannot read it: ") + std::strerror(errno);
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        problem = "it is " + kindOf(st) + ", not a file";
        return false;
    }
    std::string bytes;
    std::optional<SaveFileError> error;
    if (!readSaveFileBytes(path_, bytes, error)) {
        // A file removed between stat and the read also counts as no settings.
        if (error->kind == SaveFileError::Kind::Missing) return true;
        problem = error->kind == SaveFileError::Kind::TooLarge   ? std::string("it is too large")
                  : error->kind == SaveFileError::Kind::NotAFile ? std::string("it is not a file")
                  : error->kind == SaveFileError::Kind::Changed
                      ? std::string("it changed while it was read")
                      : "cannot read it: " + std::string(std::strerror(error->errorNumber));
        return false;
    }
    values = parse(bytes);
    return true;
}

std::optional<std::string> SettingsFile::value(const std::string& key) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

// The key goes in both maps: values_ so value() sees it at once, changes_ so write applies it; a
// later set or remove of the same key replaces the logged change.
void SettingsFile::set(const std::string& key, const std::string& value) {
    values_[key] = value;
    changes_[key] = value;
}

// Logged as nothing rather than dropped, so write erases the key even when another game wrote it
// after this one read the file.
void SettingsFile::remove(const std::string& key) {
    values_.erase(key);
    changes_[key] = std::nullopt;
}

bool SettingsFile::write(std::string& problem) {
    if (changes_.empty()) return true;
    // What another game wrote meanwhile stays; this game's changes go over it.
    std::map<std::string, std::string> now;
    std::optional<std::string> unreadable;
    // When the file cannot be read now, nothing is written and changes_ is kept, so a later write
    // tries the same changes again.
    if (!readInto(now, unreadable)) {
        problem = *unreadable;
        return false;
    }
    for (const auto& [key, value] : changes_) {
        if (value) now[key] = *value;
        else now.erase(key);
    }
    makeFolders(path_);
    std::optional<SaveFileError> error;
    if (!writeFileWhole(path_, format(now), true, error)) {
        problem = error->kind == SaveFileError::Kind::NotAFile   ? std::string("it is not a file")
                  : error->kind == SaveFileError::Kind::ReadOnly ? std::string("it is write-protected")
                  : error->kind == SaveFileError::Kind::Changed
                      ? std::string("it was replaced while it was written")
                      : "cannot write it: " + std::string(std::strerror(error->errorNumber));
        return false;
    }
    values_ = std::move(now);
    changes_.clear();
    return true;
}

// std::map keeps groups and keys sorted, so the output is stable. A key splits at its first slash:
// {"lang":"ja","Window/x":"10"} gives "[General]\nlang=ja\n\n[Window]\nx=10\n". Values go out
// unquoted.
std::string SettingsFile::format(const std::map<std::string, std::string>& values) {
    // Groups as Qt wrote them: the general one first, each under its header.
    std::map<std::string, std::map<std::string, std::string>> groups;
    for (const auto& [key, value] : values) {
        const size_t slash = key.find('/');
        if (slash == std::string::npos) groups[GeneralGroup][key] = value;
        else groups[key.substr(0, slash)][key.substr(slash + 1)] = value;
    }
    std::string out;
    const auto writeGroup = [&](const std::string& name, const std::map<std::string, std::string>& entries) {
        if (!out.empty()) out += '\n';
        out += '[' + name + "]\n";
        for (const auto& [key, value] : entries) out += key + '=' + value + '\n';
    };
    if (const auto general = groups.find(GeneralGroup); general != groups.end())
        writeGroup(GeneralGroup, general->second);
    for (const auto& [name, entries] : groups)
        if (name != GeneralGroup) writeGroup(name, entries);
    return out;
}

// Reads line by line, the last one also without a final newline. Lines with no '=' or an empty key
// are skipped, keys before any header are general, and the split is at the first '=', so a value
// may hold '='. A key given twice keeps its last value. "[Window]\n x = 10 \n" gives "Window/x" =
// "10".
std::map<std::string, std::string> SettingsFile::parse(const std::string& text) {
    std::map<std::string, std::string> values;
    std::string group;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string line = trimmed(text.substr(start, end - start));
        start = end + 1;
        if (line.empty() || line[0] == ';' || line[0] == '#') continue;
        if (line.front() == '[' && line.back() == ']') {
            group = trimmed(line.substr(1, line.size() - 2));
            if (group == GeneralGroup) group.clear();
            continue;
        }
        const size_t equals = line.find('=');
        if (equals == std::string::npos) continue;
        const std::string key = trimmed(line.substr(0, equals));
        std::string value = trimmed(line.substr(equals + 1));
        // Qt put a text with special characters in double quotes.
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        if (!key.empty()) values[group.empty() ? key : group + '/' + key] = value;
    }
    return values;
}
