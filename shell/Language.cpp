#include "shell/Language.h"

#include "platform/Fonts.h"
#include "platform/Pictures.h"
#include "shell/Settings.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace {

const QString SettingsKey = QStringLiteral("language");

struct Installed {
    Language language = Language::Japanese;
    std::unique_ptr<QTranslator> game;
    std::unique_ptr<QTranslator> qt;
    Settings* settings = nullptr;
};

Installed& installed() {
    static Installed state;
    return state;
}

}  // namespace

namespace language {

std::optional<Language> parse(const QString& code) {
    if (code == QLatin1String("ja")) return Language::Japanese;
    if (code == QLatin1String("en")) return Language::English;
    return std::nullopt;
}

QString code(Language language) { return language == Language::English ? QStringLiteral("en") : QStringLiteral("ja"); }

QString ownName(Language language) {
    return language == Language::English ? QStringLiteral("English") : QStringLiteral("日本語");
}

Language next(Language language) { return language == Language::English ? Language::Japanese : Language::English; }

Language fromUiLanguages(const QStringList& uiLanguages) {
    // The first language the desktop names decides; the game has Japanese
    // and English, and English stands in for every other language.
    for (const QString& name : uiLanguages) {
        const QString lower = name.toLower();
        if (lower.isEmpty()) continue;
        if (lower == QLatin1String("c") || lower == QLatin1String("posix") || lower.startsWith(QLatin1String("c.")))
            return Language::Japanese;
        if (lower == QLatin1String("ja") || lower.startsWith(QLatin1String("ja-")) ||
            lower.startsWith(QLatin1String("ja_")))
            return Language::Japanese;
        return Language::English;
    }
    return Language::Japanese;
}

Language choose(std::optional<Language> commandLine, const Settings* settings, const QStringList& uiLanguages) {
    if (commandLine) return *commandLine;
    if (!settings) return Language::Japanese;  // a script
    if (const auto kept = parse(settings->value(SettingsKey).toString())) return *kept;
    return fromUiLanguages(uiLanguages);
}

bool install(Language language) {
    Installed& state = installed();
    if (state.game) QCoreApplication::removeTranslator(state.game.get());
    if (state.qt) QCoreApplication::removeTranslator(state.qt.get());
    state.game.reset();
    state.qt.reset();
    state.language = language;
    // Lettered artwork and the faces follow before the widgets hear of the change.
    const bool english = language == Language::English;
    pictures::useVariant(english ? code(language) : QString());
    fonts::useProportionalFaces(english);
    bool ok = true;
    if (language == Language::English) {
        state.game = std::make_unique<QTranslator>();
        ok = state.game->load(QStringLiteral(":/i18n/korvalis_en.qm"));
        if (ok) QCoreApplication::installTranslator(state.game.get());
        else state.game.reset();
    }
    // Qt's own texts (the buttons of its boxes) follow the same choice.
    if (const QString catalogue = qtCatalogue(language); !catalogue.isEmpty()) {
        state.qt = std::make_unique<QTranslator>();
        if (state.qt->load(catalogue, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(state.qt.get());
        else state.qt.reset();
    }
    return ok;
}

QString qtCatalogue(Language language) {
    // Qt's source texts are English: English needs no catalogue, and the
    // Japanese one is taken out again when the player turns to English.
    return language == Language::Japanese ? QStringLiteral("qtbase_ja") : QString();
}

Language current() { return installed().language; }

void keepChoicesIn(Settings* settings) { installed().settings = settings; }

void choose(Language language) {
    install(language);
    if (Settings* settings = installed().settings) {
        settings->setValue(SettingsKey, code(language));
        settings->sync();
    }
}

}  // namespace language
