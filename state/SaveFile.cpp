#include "state/SaveFile.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int NameLine = slot::SlotCount + 1;
// The translation contexts of the messages and of the system's reasons.
constexpr const char* SaveFileContext = "savefile";
constexpr const char* SystemErrorContext = "system-error";
// What the player can do about a damaged file, at the end of each message that
// finds one.
const char* const DamagedWayOut =
    KV_TEXT("savefile", "コピーがあれば元に戻すか、別の保存データをタイトル画面にドロップしてください。");
// A quoted bad field shows at most this many characters.
constexpr int QuotedCharCount = 16;
// Links followed from kv_data to the file it names, as the system allows.
constexpr int MaxLinkHops = 40;

bool g_simulateWriteFailure = false;
bool g_simulateNoUnnamedFiles = false;
std::function<void()> g_beforeRename;
std::function<void()> g_whileReading;

bool isBlank(char c) { return c == ' ' || c == '\t'; }

bool onlyWhiteSpace(std::string_view s) { return s.find_first_not_of(" \t\r\n") == std::string_view::npos; }

// The file line by line; a line ends at LF, and a CR right before the LF
// belongs to the line end.
class Lines {
public:
    explicit Lines(std::string_view s) : s_(s) {}
    bool atEnd() const { return pos_ >= s_.size(); }
    std::string_view rest() const { return s_.substr(pos_); }
    std::string_view next() {
        const size_t lf = s_.find('\n', pos_);
        size_t end = lf == std::string_view::npos ? s_.size() : lf;
        const size_t start = pos_;
        pos_ = lf == std::string_view::npos ? s_.size() : lf + 1;
        // A CR at the very end of the file is a line end that lost its LF.
        if (end > start && s_[end - 1] == '\r') --end;
        lastHadEnd_ = lf != std::string_view::npos || end < pos_;
        return s_.substr(start, end - start);
    }
    // Whether the line next() returned last ended with a line end, rather
    // than with the end of the file in its middle.
    bool lastHadEnd() const { return lastHadEnd_; }

private:
    std::string_view s_;
    size_t pos_ = 0;
    bool lastHadEnd_ = true;
};

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

struct Field {
    std::string_view raw;    // as in the file, blanks around it dropped
    std::string_view value;  // without its double quotes
};

// Splits one line at its commas. A field in double quotes is taken without
// them; a quote that is not closed on the line, or text after the closing
// quote, leaves the field as it stands (and so not a number).
std::vector<Field> splitLine(std::string_view line) {
    std::vector<Field> fields;
    if (trimmed(line).empty()) return fields;
    size_t i = 0;
    for (;;) {
        while (i < line.size() && isBlank(line[i])) ++i;
        const size_t start = i;
        bool quotedWell = false;
        std::string_view inner;
        if (i < line.size() && line[i] == '"') {
            const size_t close = line.find('"', i + 1);
            if (close != std::string_view::npos) {
                size_t after = close + 1;
                while (after < line.size() && isBlank(line[after])) ++after;
                if (after == line.size() || line[after] == ',') {
                    quotedWell = true;
                    inner = trimmed(line.substr(i + 1, close - i - 1));
                    i = after;
                }
            }
        }
        if (!quotedWell) {
            i = line.find(',', start);
            if (i == std::string_view::npos) i = line.size();
        }
        const std::string_view raw = trimmed(line.substr(start, i - start));
        fields.push_back({raw, quotedWell ? inner : raw});
        if (i >= line.size()) break;
        ++i;  // the comma
    }
    return fields;
}

enum class NumberCheck { Ok, NotANumber, OutOfRange };

// A decimal integer, an optional sign and digits only, within [low, high].
NumberCheck toNumber(std::string_view t, long long low, long long high, long long& out) {
    size_t i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';
    if (i == t.size()) return NumberCheck::NotANumber;
    for (size_t k = i; k < t.size(); ++k)
        if (t[k] < '0' || t[k] > '9') return NumberCheck::NotANumber;
    constexpr long long beyondAnyRange = 1'000'000'000'000LL;
    long long v = 0;
    for (; i < t.size(); ++i) {
        v = v * 10 + (t[i] - '0');
        if (v > beyondAnyRange) return NumberCheck::OutOfRange;
    }
    if (negative) v = -v;
    if (v < low || v > high) return NumberCheck::OutOfRange;
    out = v;
    return NumberCheck::Ok;
}

SaveFileError makeError(SaveFileError::Kind kind, const std::string& path, int line = 0) {
    SaveFileError e{};
    e.kind = kind;
    e.path = path;
    e.line = line;
    return e;
}

