// KORVALIS シナリオ３「忘れられた砦」
//   korvalis [--lang ja|en] [--dir DIR] [--script FILE|-] [--record FILE] [--scale SIZE|auto]
//   korvalis --show [--lang ja|en] [--dir DIR]
#include "app/Application.h"
#include "app/DisplaySize.h"
#include "app/ScreenFactory.h"
#include "app/SizeKeys.h"
#include "automation/Recorder.h"
#include "automation/ScriptDriver.h"
#include "platform/Dialogs.h"
#include "platform/Gamepads.h"
#include "platform/Memory.h"
#include "platform/Rng.h"
#include "shell/Language.h"
#include "shell/Navigator.h"
#include "shell/Screen.h"
#include "shell/Settings.h"
#include "shell/Texts.h"
#include "state/SaveFile.h"
#include "state/SaveFolderLock.h"
#include "state/SaveReport.h"

#include <QApplication>
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QTextStream>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace {

const char UsageText[] =
    "usage: korvalis [--lang ja|en] [--dir DIR] [--script FILE|-] [--record FILE] [--scale SIZE|auto]\n"
    "       korvalis --show [--lang ja|en] [--dir DIR]\n"
    "  --lang ja|en     play in Japanese or English (default: the choice made on the title, else the desktop's)\n"
    "  --dir DIR        the folder that holds the save file kv_data (default: the current folder)\n"
    "  --script FILE    play the script FILE (or - for standard input) headless and check what it expects\n"
    "  --record FILE    write what the player does to the script FILE, for --script to replay\n"
    "  --scale SIZE     draw the game SIZE times as large as the desktop's scale (0.5 to 4; the game\n"
    "                   remembers it), or auto: as large as the desktop allows, at most its scale\n"
    "  --show           print the save file as a table of its slots, without opening a window\n";

struct Options {
    std::string dir = ".";
    std::string script;
    bool hasScript = false;
    bool show = false;
    std::string record;
    bool platformChosen = false;
    std::optional<double> scale;  // 0: the automatic fit
    std::optional<Language> lang;
};

// A --scale value: "auto" (0) or a size in range.
std::optional<double> sizeOf(const char* text) {
    if (!std::strcmp(text, "auto")) return 0.0;
    bool ok = false;
    const double size = QByteArray(text).toDouble(&ok);
    if (!ok || !(size >= display::Smallest && size <= display::Largest)) return std::nullopt;
    return size;
}

// Returns 0 to go on, or the exit status.
int parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        const bool hasValue = i + 1 < argc;
        if (!std::strcmp(a, "--dir") && hasValue) o.dir = argv[++i];
        else if (!std::strcmp(a, "--lang") && hasValue) {
            o.lang = language::parse(QString::fromLocal8Bit(argv[++i]));
            if (!o.lang) {
                std::fprintf(stderr, "korvalis: --lang takes ja or en\n%s", UsageText);
                return 2;
            }
        } else if (!std::strcmp(a, "--script") && hasValue) {
            o.script = argv[++i];
            o.hasScript = true;
        } else if (!std::strcmp(a, "--record") && hasValue) {
            o.record = argv[++i];
        } else if (!std::strcmp(a, "--scale") && hasValue) {
            o.scale = sizeOf(argv[++i]);
            if (!o.scale) {
                std::fprintf(stderr, "korvalis: --scale takes auto or a size from 0.5 to 4, not %s\n%s", argv[i],
                             UsageText);
                return 2;
            }
        } else if (!std::strcmp(a, "--show")) {
            o.show = true;
        } else if (!std::strcmp(a, "-platform") && hasValue) {
            o.platformChosen = true;
            ++i;
        } else if (!std::strcmp(a, "--help") || !std::strcmp(a, "-h")) {
            std::fputs(UsageText, stdout);
            return -1;
        } else {
            std::fprintf(stderr, "korvalis: unknown or incomplete option %s\n%s", a, UsageText);
            return 2;
        }
    }
    if (o.show && (o.hasScript || !o.record.empty() || o.scale)) {
        std::fprintf(stderr, "korvalis: --show takes no script, records nothing and draws nothing\n%s", UsageText);
        return 2;
    }
    return 0;
}

// The language of a played game: --lang, else the player's choice kept in
// the settings (only read here), else the desktop's.
Language playedLanguage(const Options& options) {
    const Settings settings;
    return language::choose(options.lang, &settings, QLocale::system().uiLanguages());
}

