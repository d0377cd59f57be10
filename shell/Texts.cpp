/*
 * Turns Text values into display strings. Each name argument is translated in its context and
 * filled with its own inner arguments. The sentence is then translated, or taken raw when its
 * context is empty, and the shown arguments go into its placeholders.
 */
#include "shell/Texts.h"

#include <QCoreApplication>

namespace {

QString utf8(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

QString translate(const char* context, const std::string& source) {
    // An empty source gives an empty string without consulting the translator.
    if (source.empty()) return {};
    return QCoreApplication::translate(context, source.c_str());
}

}  // namespace

namespace texts {

QString name(const char* context, std::string_view japanese) { return translate(context, std::string(japanese)); }

QString show(const TextArg& a) {
    if (a.kind != TextArg::Kind::Name) return utf8(a.value);
    const QString words = name(a.context, a.value);
    return a.inner.empty() ? words : utf8(fillPlaceholders(words.toStdString(), a.inner));
}

QString show(const Text& text) {
    std::vector<std::string> args;
    args.reserve(text.args.size());
    for (const TextArg& a : text.args) args.push_back(show(a).toStdString());
    // An empty context marks a sentence that is shown as stored, without translation.
    const QString sentence = text.context[0] ? translate(text.context, text.source) : utf8(text.source);
    return utf8(fillPlaceholders(sentence.toStdString(), args));
}

}  // namespace texts