// The start of a field for a message: as the player would read it, with
// control characters made visible and a long field cut.
std::string quoteStart(std::string_view bytes) {
    const std::string utf8 = visibleText(cp932::toUtf8(bytes.substr(0, QuotedCharCount * 2)));
    std::string out;
    int chars = 0;
    for (size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        if (chars == QuotedCharCount) return out + "…";
        out.append(utf8, i, length);
        i += length;
        ++chars;
    }
    return bytes.size() > QuotedCharCount * 2 ? out + "…" : out;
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

std::string baseNameOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The file a save replaces: kv_data itself, or the file its chain of
// symbolic links ends at. `existing` gets that file's status when it exists.
bool resolveTarget(const std::string& path, std::string& target, std::optional<struct stat>& existing, int& err) {
    target = path;
    existing.reset();
    for (int hops = 0;; ++hops) {
        struct stat st {};
        if (::lstat(target.c_str(), &st) != 0) {
            if (errno == ENOENT) return true;  // a new file (or a link to one)
            err = errno;
            return false;
        }
        if (!S_ISLNK(st.st_mode)) {
            existing = st;
            return true;
        }
        if (hops == MaxLinkHops) {
            err = ELOOP;
            return false;
        }
        std::string link(size_t(st.st_size > 0 ? st.st_size : PATH_MAX), '\0');
        const ssize_t n = ::readlink(target.c_str(), link.data(), link.size());
        if (n < 0) {
            err = errno;
            return false;
        }
        link.resize(size_t(n));
        target = !link.empty() && link[0] == '/' ? link : folderOf(target) + "/" + link;
    }
}

// Renames `from` to `to`, never over an existing file: the system's
// no-replace rename, and where the file system has none, a hard link (which
// fails on an existing name) or, last, a look before the rename.
bool renameNoReplace(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return false;
    struct stat st {};
    if (::lstat(from.c_str(), &st) == 0 && !S_ISLNK(st.st_mode)) {
        if (::link(from.c_str(), to.c_str()) == 0) {
            ::unlink(from.c_str());
            return true;
        }
        if (errno == EEXIST || (errno != EPERM && errno != ENOTSUP && errno != EOPNOTSUPP)) return false;
    }
    if (::lstat(to.c_str(), &st) == 0) {
        errno = EEXIST;
        return false;
    }
    return ::rename(from.c_str(), to.c_str()) == 0;
}

// What a new file gets: rw-r--r-- less the process's umask (which can only
// be read by setting it; the game has one thread).
mode_t defaultMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0644 & ~mask;
}

}  // namespace

TextArg systemErrorReason(int e, bool writing) {
    const auto reason = [](const char* japanese) { return TextArg::name(SystemErrorContext, japanese); };
    switch (e) {
    case ENOENT: return reason(KV_TEXT("system-error", "ファイルまたはフォルダがありません"));
    case EACCES:
    case EPERM:
        return writing ? reason(KV_TEXT("system-error", "書き込みが許可されていません"))
                       : reason(KV_TEXT("system-error", "読み込みが許可されていません"));
    case ENOSPC:
    case EDQUOT: return reason(KV_TEXT("system-error", "ディスクの空きが足りません"));
    case EROFS: return reason(KV_TEXT("system-error", "読み取り専用の場所です"));
    case EISDIR: return reason(KV_TEXT("system-error", "同じ名前のフォルダがあります"));
    case ENOTDIR: return reason(KV_TEXT("system-error", "途中の名前がフォルダではありません"));
    case ELOOP: return reason(KV_TEXT("system-error", "リンクが多すぎるか、循環しています"));
    case ENAMETOOLONG: return reason(KV_TEXT("system-error", "名前が長すぎます"));
    case EIO: return reason(KV_TEXT("system-error", "ディスクの読み書きに失敗しました"));
    case EFBIG: return reason(KV_TEXT("system-error", "ファイルが大きすぎます"));
    case EMFILE:
    case ENFILE: return reason(KV_TEXT("system-error", "開いているファイルが多すぎます"));
    case ENOMEM: return reason(KV_TEXT("system-error", "メモリが足りません"));
    case EBUSY:
    case ETXTBSY: return reason(KV_TEXT("system-error", "ファイルが使用中です"));
    case EXDEV: return reason(KV_TEXT("system-error", "別のディスクをまたいでいます"));
    case EEXIST: return reason(KV_TEXT("system-error", "同じ名前のファイルがすでにあります"));
    case ENXIO:
    case ENODEV: return reason(KV_TEXT("system-error", "パイプや装置などの特殊なファイルです"));
    case EINTR: return reason(KV_TEXT("system-error", "処理が中断されました"));
    // fstat on a file larger than the system's counts can hold.
    case EOVERFLOW: return reason(KV_TEXT("system-error", "ファイルが大きすぎて、このシステムでは扱えません"));
    // fsync on a file system that cannot flush to disk.
    case EINVAL:
        return writing ? reason(KV_TEXT("system-error", "この場所ではディスクへの書き込みを確かめられません"))
                       : reason(KV_TEXT("system-error", "この場所では扱えない操作です"));
    }
    return TextArg::name(SystemErrorContext, KV_TEXT("system-error", "システムエラー %1"), {std::to_string(e)});
}

