#include "screens/battle/BattleRules.h"

#include "rules/Abilities.h"
#include "rules/Arithmetic.h"
#include "rules/Potions.h"
#include "screens/battle/Skills.h"
#include "state/EventFlags.h"
#include "state/Saturating.h"
#include "state/Slots.h"

namespace battle {
namespace {

std::string num(std::int64_t v) { return std::to_string(v); }
std::string hero(const SaveData& save) { return save.heroName.text(); }
std::int64_t var(const SaveData& save, int i) { return save.vars[i]; }
void addTo(SaveData& save, int i, std::int64_t amount) { save.vars[i] = saturatingAdd32(save.vars[i], amount); }

Outcome say(std::string line, Phase next) {
    Outcome o;
    o.lines[0] = std::move(line);
    o.next = next;
    return o;
}

bool validSlot(int slot) { return slot >= 1 && slot <= SlotCount; }

void collectReward(BattleState& state, const MonsterSlot& m) {
    state.battleExp = clamp16(std::int64_t{state.battleExp} + m.exp);
    state.battleGold = clamp16(std::int64_t{state.battleGold} + m.gold);
}

Outcome chooseTarget() { return say(std::string(text::ChooseTarget), Phase::TargetChoice); }

}  // namespace

bool BattleState::anyAlive() const {
    for (const auto& m : monsters)
        if (m.alive) return true;
    return false;
}

bool commandsEnabled(Phase phase) { return phase == Phase::Prompt || phase == Phase::ItemEmpty; }

// ---- Opening ----------------------------------------------------------------

void placeFormation(BattleState& state, int formation) {
    state.formation = formation;
    const auto kinds = formationKinds(formation);
    for (int k = 1; k <= SlotCount; ++k) {
        MonsterSlot& m = state.monster(k);
        m = MonsterSlot{};
        if (kinds[k - 1] == 0) continue;
        const MonsterKind& row = monsterKind(kinds[k - 1]);
        m.alive = true;
        m.kind = kinds[k - 1];
        m.name = row.name;
        m.attackName = row.attackName;
        m.element = row.element;
        m.attack = row.attack;
        m.defence = row.defence;
        m.hp = row.hp;
        m.persuade = row.persuade;
        m.exp = row.exp;
        m.gold = row.gold;
    }
}

Outcome openBattle(BattleState& state, const SaveData& save, const Dice& dice) {
    state = BattleState{};
    dice.reseedNow();
    const int r = dice.die(10);
    state.roll = static_cast<std::int16_t>(r);
    const int formation = applyBossOverride(formationForGroup(save.vars[slot::Floor], r), save.vars[slot::PendingBoss]);
    placeFormation(state, formation);

    Outcome o;
    int line = 0;
    for (const auto& m : state.monsters)
        if (m.alive) o.lines[line++] = m.name + "が現れた";
    o.lines[line] = text::WhatNow;
    o.next = Phase::Prompt;
    return o;
}

// ---- Target choice -------------------------------------------------------------

Outcome plainAttack(BattleState&) { return chooseTarget(); }

Outcome skillAttack(BattleState& state) {
    state.dropCode = {};
    return chooseTarget();
}

Outcome cancelChoice(BattleState&) { return say(std::string(text::WhatNow), Phase::Prompt); }

// ---- Attacks ------------------------------------------------------------------

bool opposedElement(std::string_view monsterElement, std::string_view attackElement) {
    using namespace element;
    return (monsterElement == Fire && attackElement == Water) || (monsterElement == Water && attackElement == Fire) ||
           (monsterElement == Earth && attackElement == Wind) || (monsterElement == Wind && attackElement == Earth);
}

std::int64_t singleDamage(const MonsterSlot& target, const std::string& attackElement, std::int64_t skillPower,
                          const SaveData& save, int roll) {
    std::int64_t damage =
        roll + var(save, slot::SwordValue) + var(save, slot::SpiritAttack) + skillPower - target.defence;
    if (opposedElement(target.element, attackElement)) damage = 2 * skillPower + roll;
    if (target.element == element::Hard && attackElement == element::Body)
        damage = 2 * skillPower + roll + var(save, slot::SpiritAttack);
    if (damage < 1) damage = roll / 3;
    return damage;
}

Outcome attackOne(BattleState& state, SaveData& save, int slot, const Dice& dice) {
    if (!validSlot(slot) || !state.monster(slot).alive) return chooseTarget();
    MonsterSlot& m = state.monster(slot);
    Outcome o;
    o.lines[0] = hero(save) + "は" + m.name + "に攻撃！";
    const int roll = dice.die(6);
    state.roll = static_cast<std::int16_t>(roll);
    const std::int64_t damage =
        clampToSlot(singleDamage(m, state.attackElement, state.skillPower, save, roll) + state.overbreak);
    o.lines[1] = m.name + "に" + num(damage) + "ダメージを与えた";
    m.hp = clamp16(m.hp - damage);
    state.skillPower = 0;
    state.skillFlag = false;
    if (m.hp < 1) {
        o.lines[2] = m.name + "は死んだ・・・";
        m.alive = false;
        collectReward(state, m);
    }
    state.attackElement.clear();
    state.skillAttackShown = false;
    if (state.anyAlive()) {
        state.overbreak = 0;
        o.refreshOverbreak = true;
        o.next = Phase::MonsterTurn;
    } else {
        o.next = Phase::VictoryPending;
    }
    return o;
}

Outcome attackAll(BattleState& state, SaveData& save, const Dice& dice) {
    Outcome o;
    state.skillAttackShown = false;
    state.killedThisAttack = {};
    int line = 0;
    for (int k = 1; k <= SlotCount; ++k) {
        MonsterSlot& m = state.monster(k);
        if (!m.alive) continue;
        const int roll = dice.die(6);
        state.roll = static_cast<std::int16_t>(roll);
        std::int64_t damage = roll + var(save, slot::MagicPower) + state.skillPower;
        if (opposedElement(m.element, state.attackElement)) damage = floorDiv(damage * 5, 2);
        damage = clampToSlot(damage);
        o.lines[line++] = m.name + "に、" + num(damage) + "ダメージ！";
        m.hp = clamp16(m.hp - damage);
        if (m.hp < 1) {
            state.killedThisAttack[k - 1] = true;
            collectReward(state, m);
        }
    }
    for (int k = 1; k <= SlotCount; ++k)
        if (state.killedThisAttack[k - 1]) state.monster(k).alive = false;
    state.skillPower = 0;
    state.skillFlag = false;
    state.attackElement.clear();
    o.next = state.anyAlive() ? Phase::MonsterTurn : Phase::VictoryPending;
    return o;
}

// ---- Monster turn and death ----------------------------------------------------

Outcome monsterTurn(BattleState& state, SaveData& save, const Dice& dice) {
    Outcome o;
    state.skillFlag = false;
    int line = 0;
    for (const auto& m : state.monsters) {
        if (!m.alive) continue;
        dice.reseedNow();
        const int roll = dice.zeroBased(6);
        state.roll = static_cast<std::int16_t>(roll);
        std::int64_t damage =
            std::int64_t{m.attack} + roll - (var(save, slot::SpiritDefence) + var(save, slot::ShieldValue));
        if (damage < 1) damage = roll;
        const int evasion = dice.die(6);
        if (evasion == 1) {
            o.lines[line++] = hero(save) + "は" + m.name + "の攻撃をかわした";
        } else {
            o.lines[line++] = m.name + "の" + m.attackName + "で、" + num(damage) + "のダメージ。";
            addTo(save, slot::Hp, -damage);
        }
    }
    if (save.vars[slot::Hp] < 1) save.vars[slot::Hp] = 0;
    o.refreshHp = true;
    o.next = Phase::TurnEnd;
    return o;
}

Outcome endTurn(BattleState&, SaveData& save) {
    if (save.vars[slot::Hp] > 0) return say(std::string(text::WhatNow), Phase::Prompt);
    save.vars[slot::Stage] = stage::InTown;
    save.vars[slot::Hp] = 1;
    Outcome o = say(hero(save) + "はこの世を去りました・・・", Phase::Dead);
    o.save = true;
    return o;
}

// ---- Victory, level-up, escape ----------------------------------------------

std::int32_t experienceForLevel(int level) {
    static constexpr std::array<std::int32_t, 24> needed = {
        20,   40,   100,   160,   250,   400,   620,   850,   1200,  1700,  2500,  3500,
        5000, 7000, 10000, 13500, 18000, 23000, 30000, 37000, 44000, 55000, 65000, 80000,
    };
    if (level < 2 || level > 25) return 0;
    return needed[level - 2];
}

void levelUp(SaveData& save, const Dice& dice) {
    for (int i = slot::Strength; i <= slot::Charm; ++i) addTo(save, i, dice.die(9));
    for (int i = slot::FireLevel; i <= slot::EarthLevel; ++i) addTo(save, i, dice.zeroBased(3));
    addTo(save, slot::Level, 1);
    auto v = [&](int i) { return var(save, i); };
    const abilities::Fractions a = abilities::of(save);
    const auto nearest = [](abilities::Fraction f) { return clampToSlot(roundHalfEven(f.num, f.den)); };
    save.vars[slot::SwordValue] = nearest(a.sword);
    save.vars[slot::ShieldValue] = nearest(a.shield);
    save.vars[slot::PunchValue] = nearest(a.punch);
    save.vars[slot::KickValue] = nearest(a.kick);
    save.vars[slot::MaxHp] = clampToSlot(v(slot::Mind) + 2 * v(slot::Vitality));
    save.vars[slot::MaxMp] = clampToSlot(v(slot::Concentration) + 2 * v(slot::MagicPower));
    save.vars[slot::Hp] = save.vars[slot::MaxHp];
    save.vars[slot::Mp] = save.vars[slot::MaxMp];
    if (const std::int32_t next = experienceForLevel(save.vars[slot::Level]))
        save.vars[slot::NextLevelExperience] = next;
}

Outcome victory(BattleState& state, SaveData& save, const Dice& dice) {
    Outcome o;
    const std::string name = hero(save);
    o.lines[0] = "モンスターは全滅した・・・";
    o.lines[1] = name + "は" + num(state.battleGold) + "ゴールドを得た";
    addTo(save, slot::Gold, state.battleGold);
    // Level 25 is the top; a record above it (never written by the game) is treated alike.
    if (save.vars[slot::Level] >= 25) {
        o.lines[2] = name + "は" + "これ以上レベルが上がらない！";
    } else {
        o.lines[2] = name + "は" + num(state.battleExp) + "経験値を得た";
        addTo(save, slot::Experience, state.battleExp);
        if (save.vars[slot::Experience] >= save.vars[slot::NextLevelExperience]) {
            o.lines[3] = name + "はレベルが上がった！";
            levelUp(save, dice);
        }
    }
    o.next = Phase::VictorySummary;
    switch (save.vars[slot::PendingBoss]) {
    case boss::GreatSnake:
        save.vars[slot::BossFloor1Beaten] = flag::BossFloor1Beaten;
        save.vars[slot::PendingBoss] = boss::None;
        o.lines[0] = "大蛇のうろこを手に入れた！";
        break;
    case boss::Penguin:
        save.vars[slot::BossFloor3Beaten] = flag::BossFloor3Beaten;
        save.vars[slot::PendingBoss] = boss::None;
        o.lines[0] = "換金所の鍵を手に入れた！";
        break;
    case boss::WaterKing:
        save.vars[slot::Stage] = stage::Finished;
        save.vars[slot::PendingBoss] = boss::None;
        o.next = Phase::Ending;
        break;
    default: break;
    }
    o.save = true;
    return o;
}

Leave leaveTo(const SaveData& save) {
    return save.vars[slot::Stage] == stage::Finished ? Leave::Ending : Leave::Dungeon;
}

int escapeDie(std::int64_t agility) {
    if (agility < 20) return 10;
    if (agility < 30) return 8;
    if (agility < 40) return 6;
    if (agility < 50) return 4;
    return 2;
}

Outcome escape(BattleState& state, const SaveData& save, const Dice& dice) {
    const int n = escapeDie(var(save, slot::SpiritAgility) + var(save, slot::Agility));
    const int roll = dice.die(n);
    state.roll = static_cast<std::int16_t>(roll);
    if (roll == 1) return say(hero(save) + "は逃げ出した！", Phase::Escaped);
    return say("逃げられなかった・・・", Phase::MonsterTurn);
}

// ---- Drops, charge, skills ------------------------------------------------------

bool dropOn(BattleState& state, int slot, int code) {
    if (!validSlot(slot)) return false;
    if (code >= drop::Sword && code <= drop::Earth) state.dropCode[slot - 1] = code;
    state.dropFilled[slot - 1] = true;
    return state.dropFilled[0] && state.dropFilled[1] && state.dropFilled[2];
}

Outcome charge(BattleState& state, SaveData& save, const Dice& dice) {
    Outcome o;
    const std::string name = hero(save);
    dice.reseedNow();
    const int roll = dice.die(6);
    const std::int64_t increment =
        floorDiv(var(save, slot::Concentration) + var(save, slot::Mind), 5) + roll + var(save, slot::SpiritMind);
    state.overbreak = clamp16(state.overbreak + increment);
    o.lines[0] = name + "のオーバーブレイクは、" + num(clampToSlot(increment)) + "上昇した";
    const int mp = dice.die(10);
    state.roll = static_cast<std::int16_t>(mp);
    addTo(save, slot::Mp, mp);
    if (save.vars[slot::Mp] > save.vars[slot::MaxMp]) save.vars[slot::Mp] = save.vars[slot::MaxMp];
    o.lines[1] = name + "のＭＰは" + num(mp) + "回復した";
    o.refreshMp = true;
    o.refreshOverbreak = true;
    o.next = Phase::MonsterTurn;
    return o;
}

Outcome activateSkill(BattleState& state, SaveData& save) {
    Outcome o;
    const std::string name = hero(save);
    state.dropFilled = {};
    const Skill* skill = matchSkill(state.dropCode, save);
    if (!skill) {
        if (state.skillFlag) {
            // A skill released earlier waits for its target; nothing new happens.
            o.next = state.skillAttackShown ? Phase::SkillAttack : Phase::MonsterTurn;
            return o;
        }
        o.lines[0] = name + "は何もできなかった。";
        state.skillAttackShown = false;
        o.next = Phase::MonsterTurn;
        return o;
    }
    state.skillFlag = true;
    addTo(save, slot::Mp, -skill->mp);
    o.refreshMp = true;
    const std::int64_t power = skillPowerOf(*skill, save);
    state.skillPower = clamp16(power);
    state.attackElement = skill->element;
    const std::string skillName(skill->name);
    if (skill->target == SkillTarget::Hero) {
        o.lines[0] = name + "は、精霊の歌を放った！";
        o.lines[1] = name + "は、ＨＰが" + num(clampToSlot(power)) + "回復した。";
        addTo(save, slot::Hp, power);
        if (save.vars[slot::Hp] > save.vars[slot::MaxHp]) save.vars[slot::Hp] = save.vars[slot::MaxHp];
        o.refreshHp = true;
        o.next = Phase::MonsterTurn;
        return o;
    }
    if (skill->markerSlot != 0 && save.vars[skill->markerSlot] != flag::skillMastered(skill->markerSlot)) {
        save.vars[skill->markerSlot] = flag::skillMastered(skill->markerSlot);
        o.lines[0] = name + "は、" + skillName + "を会得した。";
        o.lines[1] = name + "は、" + skillName + "を試してみた！";
    } else {
        o.lines[0] = name + "は、" + skillName + "を放った！";
    }
    if (skill->target == SkillTarget::One) {
        state.skillAttackShown = true;
        o.next = Phase::SkillAttack;
    } else {
        o.next = Phase::AllAttack;
    }
    return o;
}

// ---- Persuasion ----------------------------------------------------------------

Outcome persuadeChoice(BattleState&) { return say(std::string(text::ChoosePersuade), Phase::PersuadeChoice); }

Outcome persuade(BattleState& state, SaveData& save, int slot, const Dice& dice) {
    if (!validSlot(slot) || !state.monster(slot).alive) return persuadeChoice(state);
    MonsterSlot& m = state.monster(slot);
    const int roll = dice.die(19);
    state.roll = static_cast<std::int16_t>(roll);
    const std::int64_t score = var(save, slot::SpiritCharm) + var(save, slot::Charm) + roll - m.persuade;
    state.persuadeScore = clamp16(score);
    if (m.persuade == 0) return say(m.name + "は説得できません！", Phase::MonsterTurn);
    if (score < 11) return say(m.name + "は説得されなかった・・・", Phase::MonsterTurn);

    Outcome o;
    o.lines[0] = hero(save) + "は今までの精神体を解放し、";
    o.lines[1] = m.name + "の精神体をとりこんだ";
    for (int i = slot::SpiritKind; i <= slot::SpiritCharm; ++i) save.vars[i] = 0;
    m.alive = false;
    save.vars[slot::SpiritKind] = m.kind;
    save.vars[slot::SpiritPlace] = spiritPlace::Fortress;
    const auto& spirit = monsterKind(m.kind).spirit;
    for (int i = 0; i < 5; ++i) save.vars[slot::SpiritAttack + i] = spirit[i];
    o.next = Phase::Captured;
    return o;
}

Outcome afterCapture(BattleState& state) {
    if (state.anyAlive()) return say("モンスターの攻撃！", Phase::MonsterTurn);
    return say("モンスターは全滅した", Phase::VictoryPending);
}

// ---- Potions -----------------------------------------------------------------

Outcome openItems(BattleState&) { return say(std::string(text::ChooseItem), Phase::ItemPanel); }

Outcome closeItems(BattleState&) { return say(std::string(text::WhatNow), Phase::Prompt); }

Outcome usePotion(BattleState& state, SaveData& save, Potion which, const Dice& dice) {
    const potion::Drunk drunk = potion::drink(save, which, [&] {
        const int roll = dice.die(potion::RollSides);
        state.roll = static_cast<std::int16_t>(roll);
        return std::int64_t{roll};
    });
    if (!drunk.drunk) return say("アイテムがありません", Phase::ItemEmpty);

    const bool forHp = potion::healsHp(which);
    const std::string what = hero(save) + (forHp ? "のＨＰが" : "のＭＰが");
    Outcome o;
    o.lines[0] = what + (drunk.full ? std::string("全回復した") : num(drunk.amount) + "回復した");
    o.refreshHp = forHp;
    o.refreshMp = !forHp;
    o.next = Phase::MonsterTurn;
    return o;
}

}  // namespace battle