// Prints kv_data as a table in the game's language; a file the game could
// not use gets the game's own message and status 1. Needs no display.
int show(int argc, char** argv, const Options& options) {
    const QCoreApplication app(argc, argv);
    language::install(playedLanguage(options));
    SaveData record;
    std::optional<SaveFileError> error;
    const SaveFile file(options.dir + "/kv_data");
    if (!file.load(record, error)) {
        std::fprintf(stderr, "%s\n", texts::show(error->text()).toUtf8().constData());
        return 1;
    }
    const std::string table = describeRecord(record, [](const Text& text) { return texts::show(text).toStdString(); });
    std::printf("%s\n%s", file.path().c_str(), table.c_str());
    return 0;
}

// Wayland lets no program place its window, nor learn where it lies: a
// window that grew for a larger screen would grow off the desktop.
void keepOnWayland(Navigator& nav) {
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        nav.keepOneWindowSize(display::EveryScreen);
}

// A pad's keys go where the keyboard's do: to the control that holds the
// focus in an open box, else on the front screen, else to that screen.
void aimPads(Gamepads& pads, Navigator& nav) {
    pads.setTarget([&nav](QWidget* focused) -> QWidget* {
        if (QWidget* modal = QApplication::activeModalWidget())
            return focused && modal->isAncestorOf(focused) ? focused : modal;
        Screen* front = nav.front();
        if (!front) return focused;
        return focused && Screen::holding(focused) == front ? focused : front;
    });
}

bool startRecording(std::unique_ptr<Recorder>& recorder, Navigator& nav, GameApplication& app, const Options& options) {
    if (options.record.empty()) return true;
    recorder = std::make_unique<Recorder>(nav, Rng::shared(), app, QString::fromLocal8Bit(options.record.c_str()));
    if (recorder->isOpen()) return true;
    std::fprintf(stderr, "korvalis: cannot write the recording %s: %s\n", options.record.c_str(),
                 recorder->error().toLocal8Bit().constData());
    return false;
}

// A played game, drawn at the size that fits the desktop or the one the
// player chose. Choosing another size on the title starts the game again
// at it, where the window was.
// `unguarded`: said once when no lock could be taken on the save folder.
int play(int argc, char** argv, const Options& options, std::optional<Text> unguarded) {
    Settings settings;
    if (options.scale) display::remember(settings, *options.scale);
    const QRect desktop = display::measureDesktop(argc, argv, WindowPlaces::rememberedCentre(settings));
    // A game started again at another size keeps the language it spoke.
    std::optional<Language> lang = options.lang;
    bool toldCramped = false;
    for (;;) {
        const double chosen = display::chosen(settings);
        // Full screen, the automatic fit is as large as the desktop allows.
        const double wanted = chosen == 0 && WindowPlaces::rememberedFullScreen(settings) ? display::Largest : chosen;
        const double size = display::fitted(desktop, wanted);
        display::apply(size);
        GameApplication app(argc, argv);
        language::install(language::choose(lang, &settings, QLocale::system().uiLanguages()));
        language::keepChoicesIn(&settings);
        if (unguarded) {
            std::fprintf(stderr, "korvalis: %s\n", texts::show(*unguarded).toUtf8().constData());
            Dialogs::current().ok(nullptr, texts::show(*unguarded));
            unguarded.reset();
        }
        Navigator nav(options.dir, createScreen);
        keepOnWayland(nav);
        Gamepads pads;
        aimPads(pads, nav);
        std::unique_ptr<Recorder> recorder;
        if (!startRecording(recorder, nav, app, options)) return 2;
        // A recorded session stays at one size from its start to its end.
        SizeKeys sizes(nav, {size, chosen == 0, display::fitted(desktop, display::Largest),
                             display::fitted(desktop, chosen), !recorder});
        app.installEventFilter(&sizes);
        // The window opens where the player last left it.
        nav.rememberWindowPlaces(&settings);
        nav.open(ScreenId::Title);
        // SDL starts once the title is up, on a thread of its own.
        QTimer::singleShot(0, &pads, &Gamepads::start);
        if (display::cramped(desktop, wanted) && !std::exchange(toldCramped, true))
            QTimer::singleShot(0, &app, [&nav] {
                Dialogs::current().ok(
                    nav.window(),
                    QCoreApplication::translate(
                        "SizeKeys", "画面が小さいため、ゲームを読みやすい大きさより小さく縮めて表示します。"));
            });
        const int rc = QApplication::exec();
        if (recorder) recorder->finish();
        if (!sizes.restarts()) return rc;
        if (sizes.chosen()) display::remember(settings, *sizes.chosen());
        lang = language::current();
    }
}

}  // namespace