std::string systemErrorText(int e, bool writing) { return systemErrorReason(e, writing).japanese(); }

std::string visibleText(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const size_t length = std::min<size_t>(lead >= 0xF0   ? 4
                                               : lead >= 0xE0 ? 3
                                               : lead >= 0xC0 ? 2
                                                              : 1,
                                               utf8.size() - i);
        const bool c0 = lead < 0x20 || lead == 0x7F;
        // U+0080..U+009F, which some terminals take as commands too.
        const bool c1 = lead == 0xC2 && length == 2 && static_cast<unsigned char>(utf8[i + 1]) < 0xA0;
        if (c0 || c1) out += '?';
        else out.append(utf8, i, length);
        i += length;
    }
    return out;
}

Text SaveFileError::text() const {
    const auto say = [this](const char* japanese, std::vector<TextArg> more = {}) {
        std::vector<TextArg> args{TextArg::verbatim(path)};
        for (TextArg& a : more) args.push_back(std::move(a));
        return Text(SaveFileContext, japanese, std::move(args));
    };
    // A damaged file: what the player can do, the last argument of each message.
    const auto sayDamaged = [&say](const char* japanese, std::vector<TextArg> more = {}) {
        more.push_back(TextArg::name(SaveFileContext, DamagedWayOut));
        return say(japanese, std::move(more));
    };
    const TextArg at = TextArg::number(line);
    switch (kind) {
    case Kind::Missing:
        return say(KV_TEXT(
            "savefile", "保存データ「%1」が見つかりません。シナリオ２のクリアデータを同一フォルダに置いてください。"));
    case Kind::Unreadable:
        return say(KV_TEXT("savefile",
                           "保存データ「%1」を読み込めません（%2）。ファイルを読めるようにするか、"
                           "別の保存データをタイトル画面にドロップしてください。"),
                   {systemErrorReason(errorNumber, false)});
    case Kind::NotAFile:
        if (saving && folder)
            return say(
                KV_TEXT("savefile",
                        "保存データ「%1」はフォルダです。保存データを書き込めません。ゲームの進行は保存されていません。"
                        "そのフォルダを別の場所へ移してから、もう一度お試しください。"));
        if (saving)
            return say(KV_TEXT("savefile",
                               "保存データ「%"
                               "1」はパイプや装置などの特殊なファイルです。保存データを書き込めません。ゲームの進行は保"
                               "存されていません。そのファイルを別の場所へ移してから、もう一度お試しください。"));
        if (folder)
            return say(KV_TEXT("savefile",
                               "保存データ「%1」はフォルダです。保存データとして読み込めません。"
                               "別の場所へ移して、シナリオ２のクリアデータを置いてください。"));
        return say(KV_TEXT("savefile",
                           "保存データ「%1」はパイプや装置などの特殊なファイルです。保存データとして読み込めません。"
                           "別の場所へ移して、シナリオ２のクリアデータを置いてください。"));
    case Kind::TooLarge:
        return sayDamaged(
            KV_TEXT("savefile", "保存データ「%1」が大きすぎます（%2KBを超えています）。ファイルが壊れています。%3"),
            {TextArg::number(SaveFileLimit / 1024)});
    case Kind::Empty: return sayDamaged(KV_TEXT("savefile", "保存データ「%1」が空です。ファイルが壊れています。%2"));
    case Kind::Short:
        return sayDamaged(
            KV_TEXT("savefile",
                    "保存データ「%1」が途中で切れています（%2行しかありません）。ファイルが壊れています。%3"),
            {TextArg::number(count)});
    case Kind::FieldCount:
        if (count == 0)
            return sayDamaged(KV_TEXT("savefile", "保存データ「%1」の%2行目が空です。ファイルが壊れています。%3"),
                              {at});
        return sayDamaged(
            KV_TEXT("savefile",
                    "保存データ「%1」の%2行目に値が%3個あります（3個のはずです）。ファイルが壊れています。%4"),
            {at, TextArg::number(count)});
    case Kind::NotANumber:
        return sayDamaged(
            KV_TEXT("savefile", "保存データ「%1」の%2行目に数値でない値「%3」があります。ファイルが壊れています。%4"),
            {at, TextArg::verbatim(quoteStart(field))});
    case Kind::OutOfRange:
        return sayDamaged(
            KV_TEXT("savefile", "保存データ「%1」の%2行目の値「%3」が範囲外です（%4～%5）。ファイルが壊れています。%6"),
            {at, TextArg::verbatim(quoteStart(field)), TextArg::number(low), TextArg::number(high)});
    case Kind::NameNotQuoted:
        return sayDamaged(
            KV_TEXT("savefile",
                    "保存データ「%1」の%2行目に「\"」で囲んだ名前がありません（「%3」）。ファイルが壊れています。%4"),
            {at, TextArg::verbatim(quoteStart(field))});
    case Kind::NameNotClosed:
        return sayDamaged(
            KV_TEXT("savefile",
                    "保存データ「%1」の%2行目の名前「%3」を閉じる「\"」がありません。ファイルが壊れています。%4"),
            {at, TextArg::verbatim(quoteStart(field))});
    case Kind::Trailing:
        return sayDamaged(
            KV_TEXT("savefile", "保存データ「%1」の%2行目に余分なデータ「%3」があります。ファイルが壊れています。%4"),
            {at, TextArg::verbatim(quoteStart(field))});
    case Kind::ReadOnly:
        return say(
            KV_TEXT("savefile",
                    "保存データ「%"
                    "1」は書き込み禁止に設定されているため、上書きしませんでした。ゲームの進行は保存されていません。"));
    case Kind::Changed:
        if (saving)
            return say(KV_TEXT("savefile",
                               "保存データ「%1」が保存の途中で別のファイルに置き換えられたため、上書きしませんでした。"
                               "ゲームの進行は保存されていません。"));
        return say(KV_TEXT("savefile",
                           "保存データ「%1」が読み込みの途中で書き換えられました。何も変えていません。"
                           "書き換えが終わってから、もう一度お試しください。"));
    case Kind::NotKept:
        return say(KV_TEXT("savefile", "保存データ「%1」を「%2」として残せませんでした（%3）。何も変えていません。"),
                   {TextArg::verbatim(visibleText(field)), systemErrorReason(errorNumber, true)});
    case Kind::WriteFailed:
        return say(KV_TEXT("savefile",
                           "保存データ「%1」に書き込めませんでした（%2）。ゲームの進行は保存されていません。"
                           "ディスクの空きを作るか、フォルダを書き込めるようにしてから、もう一度お試しください。"),
                   {systemErrorReason(errorNumber, true)});
    }
    return say(KV_TEXT("savefile", "保存データ「%1」を扱えません。"));
}

