// docs/scripting.md and the script driver's table name the same commands.
#include "automation/ScriptDriver.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

// The leading words of a command as written in the documentation: its first
// word, and for `expect` the lower-case word after it (`expect screen NAME`),
// for a check on a widget (`expect NAME visible`) `expect` alone.
std::string commandOf(const std::string& form) {
    std::istringstream words(form);
    std::string first, second;
    words >> first >> second;
    if (first != "expect" || !std::regex_match(second, std::regex("[a-z]+"))) return first;
    return first + " " + second;
}

// Every command named in the first column of the documentation's tables. A
// lone word after the row's first form continues that form (`expect NAME
// visible` / `hidden`, `savefail on` / `off`).
std::set<std::string> documentedCommands(std::istream& doc) {
    static const std::regex code("`([^`]+)`");
    std::set<std::string> names;
    std::string line;
    while (std::getline(doc, line)) {
        if (line.rfind("| `", 0) != 0) continue;
        const std::string firstColumn = line.substr(1, line.find('|', 1) - 1);
        bool first = true;
        for (std::sregex_iterator m(firstColumn.begin(), firstColumn.end(), code), end; m != end; ++m, first = false) {
            const std::string form = (*m)[1].str();
            if (first || form.find(' ') != std::string::npos) names.insert(commandOf(form));
        }
    }
    return names;
}

}  // namespace

TEST(ScriptCommands, ReadsTheCommandsOfADocumentTable) {
    std::istringstream doc(
        "| command | meaning |\n"
        "|---|---|\n"
        "| `key CODE` | a key |\n"
        "| `close` / `close SCREEN` | close, with `click` in the meaning |\n"
        "| `savefail on` / `off` | saves fail |\n"
        "| `expect screen NAME` | the front screen |\n"
        "| `expect NAME visible` / `hidden` | a state |\n"
        "| `expect box contains \"TEXT\"` | part of a box |\n"
        "`seed N` outside a table\n");
    EXPECT_EQ(documentedCommands(doc),
              (std::set<std::string>{"key", "close", "savefail", "expect screen", "expect", "expect box"}));
}

TEST(ScriptCommands, TheDocumentAndTheDriverNameTheSameCommands) {
    std::ifstream doc(std::string(KORVALIS_SOURCE_DIR) + "/docs/scripting.md");
    ASSERT_TRUE(doc) << "docs/scripting.md not found";
    const std::set<std::string> documented = documentedCommands(doc);
    std::set<std::string> driven;
    for (const QString& name : ScriptDriver::commandNames()) driven.insert(name.toStdString());
    EXPECT_EQ(documented, driven);
}
