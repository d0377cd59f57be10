#pragma once
// The hero's name as kv_data carries it: Shift_JIS bytes the way Windows
// writes them (code page 932). The bytes are kept exactly as read, so a name
// that is loaded and saved again is the same byte for byte, even when some
// of its bytes do not convert.
#include <string>
#include <string_view>

class HeroName {
public:
    HeroName() = default;

    static HeroName fromBytes(std::string cp932) {
        HeroName n;
        n.bytes_ = std::move(cp932);
        return n;
    }
    // From UTF-8 text; characters code page 932 cannot hold become '?'.
    static HeroName fromText(std::string_view utf8);

    const std::string& bytes() const { return bytes_; }
    // UTF-8 for the screen; bytes that do not convert show as U+FFFD.
    std::string text() const;

    bool operator==(const HeroName&) const = default;

private:
    std::string bytes_;
};

namespace cp932 {
std::string toUtf8(std::string_view cp932);
std::string fromUtf8(std::string_view utf8);
}  // namespace cp932