std::string SaveFileError::message() const { return text().japanese(); }

bool parseRecord(std::string_view text, const std::string& path, SaveData& record,
                 std::optional<SaveFileError>& error) {
    using Kind = SaveFileError::Kind;
    const auto fail = [&](Kind kind, int line, std::string_view field = {}) {
        error = makeError(kind, path, line);
        error->field.assign(field.substr(0, QuotedCharCount * 4));
        return false;
    };
    if (text.size() > SaveFileLimit) return fail(Kind::TooLarge, 0);
    if (onlyWhiteSpace(text)) return fail(Kind::Empty, 0);

    struct Column {
        long long low, high;
    };
    constexpr Column columns[3] = {{INT16_MIN, INT16_MAX}, {INT32_MIN, INT32_MAX}, {INT16_MIN, INT16_MAX}};

    Lines lines(text);
    SaveData parsed;
    for (int row = 0; row < slot::SlotCount; ++row) {
        const int lineNo = row + 1;
        const std::string_view line = lines.next();
        const std::vector<Field> fields = splitLine(line);
        const auto cutShort = [&] {
            fail(Kind::Short, lineNo);
            error->count = row;
            return false;
        };
        // The file ends inside this line: a field missing, or the last one
        // unfinished, means it was cut here rather than damaged.
        const bool lastLineCut = !lines.lastHadEnd() && lines.atEnd();
        if (fields.size() != 3) {
            if (lastLineCut && fields.size() < 3) return cutShort();
            // Fewer fields and nothing after them: the file was cut here.
            if (fields.size() < 3 && onlyWhiteSpace(lines.rest())) return cutShort();
            fail(Kind::FieldCount, lineNo, trimmed(line));
            error->count = int(fields.size());
            return false;
        }
        for (int col = 0; col < 3; ++col) {
            long long v = 0;
            const NumberCheck check = toNumber(fields[col].value, columns[col].low, columns[col].high, v);
            if (check == NumberCheck::NotANumber && lastLineCut && col == 2) return cutShort();
            if (check == NumberCheck::NotANumber) return fail(Kind::NotANumber, lineNo, fields[col].raw);
            if (check == NumberCheck::OutOfRange) {
                fail(Kind::OutOfRange, lineNo, fields[col].raw);
                error->low = columns[col].low;
                error->high = columns[col].high;
                return false;
            }
            if (col == 0) parsed.fillerA[row] = std::int16_t(v);
            else if (col == 1) parsed.vars[row] = std::int32_t(v);
            else parsed.fillerB[row] = std::int16_t(v);
        }
    }

    // The name: one field in double quotes on the line after the values.
    if (onlyWhiteSpace(lines.rest())) {
        fail(Kind::Short, NameLine);
        error->count = slot::SlotCount;
        return false;
    }
    std::string_view line = lines.next();
    while (!line.empty() && isBlank(line.front())) line.remove_prefix(1);
    if (line.empty() || line.front() != '"') return fail(Kind::NameNotQuoted, NameLine, trimmed(line));
    const size_t close = line.find('"', 1);
    if (close == std::string_view::npos && !lines.lastHadEnd()) {
        fail(Kind::Short, NameLine);  // the file ends inside the name
        error->count = slot::SlotCount;
        return false;
    }
    if (close == std::string_view::npos) return fail(Kind::NameNotClosed, NameLine, line.substr(1));
    const std::string_view name = line.substr(1, close - 1);
    const std::string_view after = trimmed(line.substr(close + 1));
    if (!after.empty()) return fail(Kind::Trailing, NameLine, after);

    // Nothing but empty lines after it.
    for (int lineNo = NameLine + 1; !lines.atEnd(); ++lineNo) {
        const std::string_view extra = trimmed(lines.next());
        if (!extra.empty()) return fail(Kind::Trailing, lineNo, extra);
    }
    parsed.heroName = HeroName::fromBytes(std::string(name));
    record = std::move(parsed);
    return true;
}

