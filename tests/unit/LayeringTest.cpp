// The folders depend on each other only downwards: app/ assembles the
// program from automation/, the screens and the shell; each screen folder
// stands on shell/, platform/, rules/ and state/ and never on another screen;
// rules/ stands on state/ alone, and so do the rule files beside the screens
// (those a screen folder's sources.cmake lists as KORVALIS_RULES_SOURCES,
// with their headers). Every form of include counts, and the headers a .ui
// design names for its custom widgets. The build holds the same fence for
// the rules (tests/fences/); this test names every offence at once.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// The rule files beside the screens, without their extension
// ("screens/battle/BattleRules"): every KORVALIS_RULES_SOURCES entry of the
// screen folders' sources.cmake.
const std::set<std::string>& rulesBesideScreens() {
    static const std::set<std::string> files = [] {
        std::set<std::string> found;
        static const std::regex list(R"(list\s*\(\s*APPEND\s+KORVALIS_RULES_SOURCES([^)]*)\))");
        static const std::regex entry(R"((screens/[A-Za-z0-9_/]+)\.cpp)");
        for (const auto& part : fs::directory_iterator(fs::path(KORVALIS_SOURCE_DIR) / "screens")) {
            std::ifstream in(part.path() / "sources.cmake");
            std::ostringstream text;
            text << in.rdbuf();
            const std::string s = text.str();
            for (std::sregex_iterator l(s.begin(), s.end(), list), end; l != end; ++l) {
                const std::string names = (*l)[1].str();
                for (std::sregex_iterator e(names.begin(), names.end(), entry); e != end; ++e)
                    found.insert((*e)[1].str());
            }
        }
        return found;
    }();
    return files;
}

// The layer a source path belongs to: its top folder, screens/<part>, or
// rules for a rule file beside a screen.
std::string layerOf(const std::string& path) {
    const auto slash = path.find('/');
    if (slash == std::string::npos) return "";
    std::string top = path.substr(0, slash);
    if (top != "screens") return top;
    if (rulesBesideScreens().count(path.substr(0, path.rfind('.')))) return "rules";
    const auto next = path.find('/', slash + 1);
    return next == std::string::npos ? top : path.substr(0, next);
}

// Whether a file in `layer` may include a file in `target` (both as
// layerOf gives them).
bool mayInclude(const std::string& layer, const std::string& target) {
    static const std::set<std::pair<std::string, std::string>> below = {
        {"rules", "state"},      {"shell", "platform"},      {"shell", "rules"},      {"shell", "state"},
        {"screens", "shell"},    {"screens", "platform"},    {"screens", "rules"},    {"screens", "state"},
        {"automation", "shell"}, {"automation", "platform"}, {"automation", "rules"}, {"automation", "state"},
    };
    if (layer == target || layer == "app") return true;
    const std::string from = layer.rfind("screens/", 0) == 0 ? "screens" : layer;
    return below.count({from, target}) > 0;
}

const std::set<std::string>& projectFolders() {
    static const std::set<std::string> folders = {"app",     "automation", "platform", "rules",
                                                  "screens", "shell",      "state"};
    return folders;
}

// The offending includes of one file's text, as "path: include": every
// `#include "…"` and `#include <…>` of a C++ file, and every `<header>` of
// a .ui design (the custom widgets its generated ui_*.h includes).
std::vector<std::string> offences(const std::string& path, const std::string& text) {
    static const std::regex include(R"re(^\s*#\s*include\s*["<]([^">]+)[">])re");
    static const std::regex uiHeader(R"re(<header[^>]*>\s*([^<\s]+)\s*</header>)re");
    std::vector<std::string> found;
    const std::string layer = layerOf(path);
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        std::vector<std::string> targets;
        if (std::smatch m; std::regex_search(line, m, include)) targets.push_back(m[1].str());
        // A design may name several custom widgets on one line.
        for (std::sregex_iterator h(line.begin(), line.end(), uiHeader), end; h != end; ++h)
            targets.push_back((*h)[1].str());
        for (const std::string& target : targets) {
            const std::string top = target.substr(0, target.find('/'));
            if (!projectFolders().count(top)) continue;  // ui_*.h, Qt and the standard library
            if (!mayInclude(layer, layerOf(target))) found.push_back(path + ": " + target);
        }
    }
    return found;
}

}  // namespace

