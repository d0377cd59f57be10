/*
 * Each argument is rendered on its own first, with a Name's inner values filled into its words,
 * and the sentence's %1..%9 then take those strings in one scan; operator<< prints that result.
 */
#include "state/Text.h"

#include <ostream>

std::string fillPlaceholders(std::string_view pattern, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        // A %n with no argument, and %0, is copied as written: with two arguments, "%3" stays
        // "%3".
        if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const std::size_t n = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (n < args.size()) {
                out += args[n];
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

std::string TextArg::japanese() const { return inner.empty() ? value : fillPlaceholders(value, inner); }

std::string Text::japanese() const {
    std::vector<std::string> values;
    values.reserve(args.size());
    for (const TextArg& a : args) values.push_back(a.japanese());
    return fillPlaceholders(source, values);
}

std::ostream& operator<<(std::ostream& out, const Text& text) { return out << text.japanese(); }