std::string formatRecord(const SaveData& record) {
    std::string out;
    out.reserve(slot::SlotCount * 16 + record.heroName.bytes().size() + 4);
    for (int i = 0; i < slot::SlotCount; ++i) {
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

bool readSaveFileBytes(const std::string& path, std::string& bytes, std::optional<SaveFileError>& error) {
    using Kind = SaveFileError::Kind;
    error.reset();
    // Without O_NONBLOCK opening a pipe would wait for a writer for ever;
    // what is not a plain file is refused right after the open.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        const int e = errno;
        // A socket cannot be opened at all (ENXIO): it is no plain file either.
        error = makeError(e == ENOENT ? Kind::Missing : e == ENXIO ? Kind::NotAFile : Kind::Unreadable, path);
        error->errorNumber = e;
        return false;
    }
    const auto failWith = [&](Kind kind, int err) {
        ::close(fd);
        error = makeError(kind, path);
        error->errorNumber = err;
        return false;
    };
    struct stat st {};
    if (::fstat(fd, &st) != 0) return failWith(Kind::Unreadable, errno);
    if (!S_ISREG(st.st_mode)) {
        failWith(Kind::NotAFile, 0);
        error->folder = S_ISDIR(st.st_mode);
        return false;
    }
    if (st.st_size > off_t(SaveFileLimit)) return failWith(Kind::TooLarge, 0);
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);  // a plain file: read as usual
    std::string text;
    char buf[8192];
    while (text.size() <= SaveFileLimit) {  // one byte past the limit tells a file that grew
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            return failWith(Kind::Unreadable, errno);
        }
        text.append(buf, static_cast<size_t>(n));
    }
    if (text.size() > SaveFileLimit) return failWith(Kind::TooLarge, 0);
    // A file written while it was read (another program saving in place, a
    // copy still running) would give one version's values under another's
    // name: only a file that stayed as it was counts.
    if (g_whileReading) g_whileReading();
    struct stat after {};
    if (::fstat(fd, &after) != 0) return failWith(Kind::Unreadable, errno);
    const auto sameTime = [](const timespec& a, const timespec& b) {
        return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
    };
    if (after.st_size != st.st_size || off_t(text.size()) != st.st_size || !sameTime(after.st_mtim, st.st_mtim) ||
        !sameTime(after.st_ctim, st.st_ctim))
        return failWith(Kind::Changed, 0);
    // The times of change are as coarse as the system's clock tick: a
    // rewrite of the same size within one tick shows only in the bytes, so
    // the file is read a second time (it is small) and must match.
    std::string again(text.size() + 1, '\0');
    size_t got = 0;
    while (got < again.size()) {
        const ssize_t n = ::pread(fd, again.data() + got, again.size() - got, off_t(got));
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            return failWith(Kind::Unreadable, errno);
        }
        got += size_t(n);
    }
    if (got != text.size() || again.compare(0, got, text) != 0) return failWith(Kind::Changed, 0);
    ::close(fd);
    bytes = std::move(text);
    return true;
}

bool SaveFile::load(SaveData& record, std::optional<SaveFileError>& error) const {
    std::string text;
    if (!readSaveFileBytes(path_, text, error)) return false;
    return parseRecord(text, path_, record, error);
}

