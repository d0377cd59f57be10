/*
 * Does the file work of bringing a hero into the save folder, deriving the folder from the save
 * path and testing kv_data with stat calls. Reading, creating and replacing all go through
 * SaveFile; keptName supplies the name that replace needs.
 */
#include "state/HeroIntake.h"

#include <cerrno>
#include <sys/stat.h>

namespace {
// What a replaced kv_data is kept as, beside the new one.
constexpr char ReplacedPrefix[] = "kv_data.replaced-";

// Whether anything (a link included) has the name.
bool taken(const std::string& path) {
    struct stat st {};
    // Any lstat failure other than ENOENT, such as EACCES, counts as taken, so a name that cannot
    // be checked is never chosen.
    return ::lstat(path.c_str(), &st) == 0 || errno != ENOENT;
}
}  // namespace

std::string HeroIntake::folder() const {
    const size_t slash = savePath_.rfind('/');
    // For example, "kv_data" gives ".", "/kv_data" gives "/" and "a/b/kv_data" gives "a/b".
    return slash == std::string::npos ? "." : slash == 0 ? "/" : savePath_.substr(0, slash);
}

bool HeroIntake::saveFileMissing() const {
    struct stat st {};
    return ::stat(savePath_.c_str(), &st) != 0 && errno == ENOENT;
}

bool HeroIntake::isTheSaveFile(const std::string& file) const {
    struct stat a {
    }, b{};
    // Both stat calls follow links, so a link to kv_data matches by device and inode. The result
    // is false when either file is missing.
    return ::stat(file.c_str(), &a) == 0 && ::stat(savePath_.c_str(), &b) == 0 && a.st_dev == b.st_dev &&
           a.st_ino == b.st_ino;
}

bool HeroIntake::read(const std::string& file, SaveData& hero, std::optional<SaveFileError>& error) {
    return SaveFile(file).load(hero, error);
}

std::string HeroIntake::keptName(const std::string& stamp) const {
    std::string name = ReplacedPrefix + stamp;
    // If "kv_data.replaced-S" exists, the next tries are "-S-2" and then "-S-3". The name is only
    // free at the moment it is checked.
    for (int n = 2; taken(folder() + "/" + name); ++n) name = ReplacedPrefix + stamp + "-" + std::to_string(n);
    return name;
}

bool HeroIntake::bringIn(const SaveData& hero, std::optional<SaveFileError>& error) const {
    return SaveFile(savePath_).create(hero, error);
}

bool HeroIntake::replace(const SaveData& hero, const std::string& keptName, std::optional<SaveFileError>& error) const {
    return SaveFile(savePath_).replaceKeeping(hero, keptName, error);
}