TEST(Layering, RecognisesUpwardAndSidewaysIncludes) {
    const struct {
        const char* file;
        const char* include;
        bool allowed;
    } cases[] = {
        {"screens/battle/BattleScreen.cpp", "screens/battle/BattleRules.h", true},
        {"screens/battle/BattleScreen.cpp", "rules/WeaponName.h", true},
        {"screens/battle/BattleScreen.cpp", "shell/Navigator.h", true},
        {"screens/battle/BattleScreen.cpp", "screens/character/StatusScreen.h", false},
        {"screens/battle/BattleScreen.cpp", "screens/character/StatusRules.h", true},
        // A rule beside its screen stands on the rules and the record alone.
        {"screens/battle/BattleRules.cpp", "screens/battle/Skills.h", true},
        {"screens/battle/BattleRules.cpp", "state/SaveData.h", true},
        {"screens/battle/BattleRules.cpp", "rules/Roster.h", true},
        {"screens/battle/BattleRules.cpp", "platform/Rng.h", false},
        {"screens/battle/BattleRules.h", "shell/Screen.h", false},
        {"screens/battle/BattleRules.cpp", "screens/battle/BattleScreen.h", false},
        {"screens/character/SpiritRules.cpp", "screens/character/SpiritScreen.h", false},
        {"screens/town/TownScreen.cpp", "app/ScreenFactory.h", false},
        {"shell/Navigator.cpp", "screens/title/TitleScreen.h", false},
        {"shell/Navigator.cpp", "automation/ScriptDriver.h", false},
        {"shell/Navigator.cpp", "app/Application.h", false},
        {"rules/Potions.cpp", "state/Slots.h", true},
        {"rules/Potions.cpp", "shell/Screen.h", false},
        {"state/SaveFile.cpp", "rules/Potions.h", false},
        {"platform/Picture.cpp", "shell/Screen.h", false},
        {"automation/Recorder.cpp", "shell/Navigator.h", true},
        {"automation/Recorder.cpp", "app/Application.h", false},
        {"app/ScreenFactory.cpp", "screens/town/TownScreen.h", true},
        {"app/main.cpp", "automation/Recorder.h", true},
    };
    for (const auto& c : cases) {
        for (const char* form : {"#include \"%\"\n", "#include <%>\n", "  #  include   \"%\"  // why\n"}) {
            std::string text = form;
            text.replace(text.find('%'), 1, c.include);
            EXPECT_EQ(offences(c.file, text).empty(), c.allowed) << c.file << ": " << text;
        }
    }
    // A design's custom widgets: the headers its generated code includes.
    const struct {
        const char* file;
        const char* header;
        bool allowed;
    } designs[] = {
        {"screens/town/TownScreen.ui", "platform/Picture.h", true},
        {"screens/town/TownScreen.ui", "shell/CharacterPanel.h", true},
        {"screens/town/TownScreen.ui", "app/ScreenFactory.h", false},            // upwards
        {"screens/town/TownScreen.ui", "screens/battle/BattleScreen.h", false},  // sideways
        {"shell/CharacterPanel.ui", "screens/town/TownScreen.h", false},
    };
    for (const auto& d : designs) {
        const std::string text = std::string("  <customwidget>\n   <class>W</class>\n   <extends>QLabel</extends>\n") +
                                 "   <header>" + d.header + "</header>\n  </customwidget>\n";
        EXPECT_EQ(offences(d.file, text).empty(), d.allowed) << d.file << " names " << d.header;
        const std::string global = std::string("<header location=\"global\">") + d.header + "</header>\n";
        EXPECT_EQ(offences(d.file, global).empty(), d.allowed) << d.file << " names " << d.header;
    }
    // Two widgets on one line: the second header counts too.
    EXPECT_EQ(offences("shell/CharacterPanel.ui",
                       "<customwidget><header>platform/Picture.h</header></customwidget><customwidget>"
                       "<header>app/Application.h</header></customwidget>"),
              std::vector<std::string>{"shell/CharacterPanel.ui: app/Application.h"});
    EXPECT_TRUE(offences("screens/town/TownRules.h", "#include \"ui_TownScreen.h\"\n#include <QLabel>\n").empty());
}

TEST(Layering, EveryIncludePointsDown) {
    const fs::path root = KORVALIS_SOURCE_DIR;
    std::vector<std::string> found;
    int scanned = 0;
    for (const std::string& folder : projectFolders()) {
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            const auto ext = entry.path().extension();
            if (ext != ".cpp" && ext != ".h" && ext != ".ui") continue;
            ++scanned;
            std::ifstream in(entry.path());
            std::ostringstream text;
            text << in.rdbuf();
            const auto more = offences(fs::relative(entry.path(), root).generic_string(), text.str());
            found.insert(found.end(), more.begin(), more.end());
        }
    }
    EXPECT_GT(scanned, 50) << "the source folders were not found under " << root;
    EXPECT_TRUE(found.empty()) << [&] {
        std::ostringstream s;
        for (const auto& f : found) s << f << "\n";
        return s.str();
    }();
}
