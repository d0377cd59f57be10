#pragma once
// Shared helpers of the battle rule tests: dice that hand out queued rolls
// and log every draw and reseed, a host that counts saves, and a hero record.
#include "screens/battle/BattleRules.h"
#include "state/Slots.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace battle::testing {

// Rolls given as faces: face f of an n-sided die is the value (f - 0.5) / n,
// so the rules' Int(Rnd * n) lands on f - 1. `log` records "r" per reseed
// and "d" per draw, to check the order of the two.
struct QueuedDice {
    std::deque<double> values;
    std::string log;
    bool ranDry = false;

    Dice dice() {
        return Dice{[this] {
                        log += 'd';
                        if (values.empty()) {
                            ranDry = true;
                            return 0.0;
                        }
                        const double v = values.front();
                        values.pop_front();
                        return v;
                    },
                    [this] { log += 'r'; }};
    }
    // Queues a roll that shows `face` (1-based) on an n-sided die.
    QueuedDice& face(int face, int n) {
        values.push_back((face - 0.5) / n);
        return *this;
    }
};

// The screen's side of the save: counts the saves, which fail while
// `works` is false.
struct SaveCounter : Saver {
    int saves = 0;
    bool works = true;
    bool save() override {
        ++saves;
        return works;
    }
};

inline SaveData hero() {
    SaveData s;
    s.heroName = HeroName::fromText("アレン");
    s.vars[slot::Level] = 5;
    s.vars[slot::Hp] = 80;
    s.vars[slot::MaxHp] = 100;
    s.vars[slot::Mp] = 30;
    s.vars[slot::MaxMp] = 50;
    s.vars[slot::SwordValue] = 20;
    s.vars[slot::ShieldValue] = 40;
    s.vars[slot::Floor] = 1;
    s.vars[slot::Stage] = stage::InFortress;
    return s;
}

inline BattleState battleWith(int formation) {
    BattleState b;
    placeFormation(b, formation);
    return b;
}

// A battle on `save` against a formation, as if it had just opened.
inline Battle battleWith(SaveData& save, int formation) {
    Battle b(save);
    b.state() = battleWith(formation);
    return b;
}

}  // namespace battle::testing