namespace {

// SIGTERM, SIGINT and SIGHUP (a logout, a shutdown, Ctrl+C) wait while a
// save runs, so none of them cuts it in half: the save finishes or takes
// its temporary file away, then the signal ends the game as usual.
class EndingSignalsHeld {
public:
    EndingSignalsHeld() {
        sigset_t held;
        sigemptyset(&held);
        for (const int sig : {SIGTERM, SIGINT, SIGHUP}) sigaddset(&held, sig);
        ::pthread_sigmask(SIG_BLOCK, &held, &before_);
    }
    ~EndingSignalsHeld() { ::pthread_sigmask(SIG_SETMASK, &before_, nullptr); }
    EndingSignalsHeld(const EndingSignalsHeld&) = delete;
    EndingSignalsHeld& operator=(const EndingSignalsHeld&) = delete;

private:
    sigset_t before_{};
};

int fsyncRetrying(int fd) {
    int rc;
    do rc = ::fsync(fd);
    while (rc != 0 && errno == EINTR);
    return rc;
}

// Temporary files of a save are named ".<file>.korvalis-XXXXXX", six
// letters or digits in place of the Xs: hidden, and tagged with the game's
// name, so no player's own file ("kv_data-backup.tmp", "kv_data.new") is
// ever taken for one.
constexpr int TempRandomCharCount = 6;
constexpr char TempTag[] = ".korvalis-";

std::string temporaryPrefix(const std::string& base) { return "." + base + TempTag; }

bool isTemporaryName(const std::string& name, const std::string& base) {
    const std::string prefix = temporaryPrefix(base);
    if (name.size() != prefix.size() + TempRandomCharCount) return false;
    if (name.compare(0, prefix.size(), prefix) != 0) return false;
    for (size_t i = prefix.size(); i < name.size(); ++i) {
        const char c = name[i];
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
    }
    return true;
}

// Takes away what an earlier save that was killed between naming its new
// file and renaming it left beside the file: plain files of exactly the
// temporary pattern that belong to this user. Nothing else is touched.
void removeLeftovers(const std::string& folder, const std::string& base) {
    const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0) return;
    DIR* dir = ::fdopendir(dirFd);
    if (!dir) {
        ::close(dirFd);
        return;
    }
    std::vector<std::string> leftovers;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (!isTemporaryName(name, base)) continue;
        struct stat st {};
        if (::fstatat(dirFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (S_ISREG(st.st_mode) && st.st_uid == ::geteuid()) leftovers.push_back(name);
    }
    for (const std::string& name : leftovers) ::unlinkat(dirFd, name.c_str(), 0);
    ::closedir(dir);
}

// A name of the temporary pattern for the n-th try of this process; the
// link that gives the unnamed file this name fails on any existing name.
std::string temporaryName(const std::string& base, unsigned n) {
    static constexpr char digits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    unsigned long long v = (static_cast<unsigned long long>(::getpid()) << 20) ^ n;
    std::string letters(TempRandomCharCount, '0');
    for (char& c : letters) {
        c = digits[v % 62];
        v /= 62;
    }
    return temporaryPrefix(base) + letters;
}

// The owner a new file takes: the one of the file it replaces. Only root
// may give a file to another user; anyone may give it a group of their own.
struct Owner {
    uid_t uid;
    gid_t gid;
};

void takeOwner(int fd, const std::optional<Owner>& owner) {
    if (!owner) return;
    if (::fchown(fd, owner->uid, owner->gid) != 0) (void)!::fchown(fd, uid_t(-1), owner->gid);
}

// Writes `text` into the folder of `target` as a new plain file with the
// permission bits `mode`, flushed to disk, and returns its name in `tmp`.
// On Linux the file has no name until it is whole (O_TMPFILE), so a kill
// while it is written leaves nothing; elsewhere it gets its unique name
// from mkostemp at once. Returns 0 or the error number.
int writeNewFile(const std::string& target, const std::string& text, mode_t mode, const std::optional<Owner>& owner,
                 std::string& tmp) {
    const std::string folder = folderOf(target);
    const std::string base = baseNameOf(target);
#ifdef O_TMPFILE
    if (!g_simulateNoUnnamedFiles) {
        const int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
        if (fd >= 0) {
            // The file's owner and bits exactly (the umask applied to the
            // open's). A file system that keeps none (a memory card's)
            // refuses this, and the save goes on without them.
            takeOwner(fd, owner);
            ::fchmod(fd, mode);
            if (!writeAll(fd, text) || fsyncRetrying(fd) != 0) {
                const int e = errno;
                ::close(fd);  // the unnamed file goes with it
                return e;
            }
            // Give it a name: through /proc, which works without privileges.
            const std::string self = "/proc/self/fd/" + std::to_string(fd);
            for (unsigned n = 0; n < 100; ++n) {
                tmp = folder + "/" + temporaryName(base, n);
                if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, tmp.c_str(), AT_SYMLINK_FOLLOW) == 0) {
                    ::close(fd);
                    return 0;
                }
                if (errno != EEXIST) break;
            }
            ::close(fd);  // no /proc: write it again the portable way
        } else if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
            return errno;
        }
    }
