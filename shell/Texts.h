#pragma once
// Shows a text of the rules or the save file (state/Text.h) in the language the game speaks:
// the whole sentence through the translator installed at start
// (shell/Language.h), then its arguments in place, a name argument
// translated as a name first. Without a translator it is the Japanese
// sentence itself.
#include "state/Text.h"

#include <QString>

#include <string_view>

namespace texts {

QString show(const Text& text);
// One argument as the sentence would show it (a name translated).
QString show(const TextArg& argument);
// A name from one of the game's tables (context "monster", "item", ...).
QString name(const char* context, std::string_view japanese);

}  // namespace texts
