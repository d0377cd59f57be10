#pragma once
// A stand-in for the fortress screen: queued rolls and answers, saves that
// copy the record, and a log of what happened in order, with the map as it
// stood at each box and save.
#include "screens/dungeon/Fortress.h"

#include <deque>
#include <string>
#include <vector>

struct FakeFortressHost : Host {
    explicit FakeFortressHost(SaveData& record) : record(record) {}

    // Queued rolls, then `always`.
    Dice dice() {
        return Dice{[this] {
            ++rolls;
            if (queued.empty()) return always;
            const double r = queued.front();
            queued.pop_front();
            return r;
        }};
    }
    void inform(const Text& text) override { log.push_back("inform " + text.japanese() + seen()); }
    bool ask(const Text& text) override {
        const bool yes = answers.empty() ? false : answers.front();
        if (!answers.empty()) answers.pop_front();
        log.push_back("ask " + text.japanese() + seen());
        return yes;
    }
    bool save() override {
        log.push_back(saveWorks ? "save" : "save failed");
        if (saveWorks) saved.push_back(record);
        return saveWorks;
    }

    // What the player sees behind a box: the map's centre row.
    std::string seen() const {
        if (!fortress) return {};
        const std::string& m = fortress->mapText();
        const auto first = m.find("\r\n") + 2;
        const auto second = m.find("\r\n", first) + 2;
        return " | " + m.substr(second, m.find("\r\n", second) - second);
    }

    SaveData& record;
    const dungeon::Fortress* fortress = nullptr;
    std::deque<double> queued;
    double always = 0.5;  // no encounter
    int rolls = 0;
    std::deque<bool> answers;
    bool saveWorks = true;
    std::vector<std::string> log;
    std::vector<SaveData> saved;
};
