/*
 * Holds the rules of one battle: Battle keeps the player's record, a BattleState for this fight,
 * the message lines and a phase, and each action method rewrites the lines through begin or say
 * and sets the next phase. The phase an action sets, such as MonsterTurn, TurnEnd or
 * VictoryPending, marks the step that follows, and PhaseOffers decides from it which buttons stay
 * live. Experience and gold from kills stay in BattleState until victory adds them to the record,
 * and a Saver writes the record after a defeat or a victory.
 */
#include "screens/battle/BattleRules.h"

#include "rules/Abilities.h"
#include "rules/Arithmetic.h"
#include "rules/Potions.h"
#include "rules/WeaponName.h"
#include "screens/battle/Skills.h"
#include "state/EventFlags.h"
#include "state/Slots.h"

namespace battle {
namespace {

TextArg num(std::int64_t v) { return TextArg::number(v); }
TextArg hero(const SaveData& save) { return TextArg::verbatim(save.heroName.text()); }
TextArg monster(const std::string& name) { return TextArg::name("monster", name); }
Text sentence(const char* source, std::vector<TextArg> args = {}) { return Text("battle", source, std::move(args)); }
std::int64_t var(const SaveData& save, int i) { return save.vars[i]; }
void addTo(SaveData& save, int i, std::int64_t amount) { save.vars[i] = saturatingAdd32(save.vars[i], amount); }

// Formation slots are numbered 1..3, the same numbering state_.monster takes.
bool validSlot(int slot) { return slot >= 1 && slot <= roster::SlotCount; }

}  // namespace

bool BattleState::anyAlive() const {
    for (const auto& m : monsters)
        if (m.alive) return true;
    return false;
}

namespace {
// What each phase offers besides its own "次へ": the command icons, and
// `スキル攻撃` while a one-target skill waits. That waits at the prompt and
// in the target choice, greyed beside the target buttons (it would only
// open the same choice again); beside another "次へ" it would let the hero
// act again before the monsters' turn (or, at 0 HP, instead of his death).
struct PhaseOffer {
    Phase phase;
    bool commands;
    SkillButton skillButton;
};
constexpr PhaseOffer PhaseOffers[] = {
    {Phase::Prompt, true, SkillButton::Shown},           {Phase::TargetChoice, false, SkillButton::Greyed},
    {Phase::PersuadeChoice, false, SkillButton::Hidden}, {Phase::ItemPanel, false, SkillButton::Hidden},
    {Phase::ItemEmpty, true, SkillButton::Shown},        {Phase::SkillAttack, false, SkillButton::Shown},
    {Phase::AllAttack, false, SkillButton::Hidden},      {Phase::MonsterTurn, false, SkillButton::Hidden},
    {Phase::TurnEnd, false, SkillButton::Hidden},        {Phase::VictoryPending, false, SkillButton::Hidden},
    {Phase::VictorySummary, false, SkillButton::Hidden}, {Phase::Captured, false, SkillButton::Hidden},
    {Phase::Escaped, false, SkillButton::Hidden},        {Phase::Dead, false, SkillButton::Hidden},
};
const PhaseOffer& offerOf(Phase phase) {
    for (const PhaseOffer& o : PhaseOffers)
        if (o.phase == phase) return o;
    // A phase missing from the table gets the Prompt entry.
    return PhaseOffers[0];
}
}  // namespace

bool commandsEnabled(Phase phase) { return offerOf(phase).commands; }

SkillButton Battle::skillButton() const {
    // The skill button appears only while a one-target skill is pending; the phase then picks
    // shown, greyed or hidden.
    return state_.skillAttackShown ? offerOf(phase_).skillButton : SkillButton::Hidden;
}

void Battle::begin(Phase next) {
    // Every action starts here: old lines cleared and the overbreak-changed flag reset, so only an
    // action that touches overbreak raises it.
    lines_ = {};
    overbreakChanged_ = false;
    phase_ = next;
}

void Battle::say(Text line, Phase next) {
    begin(next);
    lines_[0] = std::move(line);
}

void Battle::chooseTarget() { say(sentence(text::ChooseTarget), Phase::TargetChoice); }

void Battle::collectReward(const MonsterSlot& m) {
    // Rewards are summed in BattleState, clamped to 16 bits, and reach the record only in victory.
    state_.battleExp = arith::clamp16(std::int64_t{state_.battleExp} + m.exp);
    state_.battleGold = arith::clamp16(std::int64_t{state_.battleGold} + m.gold);
}

// ---- Opening ----------------------------------------------------------------

void placeFormation(BattleState& state, int formation) {
    state.formation = formation;
    const auto kinds = roster::formationKinds(formation);
    for (int k = 1; k <= roster::SlotCount; ++k) {
        MonsterSlot& m = state.monster(k);
        // Reset even when the slot stays empty, so no monster of an earlier placement lingers.
        m = MonsterSlot{};
        if (kinds[k - 1] == 0) continue;
        const roster::MonsterKind& row = roster::monsterKind(kinds[k - 1]);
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

void Battle::open(const Dice& dice) {
    // The weapon tiers are refreshed first from the current statistics, so the weapon name this
    // battle shows matches them.
    weapon::updateTiers(record_);
    state_ = BattleState{};
    dice.reseedNow();
    // One draw r picks the formation: the floor's group and r give it, and a pending boss replaces
    // it.
    const int r = dice.die(10);
    state_.roll = static_cast<std::int16_t>(r);
    const int formation = roster::applyBossOverride(roster::formationForGroup(record_.vars[slot::Floor], r),
                                                    record_.vars[slot::PendingBoss]);
    placeFormation(state_, formation);

    begin(Phase::Prompt);
    // One appearance line per living monster, up to three, then the prompt on the next free line.
    int line = 0;
    for (const auto& m : state_.monsters)
        if (m.alive) lines_[line++] = sentence(KV_TEXT("battle", "%1が現れた"), {monster(m.name)});
    lines_[line] = sentence(text::WhatNow);
}

// ---- Target choice -------------------------------------------------------------

void Battle::plainAttack() { chooseTarget(); }

void Battle::skillAttack() {
    // Clears the dropped codes before the target choice, so the next activateSkill matches only
    // codes dropped after this.
    state_.dropCode = {};
    chooseTarget();
}

void Battle::cancelChoice() { say(sentence(text::WhatNow), Phase::Prompt); }

// ---- Attacks ------------------------------------------------------------------

bool opposedElement(std::string_view monsterElement, std::string_view attackElement) {
    using namespace roster::element;
    // Fire and water oppose each other, as do earth and wind; Hard, Body and None oppose nothing.
    return (monsterElement == Fire && attackElement == Water) || (monsterElement == Water && attackElement == Fire) ||
           (monsterElement == Earth && attackElement == Wind) || (monsterElement == Wind && attackElement == Earth);
}

std::int64_t singleDamage(const MonsterSlot& target, const std::string& attackElement, std::int64_t skillPower,
                          const SaveData& save, int roll) {
    // Roll, sword and spirit attack plus skill power, less the target's defence: roll 4, sword 10,
    // spirit attack 5 and no skill against defence 60 give 4 + 10 + 5 - 60 = -41.
    std::int64_t damage =
        roll + var(save, slot::SwordValue) + var(save, slot::SpiritAttack) + skillPower - target.defence;
    // An opposed element ignores defence and the sword: twice the skill power plus the roll.
    if (opposedElement(target.element, attackElement)) damage = 2 * skillPower + roll;
    // Body against Hard also ignores defence and the sword, but adds spirit attack.
    if (target.element == roster::element::Hard && attackElement == roster::element::Body)
        damage = 2 * skillPower + roll + var(save, slot::SpiritAttack);
    // Below 1 the damage falls back to a third of the roll, truncated: the -41 above with roll 4
    // becomes 1, and a roll of 1 or 2 gives 0.
    if (damage < 1) damage = roll / 3;
    return damage;
}

void Battle::attackOne(int slot, const Dice& dice) {
    // An empty or dead slot reopens the target choice instead of attacking.
    if (!validSlot(slot) || !state_.monster(slot).alive) return chooseTarget();
    MonsterSlot& m = state_.monster(slot);
    begin(Phase::Prompt);
    lines_[0] = sentence(KV_TEXT("battle", "%1は%2に攻撃！"), {hero(record_), monster(m.name)});
    const int roll = dice.die(6);
    state_.roll = static_cast<std::int16_t>(roll);
    // Overbreak built up by charge is added on top of the computed damage before clamping.
    const std::int64_t damage =
        clampToSlot(singleDamage(m, state_.attackElement, state_.skillPower, record_, roll) + state_.overbreak);
    lines_[1] = sentence(KV_TEXT("battle", "%1に%2ダメージを与えた"), {monster(m.name), num(damage)});
    m.hp = arith::clamp16(m.hp - damage);
    // The skill's power is spent by this attack whatever its result.
    state_.skillPower = 0;
    state_.skillFlag = false;
    if (m.hp < 1) {
        lines_[2] = sentence(KV_TEXT("battle", "%1は死んだ・・・"), {monster(m.name)});
        m.alive = false;
        collectReward(m);
    }
    state_.attackElement.clear();
    state_.skillAttackShown = false;
    // Overbreak is spent only when the fight goes on, and overbreakChanged_ marks that it dropped.
    if (state_.anyAlive()) {
        state_.overbreak = 0;
        overbreakChanged_ = true;
        phase_ = Phase::MonsterTurn;
    } else {
        phase_ = Phase::VictoryPending;
    }
}

void Battle::attackAll(const Dice& dice) {
    begin(Phase::Prompt);
    state_.skillAttackShown = false;
    state_.killedThisAttack = {};
    int line = 0;
    for (int k = 1; k <= roster::SlotCount; ++k) {
        MonsterSlot& m = state_.monster(k);
        if (!m.alive) continue;
        const int roll = dice.die(6);
        state_.roll = static_cast<std::int16_t>(roll);
        // Each living monster takes its own roll plus magic power plus skill power, with no
        // defence subtracted.
        std::int64_t damage = roll + var(record_, slot::MagicPower) + state_.skillPower;
        // An opposed element multiplies by 5/2, floored: roll 3, magic power 20 and power 15 give
        // 38, then 95.
        if (opposedElement(m.element, state_.attackElement)) damage = arith::floorDiv(damage * 5, 2);
        damage = clampToSlot(damage);
        lines_[line++] = sentence(KV_TEXT("battle", "%1に、%2ダメージ！"), {monster(m.name), num(damage)});
        m.hp = arith::clamp16(m.hp - damage);
        if (m.hp < 1) {
            // Kills are only marked here; alive is cleared after every monster has taken its hit,
            // and killedThisAttack keeps which ones fell in this attack.
            state_.killedThisAttack[k - 1] = true;
            collectReward(m);
        }
    }
    for (int k = 1; k <= roster::SlotCount; ++k)
        if (state_.killedThisAttack[k - 1]) state_.monster(k).alive = false;
    // Unlike attackOne, overbreak is neither added nor spent here.
    state_.skillPower = 0;
    state_.skillFlag = false;
    state_.attackElement.clear();
    phase_ = state_.anyAlive() ? Phase::MonsterTurn : Phase::VictoryPending;
}

// ---- Monster turn and death ----------------------------------------------------

void Battle::monsterTurn(const Dice& dice) {
    begin(Phase::Prompt);
    state_.skillFlag = false;
    int line = 0;
    for (const auto& m : state_.monsters) {
        if (!m.alive) continue;
        dice.reseedNow();
        // Each monster reseeds the dice and rolls from zero; damage is its attack plus the roll,
        // less spirit defence and shield.
        const int roll = dice.zeroBased(6);
        state_.roll = static_cast<std::int16_t>(roll);
        std::int64_t damage =
            std::int64_t{m.attack} + roll - (var(record_, slot::SpiritDefence) + var(record_, slot::ShieldValue));
        // Below 1 the damage is the bare roll, so a roll of 0 deals nothing: a kind-1 monster,
        // attack 60, rolling 2 against shield 70 and spirit defence 0 deals 2.
        if (damage < 1) damage = roll;
        const int evasion = dice.die(6);
        // An evasion die showing 1 makes this monster miss; it is rolled after the damage, without
        // reseeding.
        if (evasion == 1) {
            lines_[line++] = sentence(KV_TEXT("battle", "%1は%2の攻撃をかわした"), {hero(record_), monster(m.name)});
        } else {
            lines_[line++] = sentence(KV_TEXT("battle", "%1の%2で、%3のダメージ。"),
                                      {monster(m.name), TextArg::name("attack", m.attackName), num(damage)});
            addTo(record_, slot::Hp, -damage);
        }
    }
    // HP is floored at 0 once, after all monsters have hit; endTurn reads it.
    if (record_.vars[slot::Hp] < 1) record_.vars[slot::Hp] = 0;
    phase_ = Phase::TurnEnd;
}

void Battle::endTurn(Saver& saver) {
    // Any HP left returns to the prompt for the next round.
    if (record_.vars[slot::Hp] > 0) return say(sentence(text::WhatNow), Phase::Prompt);
    // Death sends the record to town with 1 HP; heroNumbers still shows 0 while the Dead phase
    // lasts.
    record_.vars[slot::Stage] = stage::InTown;
    record_.vars[slot::Hp] = 1;
    say(sentence(KV_TEXT("battle", "%1はこの世を去りました・・・"), {hero(record_)}), Phase::Dead);
    // The defeat is on disk before the player reads of it.
    defeatSaved_ = saver.save();
}

// The exit carries the negation of what the defeat save returned.
void Battle::leaveDefeated() { exit_ = Exit{Place::Title, !defeatSaved_}; }

// ---- Victory, level-up, escape ----------------------------------------------

std::int32_t experienceForLevel(int level) {
    static constexpr std::array<std::int32_t, 24> needed = {
        20,   40,   100,   160,   250,   400,   620,   850,   1200,  1700,  2500,  3500,
        5000, 7000, 10000, 13500, 18000, 23000, 30000, 37000, 44000, 55000, 65000, 80000,
    };
    // The table covers levels 2..25 as needed[level - 2], so level 5 reads 160; any other level
    // gives 0.
    if (level < 2 || level > 25) return 0;
    return needed[level - 2];
}

void levelUp(SaveData& save, const Dice& dice) {
    // Strength..Charm are contiguous slots, each raised by die(9); the element levels rise by
    // zeroBased(3).
    for (int i = slot::Strength; i <= slot::Charm; ++i) addTo(save, i, dice.die(9));
    for (int i = slot::FireLevel; i <= slot::EarthLevel; ++i) addTo(save, i, dice.zeroBased(3));
    addTo(save, slot::Level, 1);
    auto v = [&](int i) { return var(save, i); };
    const abilities::Fractions a = abilities::of(save);
    // The derived values come as fractions from abilities::of, rounded half to even and clamped to
    // a slot.
    const auto nearest = [](abilities::Fraction f) { return clampToSlot(arith::roundHalfEven(f.num, f.den)); };
    save.vars[slot::SwordValue] = nearest(a.sword);
    save.vars[slot::ShieldValue] = nearest(a.shield);
    save.vars[slot::PunchValue] = nearest(a.punch);
    save.vars[slot::KickValue] = nearest(a.kick);
    save.vars[slot::MaxHp] = clampToSlot(v(slot::Mind) + 2 * v(slot::Vitality));
    save.vars[slot::MaxMp] = clampToSlot(v(slot::Concentration) + 2 * v(slot::MagicPower));
    // A level-up refills HP and MP to the new maxima.
    save.vars[slot::Hp] = save.vars[slot::MaxHp];
    save.vars[slot::Mp] = save.vars[slot::MaxMp];
    // Written only for a non-zero table entry, so past level 25 the old target stays.
    if (const std::int32_t next = experienceForLevel(save.vars[slot::Level]))
        save.vars[slot::NextLevelExperience] = next;
}

void Battle::victory(const Dice& dice, Saver& saver) {
    begin(Phase::Prompt);
    const TextArg name = hero(record_);
    lines_[0] = sentence(KV_TEXT("battle", "モンスターは全滅した・・・"));
    lines_[1] = sentence(KV_TEXT("battle", "%1は%2ゴールドを得た"), {name, num(state_.battleGold)});
    // Gold is added at any level, experience only below level 25.
    addTo(record_, slot::Gold, state_.battleGold);
    // Level 25 is the top; a record above it (never written by the game) is treated alike.
    if (record_.vars[slot::Level] >= 25) {
        lines_[2] = sentence(KV_TEXT("battle", "%1はこれ以上レベルが上がらない！"), {name});
    } else {
        lines_[2] = sentence(KV_TEXT("battle", "%1は%2経験値を得た"), {name, num(state_.battleExp)});
        addTo(record_, slot::Experience, state_.battleExp);
        // A single comparison, so one victory raises at most one level however much experience it
        // brings.
        if (record_.vars[slot::Experience] >= record_.vars[slot::NextLevelExperience]) {
            lines_[3] = sentence(KV_TEXT("battle", "%1はレベルが上がった！"), {name});
            levelUp(record_, dice);
        }
    }
    phase_ = Phase::VictorySummary;
    // The first two bosses mark their flags, clear the pending boss and replace the first line
    // with the item gained.
    switch (record_.vars[slot::PendingBoss]) {
    case boss::GreatSnake:
        record_.vars[slot::BossFloor1Beaten] = flag::BossFloor1Beaten;
        record_.vars[slot::PendingBoss] = boss::None;
        lines_[0] = sentence(KV_TEXT("battle", "大蛇のうろこを手に入れた！"));
        break;
    case boss::Penguin:
        record_.vars[slot::BossFloor3Beaten] = flag::BossFloor3Beaten;
        record_.vars[slot::PendingBoss] = boss::None;
        lines_[0] = sentence(KV_TEXT("battle", "換金所の鍵を手に入れた！"));
        break;
    case boss::WaterKing:
        record_.vars[slot::Stage] = stage::Finished;
        record_.vars[slot::PendingBoss] = boss::None;
        // The ending opens at once, over a record on disk: the hand-over
        // saves. A failed save keeps the summary, and 戦闘終了ボタン2 saves again.
        exit_ = Exit{Place::Ending};
        return;
    default: break;
    }
    // Every victory but the final boss's is saved here; that case returns above without saving.
    saver.save();
}

void Battle::leaveBattle() { exit_ = Exit{leaveTo(record_)}; }

Place leaveTo(const SaveData& save) {
    return save.vars[slot::Stage] == stage::Finished ? Place::Ending : Place::Fortress;
}

// More agility gives fewer sides, and escape succeeds only when the die shows 1: spirit plus base
// agility of 35 gives a six-sided die.
int escapeDie(std::int64_t agility) {
    if (agility < 20) return 10;
    if (agility < 30) return 8;
    if (agility < 40) return 6;
    if (agility < 50) return 4;
    return 2;
}

bool Battle::escapeOffered() const { return !roster::isBossFormation(state_.formation); }

void Battle::escape(const Dice& dice) {
    // Boss formations ignore the command without changing phase or lines.
    if (!escapeOffered()) return;
    const int n = escapeDie(var(record_, slot::SpiritAgility) + var(record_, slot::Agility));
    const int roll = dice.die(n);
    state_.roll = static_cast<std::int16_t>(roll);
    if (roll == 1) return say(sentence(KV_TEXT("battle", "%1は逃げ出した！"), {hero(record_)}), Phase::Escaped);
    // A failed escape costs the turn: the monsters act next.
    return say(sentence(KV_TEXT("battle", "逃げられなかった・・・")), Phase::MonsterTurn);
}

// ---- Drops, charge, skills ------------------------------------------------------

bool Battle::dropOn(int slot, int code) {
    if (!validSlot(slot)) return false;
    // A code outside Sword..Earth still fills the slot but leaves its earlier code; the result is
    // true once all three slots are filled.
    if (code >= drop::Sword && code <= drop::Earth) state_.dropCode[slot - 1] = code;
    state_.dropFilled[slot - 1] = true;
    return state_.dropFilled[0] && state_.dropFilled[1] && state_.dropFilled[2];
}

void Battle::charge(const Dice& dice) {
    begin(Phase::Prompt);
    const TextArg name = hero(record_);
    dice.reseedNow();
    const int roll = dice.die(6);
    // Overbreak gain is (concentration + mind) / 5 floored, plus the roll and spirit mind:
    // concentration 30, mind 22, roll 4 and spirit mind 5 give 10 + 4 + 5 = 19.
    const std::int64_t increment = arith::floorDiv(var(record_, slot::Concentration) + var(record_, slot::Mind), 5) +
                                   roll + var(record_, slot::SpiritMind);
    // Repeated charges accumulate until attackOne spends them.
    state_.overbreak = arith::clamp16(state_.overbreak + increment);
    lines_[0] = sentence(KV_TEXT("battle", "%1のオーバーブレイクは、%2上昇した"), {name, num(clampToSlot(increment))});
    // Charging also restores MP by a second die, capped at the maximum, and ends the turn.
    const int mp = dice.die(10);
    state_.roll = static_cast<std::int16_t>(mp);
    addTo(record_, slot::Mp, mp);
    if (record_.vars[slot::Mp] > record_.vars[slot::MaxMp]) record_.vars[slot::Mp] = record_.vars[slot::MaxMp];
    lines_[1] = sentence(KV_TEXT("battle", "%1のＭＰは%2回復した"), {name, num(mp)});
    overbreakChanged_ = true;
    phase_ = Phase::MonsterTurn;
}

void Battle::activateSkill() {
    begin(Phase::Prompt);
    const TextArg name = hero(record_);
    // Each activation needs three fresh drops, whether or not a skill matches.
    state_.dropFilled = {};
    const Skill* skill = matchSkill(state_.dropCode, record_);
    if (!skill) {
        if (state_.skillFlag) {
            // A skill released earlier waits for its target; nothing new happens.
            phase_ = state_.skillAttackShown ? Phase::SkillAttack : Phase::MonsterTurn;
            return;
        }
        lines_[0] = sentence(KV_TEXT("battle", "%1は何もできなかった。"), {name});
        state_.skillAttackShown = false;
        phase_ = Phase::MonsterTurn;
        return;
    }
    state_.skillFlag = true;
    // MP is taken before the power is computed, so skillPowerOf sees the record after the cost.
    addTo(record_, slot::Mp, -skill->mp);
    const std::int64_t power = skillPowerOf(*skill, record_);
    // Stored clamped to 16 bits for the coming attack; the heal below uses the unclamped power.
    state_.skillPower = arith::clamp16(power);
    state_.attackElement = skill->element;
    const TextArg skillName = TextArg::name("skill", std::string(skill->name));
    if (skill->target == SkillTarget::Hero) {
        lines_[0] = sentence(KV_TEXT("battle", "%1は、精霊の歌を放った！"), {name});
        lines_[1] = sentence(KV_TEXT("battle", "%1は、ＨＰが%2回復した。"), {name, num(clampToSlot(power))});
        // The healing skill acts at once with no target and caps HP at the maximum.
        addTo(record_, slot::Hp, power);
        if (record_.vars[slot::Hp] > record_.vars[slot::MaxHp]) record_.vars[slot::Hp] = record_.vars[slot::MaxHp];
        phase_ = Phase::MonsterTurn;
        return;
    }
    // The first use of a skill with a marker slot writes its mastered flag and announces the skill
    // as learned; later uses only announce it.
    if (skill->markerSlot != 0 && record_.vars[skill->markerSlot] != flag::skillMastered(skill->markerSlot)) {
        record_.vars[skill->markerSlot] = flag::skillMastered(skill->markerSlot);
        lines_[0] = sentence(KV_TEXT("battle", "%1は、%2を会得した。"), {name, skillName});
        lines_[1] = sentence(KV_TEXT("battle", "%1は、%2を試してみた！"), {name, skillName});
    } else {
        lines_[0] = sentence(KV_TEXT("battle", "%1は、%2を放った！"), {name, skillName});
    }
    // A one-target skill waits for its target with the skill button shown; one that hits all goes
    // straight to AllAttack.
    if (skill->target == SkillTarget::One) {
        state_.skillAttackShown = true;
        phase_ = Phase::SkillAttack;
    } else {
        phase_ = Phase::AllAttack;
    }
}

// ---- Persuasion ----------------------------------------------------------------

void Battle::persuadeChoice() { say(sentence(text::ChoosePersuade), Phase::PersuadeChoice); }

void Battle::persuade(int slot, const Dice& dice) {
    if (!validSlot(slot) || !state_.monster(slot).alive) return persuadeChoice();
    MonsterSlot& m = state_.monster(slot);
    const int roll = dice.die(19);
    state_.roll = static_cast<std::int16_t>(roll);
    // The score is spirit charm plus charm plus roll, less the monster's persuade value, and is
    // stored before either refusal is checked.
    const std::int64_t score = var(record_, slot::SpiritCharm) + var(record_, slot::Charm) + roll - m.persuade;
    state_.persuadeScore = arith::clamp16(score);
    if (m.persuade == 0)
        return say(sentence(KV_TEXT("battle", "%1は説得できません！"), {monster(m.name)}), Phase::MonsterTurn);
    // Success needs a score of 11 or more: kind 15, persuade 100, yields to charm 80, spirit charm
    // 15 and roll 17, since 112 - 100 = 12.
    if (score < 11)
        return say(sentence(KV_TEXT("battle", "%1は説得されなかった・・・"), {monster(m.name)}), Phase::MonsterTurn);

    begin(Phase::Prompt);
    lines_[0] = sentence(KV_TEXT("battle", "%1は今までの精神体を解放し、"), {hero(record_)});
    lines_[1] = sentence(KV_TEXT("battle", "%1の精神体をとりこんだ"), {monster(m.name)});
    // The old spirit is dropped by zeroing every slot SpiritKind..SpiritCharm before the new kind
    // and its five bonuses are written.
    for (int i = slot::SpiritKind; i <= slot::SpiritCharm; ++i) record_.vars[i] = 0;
    // A persuaded monster leaves without collectReward, so it gives no exp or gold.
    m.alive = false;
    record_.vars[slot::SpiritKind] = m.kind;
    record_.vars[slot::SpiritPlace] = spiritPlace::Fortress;
    const auto& spirit = roster::monsterKind(m.kind).spirit;
    for (int i = 0; i < 5; ++i) record_.vars[slot::SpiritAttack + i] = spirit[i];
    phase_ = Phase::Captured;
}

void Battle::afterCapture() {
    if (state_.anyAlive()) return say(sentence(KV_TEXT("battle", "モンスターの攻撃！")), Phase::MonsterTurn);
    return say(sentence(KV_TEXT("battle", "モンスターは全滅した")), Phase::VictoryPending);
}

// ---- Potions -----------------------------------------------------------------

void Battle::openItems() { say(sentence(text::ChooseItem), Phase::ItemPanel); }

void Battle::closeItems() { say(sentence(text::WhatNow), Phase::Prompt); }

Text Battle::weaponName() const { return weapon::weaponName(record_); }

HeroNumbers Battle::heroNumbers() const {
    HeroNumbers n = HeroNumbers::of(record_);
    // endTurn leaves 1 HP in the record for the return to town, so the numbers show 0 during the
    // death message.
    if (phase_ == Phase::Dead) n.hp = 0;
    return n;
}

std::int32_t Battle::potionCount(Potion potion) const { return record_.vars[size_t(potion::countSlot(potion))]; }

void Battle::usePotion(Potion which, const Dice& dice) {
    // Drinks without reseeding the dice; a roll of 0 from drink leaves state_.roll as it was.
    const potion::Drunk drunk = potion::drink(record_, which, dice, potion::Reseed::No);
    if (drunk.roll != 0) state_.roll = static_cast<std::int16_t>(drunk.roll);
    // An empty stock leads to ItemEmpty, which offers the commands again.
    if (!drunk.drunk) return say(sentence(KV_TEXT("battle", "アイテムがありません")), Phase::ItemEmpty);

    const bool forHp = potion::healsHp(which);
    begin(Phase::Prompt);
    if (drunk.full)
        lines_[0] = forHp ? sentence(KV_TEXT("battle", "%1のＨＰが全回復した"), {hero(record_)})
                          : sentence(KV_TEXT("battle", "%1のＭＰが全回復した"), {hero(record_)});
    else
        lines_[0] = forHp ? sentence(KV_TEXT("battle", "%1のＨＰが%2回復した"), {hero(record_), num(drunk.amount)})
                          : sentence(KV_TEXT("battle", "%1のＭＰが%2回復した"), {hero(record_), num(drunk.amount)});
    // Drinking ends the hero's turn.
    phase_ = Phase::MonsterTurn;
}

}  // namespace battle