#endif
    // A fresh name that nothing else uses: mkostemp creates it exclusively,
    // so a file or link already lying there is never opened or followed.
    tmp = folder + "/" + temporaryPrefix(base) + std::string(TempRandomCharCount, 'X');
    const int fd = ::mkostemp(tmp.data(), O_CLOEXEC);
    if (fd < 0) return errno;
    takeOwner(fd, owner);
    ::fchmod(fd, mode);
    if (!writeAll(fd, text) || fsyncRetrying(fd) != 0) {
        const int e = errno;
        ::close(fd);
        ::unlink(tmp.c_str());
        return e;
    }
    if (::close(fd) != 0) {
        const int e = errno;
        ::unlink(tmp.c_str());
        return e;
    }
    return 0;
}

}  // namespace

bool SaveFile::save(SaveData& record, const FillerSource& fillers, std::optional<SaveFileError>& error) const {
    error.reset();
    SaveData fresh = record;
    for (int i = 0; i < slot::SlotCount; ++i) {
        fresh.fillerA[i] = static_cast<std::int16_t>(fillers(1, 50));
        fresh.fillerB[i] = static_cast<std::int16_t>(fillers(1, 100));
    }
    if (!writeFileWhole(path_, formatRecord(fresh), true, error)) return false;
    record = std::move(fresh);
    return true;
}

bool SaveFile::create(const SaveData& record, std::optional<SaveFileError>& error) const {
    error.reset();
    return writeFileWhole(path_, formatRecord(record), false, error);
}

namespace {

SaveFileError writeFailure(const std::string& path, int err) {
    SaveFileError e = makeError(SaveFileError::Kind::WriteFailed, path);
    e.errorNumber = err;
    return e;
}

// A file a save may replace is a plain file; a pipe, a device or a folder is
// left as it is.
std::optional<SaveFileError> refusedKind(const std::string& path, const struct stat& st) {
    if (S_ISREG(st.st_mode)) return std::nullopt;
    SaveFileError e = makeError(SaveFileError::Kind::NotAFile, path);
    e.folder = S_ISDIR(st.st_mode);
    e.saving = true;
    return e;
}

// Something else was put in the file's place while the save ran.
SaveFileError swappedMeanwhile(const std::string& path) {
    SaveFileError e = makeError(SaveFileError::Kind::Changed, path);
    e.saving = true;
    return e;
}

void syncFolder(const std::string& folder) {
    // Make a rename itself durable. When this flush fails the save still
    // counts: the file already holds the new record, every later read sees
    // it, and telling the player it was not saved would be untrue; only a
    // power cut in the next moments could bring the old record back.
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        fsyncRetrying(dir);
        ::close(dir);
    }
}

bool sameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

}  // namespace

bool writeFileWhole(const std::string& path, const std::string& text, bool replace,
                    std::optional<SaveFileError>& error) {
    error.reset();
    const auto fail = [&](int err) {
        error = writeFailure(path, err);
        return false;
    };
    if (g_simulateWriteFailure) return fail(ENOSPC);

    const EndingSignalsHeld held;
    std::string target;
    std::optional<struct stat> existing;
    int err = 0;
    if (!resolveTarget(path, target, existing, err)) return fail(err);
    if (!replace && existing) return fail(EEXIST);  // a new file only: never over a file already there
    if (existing && (error = refusedKind(path, *existing))) return false;
    // A player who takes away the file's write permission keeps it as it
    // is; the rename would need only the folder's. Judged by the bits, so
    // it holds for root too.
    if (existing && (existing->st_mode & S_IWUSR) == 0) {
        error = makeError(SaveFileError::Kind::ReadOnly, path);
        return false;
    }
    removeLeftovers(folderOf(target), baseNameOf(target));

    // The permission bits of the file it replaces, never its set-user-ID,
    // set-group-ID or sticky bits, and its owner.
    const mode_t mode = existing ? (existing->st_mode & 0777) : defaultMode();
    std::optional<Owner> owner;
    if (existing) owner = Owner{existing->st_uid, existing->st_gid};
    std::string tmp;
    if ((err = writeNewFile(target, text, mode, owner, tmp)) != 0) return fail(err);
    const auto failAndRemove = [&](int e) {
        ::unlink(tmp.c_str());
        return fail(e);
    };
    if (g_beforeRename) g_beforeRename();
    // Only a plain file is replaced, also one swapped in while the save ran;
    // a file or link put in the old one's place is not ours to replace.
    const std::optional<struct stat> before = existing;
    std::string again;
    if (!resolveTarget(path, again, existing, err)) return failAndRemove(err);
    if (existing && (error = refusedKind(path, *existing))) {
        ::unlink(tmp.c_str());
        return false;
    }
    if (again != target || (replace && before.has_value() != existing.has_value()) ||
        (before && existing && !sameFile(*before, *existing))) {
        ::unlink(tmp.c_str());
        error = swappedMeanwhile(path);
        return false;
    }
    if (replace ? ::rename(tmp.c_str(), target.c_str()) != 0 : !renameNoReplace(tmp, target)) {
        if (errno == EEXIST) {  // a file came meanwhile where there was none
            ::unlink(tmp.c_str());
            error = swappedMeanwhile(path);
            return false;
        }
        return failAndRemove(errno);
    }
    syncFolder(folderOf(target));
    return true;
}

