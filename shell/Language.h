#pragma once
// The language the game speaks. Japanese is the source text of every screen
// and message; another language is a translator installed over it
// (translations/korvalis_<code>.ts, compiled into the program).
//
// The choice, in this order: --lang on the command line; for a played game
// the player's choice kept in the settings; otherwise the desktop's
// languages, where Japanese or a C/POSIX locale gives Japanese and any
// language the game does not have gives English. Scripts speak Japanese
// unless --lang says otherwise and never touch the settings.
#include <QString>
#include <QStringList>

#include <optional>

class Settings;

enum class Language { Japanese, English };

namespace language {

// "ja" / "en"; nullopt for any other word.
std::optional<Language> parse(const QString& code);
QString code(Language language);
// The language's own name, as the title's choice shows it.
QString ownName(Language language);
// The language after `language` in the game's list (the last one goes back
// to the first): the one the title's choice offers.
Language next(Language language);

// The desktop's choice from its list of UI languages (QLocale::uiLanguages()).
Language fromUiLanguages(const QStringList& uiLanguages);

// The language to start in (see above). `settings` is null for a scripted
// run.
Language choose(std::optional<Language> commandLine, const Settings* settings, const QStringList& uiLanguages);

// Installs the translators of `language` into the application (the game's
// own and, for Japanese, Qt's own texts: the boxes' buttons, the file chooser) in place of any installed before,
// with the language's own pictures and faces, and remembers it as current;
// every widget hears of it (QEvent::LanguageChange). Returns false when a
// translation is missing.
bool install(Language language);
// The catalogue of Qt's own texts for `language` ("" for none).
QString qtCatalogue(Language language);
Language current();

// The player picked `language` on the title: installs it and, when the game
// keeps settings (a played game, see keepChoicesIn), remembers it there.
void choose(Language language);
void keepChoicesIn(Settings* settings);

}  // namespace language
