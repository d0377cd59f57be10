#include "state/HeroName.h"

#include <cerrno>
#include <iconv.h>

namespace {

// Runs iconv over the whole input. A sequence that does not convert is
// replaced by `replacement` and skipped by one byte (decoding) or one
// UTF-8 character (encoding).
std::string convert(const char* to, const char* from, std::string_view in, std::string_view replacement,
                    bool skipUtf8Char) {
    iconv_t cd = iconv_open(to, from);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): iconv_open's failure value is (iconv_t)-1.
    if (cd == reinterpret_cast<iconv_t>(-1)) return std::string(in);
    std::string out;
    out.reserve(in.size() * 2);
    char* src = const_cast<char*>(in.data());
    size_t left = in.size();
    char buf[256];
    while (left > 0) {
        char* dst = buf;
        size_t room = sizeof buf;
        const size_t rc = iconv(cd, &src, &left, &dst, &room);
        out.append(buf, dst);
        if (rc != static_cast<size_t>(-1)) continue;
        if (errno == E2BIG) continue;
        // EILSEQ or EINVAL (a truncated sequence at the end): replace and go on.
        out.append(replacement);
        size_t skip = 1;
        if (skipUtf8Char) {
            const auto lead = static_cast<unsigned char>(*src);
            skip = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
            if (skip > left) skip = left;
        }
        src += skip;
        left -= skip;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    iconv_close(cd);
    return out;
}

}  // namespace

namespace cp932 {

std::string toUtf8(std::string_view bytes) { return convert("UTF-8", "CP932", bytes, "\xEF\xBF\xBD", false); }

std::string fromUtf8(std::string_view utf8) {
    // Windows writes U+2212 MINUS SIGN and U+301C WAVE DASH with the code
    // page's full-width forms; follow it so such names reach the file.
    std::string text;
    text.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size(); ++i) {
        if (utf8.substr(i, 3) == "\xE2\x88\x92") {
            text += "\xEF\xBC\x8D";
            i += 2;
        }  // − -> －
        else if (utf8.substr(i, 3) == "\xE3\x80\x9C") {
            text += "\xEF\xBD\x9E";
            i += 2;
        }  // 〜 -> ～
        else
            text += utf8[i];
    }
    return convert("CP932", "UTF-8", text, "?", true);
}

}  // namespace cp932

HeroName HeroName::fromText(std::string_view utf8) { return fromBytes(cp932::fromUtf8(utf8)); }

std::string HeroName::text() const { return cp932::toUtf8(bytes_); }