bool SaveFile::replaceKeeping(const SaveData& record, const std::string& keptName,
                              std::optional<SaveFileError>& error) const {
    error.reset();
    const std::string folder = folderOf(path_);
    const std::string kept = folder + "/" + keptName;
    const auto fail = [&](int err) {
        error = writeFailure(path_, err);
        return false;
    };
    if (g_simulateWriteFailure) return fail(ENOSPC);

    const EndingSignalsHeld held;
    // kv_data as a name in the folder (a link as the link), and the file it is.
    struct stat entry {};
    struct stat file {};
    if (::lstat(path_.c_str(), &entry) != 0) {
        if (errno != ENOENT) return fail(errno);
        return writeFileWhole(path_, formatRecord(record), false, error);
    }
    if (::stat(path_.c_str(), &file) != 0) {
        // A link to nothing: the hero is made where it points, as a save
        // would make him (the player chose where the hero lives).
        if (errno == ENOENT) return writeFileWhole(path_, formatRecord(record), false, error);
        return fail(errno);
    }
    if ((error = refusedKind(path_, file))) return false;
    if ((file.st_mode & S_IWUSR) == 0) {
        error = makeError(SaveFileError::Kind::ReadOnly, path_);
        return false;
    }
    removeLeftovers(folder, baseNameOf(path_));

    std::string tmp;
    if (const int err =
            writeNewFile(path_, formatRecord(record), file.st_mode & 0777, Owner{file.st_uid, file.st_gid}, tmp))
        return fail(err);
    const auto undo = [&](bool keptToo) {
        ::unlink(tmp.c_str());
        if (keptToo) ::unlink(kept.c_str());
    };

    // The old hero's second name. A link as the link (linkat without
    // following); where the file system has no hard links, a copy of its
    // bytes, made the same safe way, under that name.
    if (::linkat(AT_FDCWD, path_.c_str(), AT_FDCWD, kept.c_str(), 0) != 0) {
        const int e = errno;
        bool copied = false;
        if (e == EPERM || e == EOPNOTSUPP || e == EMLINK || e == EXDEV) {
            std::string old;
            std::optional<SaveFileError> readError;
            std::string copy;
            copied = readSaveFileBytes(path_, old, readError) &&
                     writeNewFile(kept, old, file.st_mode & 0777, Owner{file.st_uid, file.st_gid}, copy) == 0;
            if (copied && !renameNoReplace(copy, kept)) {
                ::unlink(copy.c_str());
                copied = false;
            }
        }
        if (!copied) {
            ::unlink(tmp.c_str());
            error = makeError(SaveFileError::Kind::NotKept, path_);
            error->field = keptName;
            error->errorNumber = e;
            return false;
        }
    }
    if (g_beforeRename) g_beforeRename();
    // kv_data is still the entry the hero was kept from.
    struct stat now {};
    if (::lstat(path_.c_str(), &now) != 0 || !sameFile(now, entry)) {
        undo(true);
        error = swappedMeanwhile(path_);
        return false;
    }
    if (::rename(tmp.c_str(), path_.c_str()) != 0) {
        const int e = errno;
        undo(true);
        return fail(e);
    }
    syncFolder(folder);
    return true;
}

void SaveFile::simulateWriteFailure(bool on) { g_simulateWriteFailure = on; }
void SaveFile::setBeforeRenameHook(std::function<void()> hook) { g_beforeRename = std::move(hook); }
void SaveFile::simulateNoUnnamedFiles(bool on) { g_simulateNoUnnamedFiles = on; }
void SaveFile::setWhileReadingHook(std::function<void()> hook) { g_whileReading = std::move(hook); }
