// docs/scripting.md and the script driver's table name the same commands,
// and each usage line spells the forms of its command's rows.
#include "automation/ScriptDriver.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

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

using Forms = std::set<std::string>;

std::vector<std::string> split(const std::string& text, const std::string& separator) {
    std::vector<std::string> parts;
    for (std::size_t from = 0;;) {
        const std::size_t at = text.find(separator, from);
        parts.push_back(text.substr(from, at - from));
        if (at == std::string::npos) return parts;
        from = at + separator.size();
    }
}

// The plain forms a usage line stands for: whole forms joined by " | ", a
// word in brackets optional, choices of one word joined by |
// (`key [shift] CODE [COUNT]` is four forms, `always R|off` two).
Forms formsOfUsage(const std::string& usage) {
    Forms all;
    for (const std::string& whole : split(usage, " | ")) {
        Forms forms{""};
        std::istringstream words(whole);
        for (std::string word; words >> word;) {
            const bool optional = word.size() > 2 && word.front() == '[' && word.back() == ']';
            if (optional) word = word.substr(1, word.size() - 2);
            Forms next;
            for (const std::string& form : forms) {
                if (optional) next.insert(form);
                for (const std::string& choice : split(word, "|"))
                    next.insert(form.empty() ? choice : form + " " + choice);
            }
            forms = next;
        }
        all.insert(forms.begin(), forms.end());
    }
    return all;
}

// The forms of each command in the first column of the documentation's
// tables, by the command's leading words. A lone word after the row's first
// form stands for that form with its last word replaced (`expect NAME
// visible` / `hidden`, `savefail on` / `off`).
std::map<std::string, Forms> documentedForms(std::istream& doc) {
    static const std::regex code("`([^`]+)`");
    std::map<std::string, Forms> commands;
    std::string line;
    while (std::getline(doc, line)) {
        if (line.rfind("| `", 0) != 0) continue;
        const std::string firstColumn = line.substr(1, line.find('|', 1) - 1);
        std::string previous;
        for (std::sregex_iterator m(firstColumn.begin(), firstColumn.end(), code), end; m != end; ++m) {
            std::string form = (*m)[1].str();
            if (form.find(' ') == std::string::npos && !previous.empty())
                form = previous.substr(0, previous.rfind(' ') + 1) + form;
            commands[commandOf(form)].insert(form);
            previous = form;
        }
    }
    return commands;
}

}  // namespace

TEST(ScriptCommands, ReadsTheFormsOfADocumentTable) {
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
    const std::map<std::string, Forms> expected = {
        {"key", {"key CODE"}},
        {"close", {"close", "close SCREEN"}},
        {"savefail", {"savefail on", "savefail off"}},
        {"expect screen", {"expect screen NAME"}},
        {"expect", {"expect NAME visible", "expect NAME hidden"}},
        {"expect box", {"expect box contains \"TEXT\""}},
    };
    EXPECT_EQ(documentedForms(doc), expected);
}

TEST(ScriptCommands, ReadsTheFormsOfAUsageLine) {
    const struct {
        const char* usage;
        Forms forms;
    } cases[] = {
        {"dump", {"dump"}},
        {"key [shift] CODE [COUNT]", {"key CODE", "key CODE COUNT", "key shift CODE", "key shift CODE COUNT"}},
        {"always R|off", {"always R", "always off"}},
        {"expect box \"TEXT\" | expect box contains \"TEXT\"", {"expect box \"TEXT\"", "expect box contains \"TEXT\""}},
    };
    for (const auto& c : cases) EXPECT_EQ(formsOfUsage(c.usage), c.forms) << c.usage;
}

TEST(ScriptCommands, TheDocumentSpellsEachUsageLineOfTheDriver) {
    std::ifstream doc(std::string(KORVALIS_SOURCE_DIR) + "/docs/scripting.md");
    ASSERT_TRUE(doc) << "docs/scripting.md not found";
    std::map<std::string, Forms> documented = documentedForms(doc);
    for (const ScriptDriver::Usage& command : ScriptDriver::commandUsages()) {
        const std::string name = command.name.toStdString();
        EXPECT_EQ(formsOfUsage(command.usage.toStdString()), documented[name])
            << "usage line of `" << name << "` in the driver against its rows in docs/scripting.md";
        documented.erase(name);
    }
    for (const auto& [name, forms] : documented)
        ADD_FAILURE() << "docs/scripting.md has `" << name << "`, the driver has not";
}
