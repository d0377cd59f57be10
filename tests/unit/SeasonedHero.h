#pragma once
// The hero of the layout tests: the longest name, the statistics that spell
// the longest weapon name, four-digit HP and MP and potion counts of 99999.
// Each test adds what its own screens show.
#include "state/SaveData.h"
#include "state/SaveFile.h"
#include "state/Slots.h"

#include <QTemporaryDir>

#include <optional>

inline SaveData seasonedHero(int level) {
    SaveData r;
    r.heroName = HeroName::fromText("ジークフリード");
    auto& v = r.vars;
    v[slot::Portrait] = 5;
    for (int s = slot::Strength; s <= slot::Charm; ++s) v[size_t(s)] = 999;
    // The longest weapon name: 大いなる闇に棲む 宝石のちりばめられた 魔法剣士の 大精霊の剣 (神器)
    v[slot::Intelligence] = 55;
    v[slot::Charm] = 45;
    v[slot::Strength] = 50;
    v[slot::Level] = level;
    v[slot::Hp] = v[slot::MaxHp] = v[slot::Mp] = v[slot::MaxMp] = 9999;
    for (int s = slot::PotionA; s <= slot::EtherC; ++s) v[size_t(s)] = 99999;
    return r;
}

// Writes `record` as the kv_data of the test's own folder, with fixed noise
// columns, for a screen opened there to read.
inline bool saveAsKvData(const QTemporaryDir& dir, SaveData record) {
    std::optional<SaveFileError> error;
    return SaveFile(dir.filePath(QStringLiteral("kv_data")).toStdString())
        .save(
            record, [](int low, int) { return low; }, error);
}