int main(int argc, char** argv) {
    memory::tuneAllocator();
    Options options;
    if (const int rc = parse(argc, argv, options)) return rc < 0 ? 0 : rc;
    if (!QFileInfo(QString::fromLocal8Bit(options.dir.c_str())).isDir()) {
        std::fprintf(stderr, "korvalis: %s is not a folder\n", options.dir.c_str());
        return 2;
    }
    if (options.show) return show(argc, argv, options);
    if (options.hasScript && !options.platformChosen && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    // One game per save folder; --show only reads and needs no lock.
    SaveFolderLock lock;
    const SaveFolderLock::Result locked = lock.take(options.dir);
    const bool folderHeld = locked == SaveFolderLock::Result::HeldByOther;
    const std::string absoluteDir = QDir(QString::fromLocal8Bit(options.dir.c_str())).absolutePath().toStdString();
    const Text heldMessage = SaveFolderLock::heldMessage(absoluteDir);
    std::optional<Text> unguarded;
    if (locked == SaveFolderLock::Result::NotLockable)
        unguarded = SaveFolderLock::unguardedMessage(absoluteDir, lock.errorNumber());
    if (folderHeld && options.hasScript) {
        const QCoreApplication app(argc, argv);
        language::install(options.lang.value_or(Language::Japanese));
        std::fprintf(stderr, "korvalis: %s\n", texts::show(heldMessage).toUtf8().constData());
        return 1;
    }

    // The size the game is drawn at. Scripts play at the design's size
    // unless told otherwise, whatever the screen (the headless one is
    // smaller than the battle); a played game fits the desktop.
    if (options.hasScript) {
        display::apply(options.scale.value_or(1.0));
    } else if (!folderHeld) {
        return play(argc, argv, options, unguarded);
    }

    GameApplication app(argc, argv);
    // A played game keeps the player's choices (the window's place, the
    // language); scripted runs leave the settings alone.
    std::optional<Settings> settings;
    if (!options.hasScript) settings.emplace();
    const Settings* kept = settings ? &*settings : nullptr;
    language::install(language::choose(options.lang, kept, QLocale::system().uiLanguages()));
    if (settings) language::keepChoicesIn(&*settings);
    if (folderHeld) {
        Dialogs::current().ok(nullptr, texts::show(heldMessage));
        return 1;
    }
    if (unguarded) std::fprintf(stderr, "korvalis: %s\n", texts::show(*unguarded).toUtf8().constData());

    Navigator nav(options.dir, createScreen);
    keepOnWayland(nav);
    // Full screen and back, at the one size of the script.
    const double size = options.scale.value_or(1.0);
    SizeKeys sizes(nav, {size, false, size, size, false});
    app.installEventFilter(&sizes);
    std::unique_ptr<Recorder> recorder;

    QStringList lines;
    QString folder = QStringLiteral(".");
    {
        QFile file;
        const bool fromStdin = options.script == "-";
        if (fromStdin) {
            if (!file.open(stdin, QIODevice::ReadOnly)) return 2;
        } else {
            file.setFileName(QString::fromLocal8Bit(options.script.c_str()));
            if (!file.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "korvalis: cannot read script %s\n", options.script.c_str());
                return 2;
            }
            folder = QFileInfo(file).absolutePath();
        }
        QTextStream in(&file);
        in.setEncoding(QStringConverter::Utf8);
        while (!in.atEnd()) lines << in.readLine();
    }

    QTextStream out(stdout);
    out.setEncoding(QStringConverter::Utf8);
    ScriptDriver driver(nav, Rng::shared(), out, folder);
    // A script plays with SDL's virtual pads only (`pad connect`): the
    // machine's own pads take no part, and SDL starts at the first.
    Gamepads pads;
    pads.ignoreRealPads();
    aimPads(pads, nav);
    driver.setGamepads(&pads);
    // The recorder wraps the boxes of whoever answers them (the player or a
    // script), so it starts after the script driver.
    if (!startRecording(recorder, nav, app, options)) return 2;
    if (recorder) driver.setSetupObserver([&](const QStringList& words) { recorder->scriptSetUp(words); });
    nav.open(ScreenId::Title);
    const int rc = driver.run(lines);
    if (recorder) recorder->finish();
    return rc;
}
