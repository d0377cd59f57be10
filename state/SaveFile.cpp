#include "state/SaveFile.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int NumericFields = slot::Count * 3;

bool g_simulateWriteFailure = false;

struct Field {
    std::string text;
    int line;
};

// Splits a file into fields the way the series' readers do: a field ends at
// a comma or a line end; blanks around it are dropped; a field that opens
// with a double quote runs to the next double quote, commas included.
std::vector<Field> splitFields(std::string_view s) {
    std::vector<Field> fields;
    size_t i = 0;
    int line = 1;
    const auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    const auto isLineEnd = [](char c) { return c == '\r' || c == '\n'; };
    const auto skipLineEnd = [&] {
        if (s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n') ++i;
        ++i;
        ++line;
    };
    while (i < s.size()) {
        while (i < s.size() && isBlank(s[i])) ++i;
        if (i >= s.size()) break;
        if (isLineEnd(s[i])) {  // an empty line holds no field
            skipLineEnd();
            continue;
        }
        Field f{{}, line};
        if (s[i] == '"') {
            const size_t close = s.find('"', i + 1);
            const size_t end = close == std::string_view::npos ? s.size() : close;
            f.text.assign(s.substr(i + 1, end - i - 1));
            i = close == std::string_view::npos ? s.size() : close + 1;
            while (i < s.size() && s[i] != ',' && !isLineEnd(s[i])) ++i;  // text after the quotes is dropped
        } else {
            const size_t start = i;
            while (i < s.size() && s[i] != ',' && !isLineEnd(s[i])) ++i;
            size_t end = i;
            while (end > start && isBlank(s[end - 1])) --end;
            f.text.assign(s.substr(start, end - start));
        }
        fields.push_back(std::move(f));
        if (i < s.size()) {
            if (s[i] == ',') ++i;
            else skipLineEnd();
        }
    }
    return fields;
}

enum class NumberCheck { Ok, NotANumber, OutOfRange };

NumberCheck toInt32(const std::string& text, std::int32_t& out) {
    const char* first = text.data();
    const char* last = first + text.size();
    if (first != last && *first == '+') ++first;
    if (first == last) return NumberCheck::NotANumber;
    std::int64_t wide = 0;
    auto [ptr, ec] = std::from_chars(first, last, wide);
    if (ec == std::errc::result_out_of_range) return NumberCheck::OutOfRange;
    if (ec != std::errc() || ptr != last) return NumberCheck::NotANumber;
    if (wide < INT32_MIN || wide > INT32_MAX) return NumberCheck::OutOfRange;
    out = static_cast<std::int32_t>(wide);
    return NumberCheck::Ok;
}

std::int16_t clampTo16(std::int32_t v) {
    return static_cast<std::int16_t>(v < INT16_MIN ? INT16_MIN : v > INT16_MAX ? INT16_MAX : v);
}

SaveFileError makeError(SaveFileError::Kind kind, const std::string& path) {
    SaveFileError e{};
    e.kind = kind;
    e.path = path;
    return e;
}

bool writeAll(int fd, const std::string& data) {
    size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

std::string folderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

}  // namespace

std::string SaveFileError::message() const {
    const std::string file = "保存データ「" + path + "」";
    switch (kind) {
    case Kind::Missing:
        return file + "が見つかりません。シナリオ２のクリアデータを同一フォルダに置いてください。";
    case Kind::Unreadable:
        return file + "を読み込めません（" + std::strerror(errorNumber) + "）。";
    case Kind::Empty:
        return file + "が空です。ファイルが壊れています。";
    case Kind::Short:
        return file + "が途中で切れています（" + std::to_string(fieldsRead) + "項目しかありません）。ファイルが壊れています。";
    case Kind::NotANumber:
        return file + "の" + std::to_string(line) + "行目に数値でない値「" + field + "」があります。ファイルが壊れています。";
    case Kind::OutOfRange:
        return file + "の" + std::to_string(line) + "行目の値「" + field + "」が大きすぎます。ファイルが壊れています。";
    case Kind::WriteFailed: {
        const std::string why = errorNumber == ENOSPC ? "ディスクの空きが足りません"
                              : (errorNumber == EACCES || errorNumber == EROFS || errorNumber == EPERM)
                                  ? "書き込みが許可されていません"
                                  : std::strerror(errorNumber);
        return file + "に書き込めませんでした（" + why + "）。ゲームの進行は保存されていません。";
    }
    }
    return file + "を扱えません。";
}

bool parseRecord(std::string_view text, const std::string& path, SaveData& record,
                 std::optional<SaveFileError>& error) {
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) {
        error = makeError(SaveFileError::Kind::Empty, path);
        return false;
    }
    const std::vector<Field> fields = splitFields(text);
    if (fields.size() < NumericFields + 1) {
        error = makeError(SaveFileError::Kind::Short, path);
        error->fieldsRead = static_cast<int>(fields.size());
        return false;
    }
    SaveData parsed;
    for (int i = 0; i < NumericFields; ++i) {
        std::int32_t v = 0;
        const NumberCheck check = toInt32(fields[i].text, v);
        if (check != NumberCheck::Ok) {
            error = makeError(check == NumberCheck::NotANumber ? SaveFileError::Kind::NotANumber
                                                               : SaveFileError::Kind::OutOfRange,
                              path);
            error->line = fields[i].line;
            error->field = fields[i].text;
            return false;
        }
        const int row = i / 3;
        switch (i % 3) {
        case 0: parsed.fillerA[row] = clampTo16(v); break;
        case 1: parsed.vars[row] = v; break;
        default: parsed.fillerB[row] = clampTo16(v); break;
        }
    }
    parsed.heroName = HeroName::fromBytes(fields[NumericFields].text);
    record = std::move(parsed);
    return true;
}

