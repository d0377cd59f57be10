#pragma once
// A text the rules or the save file show the player, said without knowing
// the language: the Japanese source sentence, whole, with the placeholders
// %1..%9 where names and numbers go, and the arguments for them. The shell
// shows it in the chosen language (shell/Texts.h): the sentence is
// translated whole, so each language orders its own words, and a name
// argument is translated as a name (a monster, an item, a skill, the reason
// of a system error) before it takes its place.
//
// KV_TEXT(context, "…") marks a Japanese source text for the translators'
// tools (lupdate reads it as QT_TRANSLATE_NOOP) and is the text itself.
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#define KV_TEXT(context, source) source

struct TextArg {
    enum class Kind { Verbatim, Number, Name };
    Kind kind = Kind::Verbatim;
    std::string value;               // UTF-8; a Name's Japanese source text
    const char* context = "";        // a Name's translation context
    std::vector<std::string> inner;  // a Name's own %1..%9, shown as they are (a system error's number)

    // The hero's own name and other words shown as they are.
    static TextArg verbatim(std::string value) { return {Kind::Verbatim, std::move(value), "", {}}; }
    static TextArg number(std::int64_t value) { return {Kind::Number, std::to_string(value), "", {}}; }
    // A name from one of the game's tables, marked with KV_TEXT(context, …).
    static TextArg name(const char* context, std::string value, std::vector<std::string> inner = {}) {
        return {Kind::Name, std::move(value), context, std::move(inner)};
    }
    // The Japanese words, a Name's own placeholders filled.
    std::string japanese() const;
};

struct Text {
    const char* context = "";  // the translation context of `source`
    std::string source;        // Japanese, with %1..%9
    std::vector<TextArg> args;

    Text() = default;
    // A sentence without arguments that no translator needs (a blank line).
    Text(const char* plain) : source(plain) {}  // NOLINT: lines compare with plain Japanese
    Text(const char* inContext, std::string japanese, std::vector<TextArg> arguments = {})
        : context(inContext), source(std::move(japanese)), args(std::move(arguments)) {}

    bool empty() const { return source.empty(); }
    // The Japanese sentence with its arguments in place.
    std::string japanese() const;

    // Two texts are equal when the player reads the same Japanese.
    friend bool operator==(const Text& a, const Text& b) { return a.japanese() == b.japanese(); }
    friend bool operator==(const Text& a, std::string_view b) { return a.japanese() == b; }
    friend bool operator==(const Text& a, const std::string& b) { return a.japanese() == b; }
    friend bool operator==(const Text& a, const char* b) { return a.japanese() == b; }
    // Prints the Japanese sentence (for the tests' reports).
    friend std::ostream& operator<<(std::ostream& out, const Text& text);
};

// Puts args[n-1] in place of each %n (1..9) of `pattern` in one pass, so
// that an argument holding "%1" stays as it is; "%%" is not special.
std::string fillPlaceholders(std::string_view pattern, const std::vector<std::string>& args);