std::string formatRecord(const SaveData& record) {
    std::string out;
    out.reserve(slot::Count * 16 + record.heroName.bytes().size() + 4);
    for (int i = 0; i < slot::Count; ++i) {
        out += std::to_string(record.fillerA[i]);
        out += ',';
        out += std::to_string(record.vars[i]);
        out += ',';
        out += std::to_string(record.fillerB[i]);
        out += "\r\n";
    }
    out += '"';
    out += record.heroName.bytes();
    out += "\"\r\n";
    return out;
}

bool SaveFile::load(SaveData& record, std::optional<SaveFileError>& error) const {
    error.reset();
    const int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = makeError(errno == ENOENT ? SaveFileError::Kind::Missing : SaveFileError::Kind::Unreadable, path_);
        error->errorNumber = errno;
        return false;
    }
    std::string text;
    char buf[8192];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            error = makeError(SaveFileError::Kind::Unreadable, path_);
            error->errorNumber = errno;
            ::close(fd);
            return false;
        }
        text.append(buf, static_cast<size_t>(n));
        if (text.size() > (1u << 20)) break;  // a real record is a few kilobytes
    }
    ::close(fd);
    return parseRecord(text, path_, record, error);
}

bool SaveFile::save(SaveData& record, const FillerSource& fillers, std::optional<SaveFileError>& error) const {
    error.reset();
    SaveData fresh = record;
    for (int i = 0; i < slot::Count; ++i) {
        fresh.fillerA[i] = static_cast<std::int16_t>(fillers(1, 50));
        fresh.fillerB[i] = static_cast<std::int16_t>(fillers(1, 100));
    }
    const std::string text = formatRecord(fresh);
    const std::string tmp = temporaryPath();
    const auto fail = [&](int err) {
        error = makeError(SaveFileError::Kind::WriteFailed, path_);
        error->errorNumber = err;
        return false;
    };
    if (g_simulateWriteFailure) return fail(ENOSPC);

    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return fail(errno);
    if (!writeAll(fd, text) || ::fsync(fd) != 0) {
        const int err = errno;
        ::close(fd);
        ::unlink(tmp.c_str());
        return fail(err);
    }
    if (::close(fd) != 0) {
        const int err = errno;
        ::unlink(tmp.c_str());
        return fail(err);
    }
    if (::rename(tmp.c_str(), path_.c_str()) != 0) {
        const int err = errno;
        ::unlink(tmp.c_str());
        return fail(err);
    }
    // Make the rename itself durable.
    const int dir = ::open(folderOf(path_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    record = std::move(fresh);
    return true;
}

void SaveFile::simulateWriteFailure(bool on) { g_simulateWriteFailure = on; }
