#pragma once
// The rules of one battle, phase by phase: a Battle owns the fight's own
// state and works on the screen's copy of the save record. The screen calls
// one command for each action of the player and then shows what the battle
// says: the four message lines, the phase (which "次へ" button or panel is
// visible) and which numbers to refresh. Every command except a drop starts
// by blanking the message lines, the three drop slots' pictures and the
// skill button; the screen does that each time it shows the battle.
#include "rules/Dice.h"
#include "rules/HeroNumbers.h"
#include "rules/Host.h"
#include "rules/Leaving.h"
#include "rules/MessageLines.h"
#include "rules/Potions.h"
#include "rules/Roster.h"
#include "state/SaveData.h"

#include <array>
#include <cstdint>
#include <string>

namespace battle {

struct MonsterSlot {
    bool alive = false;  // a living monster stands here
    int kind = 0;        // row of the monster table
    std::string name;    // UTF-8, from the table
    std::string attackName;
    std::string element;
    std::int16_t attack = 0;
    std::int16_t defence = 0;
    std::int16_t hp = 0;  // remaining; never wraps, stops at -32768
    std::int16_t persuade = 0;
    std::int16_t exp = 0;
    std::int16_t gold = 0;
};

struct BattleState {
    std::array<MonsterSlot, roster::SlotCount> monsters;  // slots 1..3 at index 0..2
    int formation = 0;
    std::int16_t battleExp = 0;  // rewards of the kills so far
    std::int16_t battleGold = 0;
    std::int16_t overbreak = 0;   // charge gauge; stops at 32767
    std::int16_t skillPower = 0;  // power of the pending skill attack; 0 for a plain one
    bool skillFlag = false;       // a skill was released since the last attack or monster turn
    std::string attackElement;    // "" plain, else "無", "体", "火", "水", "風", "土"
    std::array<bool, roster::SlotCount> killedThisAttack{};
    std::int16_t roll = 0;  // the last draw
    std::int16_t persuadeScore = 0;
    std::array<int, roster::SlotCount> dropCode{};     // code of the icon last dropped on slot 1..3
    std::array<bool, roster::SlotCount> dropFilled{};  // slot received a drop since the last activation
    // `スキル攻撃` stays offered from the release of a one-target skill until
    // an attack uses it or a later activation releases nothing (also across a
    // cancel and a monster turn); it is shown in the hero's own phases only.
    bool skillAttackShown = false;

    MonsterSlot& monster(int slot) { return monsters.at(slot - 1); }
    const MonsterSlot& monster(int slot) const { return monsters.at(slot - 1); }
    bool anyAlive() const;
};

// Where the screen stands after a command: exactly which buttons and panels
// are visible. `スキル攻撃` is shown besides while a one-target skill waits,
// in the phases that offer it (Battle::skillButton).
enum class Phase {
    Prompt,          // command icons enabled, no "次へ"
    TargetChoice,    // ボタン1..3 of the living monsters + ボタンキャンセル; icons disabled
    PersuadeChoice,  // ボタン説得1..3 of the living monsters + ボタンキャンセル; icons disabled
    ItemPanel,       // the item panel with the six counts + アイテムキャンセル; icons disabled
    ItemEmpty,       // アイテム終了 ("アイテムがありません"); icons enabled
    SkillAttack,     // スキル攻撃: a one-target skill is pending; icons disabled
    AllAttack,       // 全体攻撃; icons disabled
    MonsterTurn,     // 防御へ; icons disabled
    TurnEnd,         // 防御終了; icons disabled
    VictoryPending,  // 戦闘終了ボタン; icons disabled
    VictorySummary,  // 戦闘終了ボタン2 (in front of 戦闘終了ボタン); icons disabled
    Captured,        // 説得終了; icons disabled
    Escaped,         // 逃げ成功; icons disabled
    Dead,            // ゲームオーバー + 終了; icons disabled
};

// True in the phases whose command icons are enabled.
bool commandsEnabled(Phase phase);

// How `スキル攻撃` shows.
enum class SkillButton {
    Hidden,
    Shown,
    Greyed,  // shown, but disabled
};

// Fixed texts the screen shows by itself.
namespace text {
inline constexpr const char* WhatNow = KV_TEXT("battle", "どうしますか？");
inline constexpr const char* ChooseTarget = KV_TEXT("battle", "攻撃対象を選択してください");
inline constexpr const char* ChoosePersuade = KV_TEXT("battle", "説得対象を選択してください");
inline constexpr const char* ChooseItem = KV_TEXT("battle", "どのアイテムを使用しますか？");
}  // namespace text

// Fills the state's slots from a formation (no draw); used by Battle::open and tests.
void placeFormation(BattleState& state, int formation);

// The damage of a single-target attack for a die of 1..6, before the
// overbreak is added: physical, opposed element, 硬 against 体, Int(roll/3) floor.
std::int64_t singleDamage(const MonsterSlot& target, const std::string& attackElement, std::int64_t skillPower,
                          const SaveData& save, int roll);

// Monster "火"/attack "水", "水"/"火", "土"/"風", "風"/"土".
bool opposedElement(std::string_view monsterElement, std::string_view attackElement);

// One level-up: nine 1..9 draws for slots 2..10, four 0..2 draws for 18..21,
// level + 1, combat values, maxima refilled, next threshold from the table.
void levelUp(SaveData& save, const Dice& dice);

// Experience total needed after reaching `level` (2..25); 0 outside.
std::int32_t experienceForLevel(int level);

// Where 戦闘終了ボタン2 and 逃げ成功 lead: the ending once the last boss
// is beaten (stage 9), else back to the fortress.
Place leaveTo(const SaveData& save);

// n of the escape die for agility + spirit agility.
int escapeDie(std::int64_t agility);

class Battle {
public:
    // `record` is the screen's own copy of the save record, already read.
    explicit Battle(SaveData& record) : record_(record) {}

    // ---- Opening ---------------------------------------------------------------

    // Names the weapon (its tiers into the record), reseeds, draws the
    // formation (group vars[33], boss vars[54]), fills the slots from the
    // monster table and writes the appearance lines; phase Prompt. The
    // screen shows the pictures of the living slots (holder artwork of
    // monster(k).kind), and 逃げる only where escapeOffered().
    void open(const Dice& dice);

    // ---- Target choice ---------------------------------------------------------

    // 普通攻撃: the target choice, with whatever skill is pending.
    void plainAttack();
    // スキル攻撃: drop codes := 0, then the target choice.
    void skillAttack();
    // ボタンキャンセル (target or persuasion choice): back to the prompt. A
    // pending skill keeps its power, element and spent MP.
    void cancelChoice();

    // ---- Attacks ---------------------------------------------------------------

    // ボタン1..3: single-target attack on slot 1..3 (one draw). Phase
    // MonsterTurn, or VictoryPending when no monster lives. A slot without a
    // living monster gives the target choice again without a draw.
    void attackOne(int slot, const Dice& dice);
    // 全体攻撃: one draw per living monster in slot order.
    void attackAll(const Dice& dice);

    // ---- Monster turn and death ------------------------------------------------

    // 防御へ: per living monster a reseed, a 0..5 roll and an evasion die; HP
    // floored at 0 at the end. Phase TurnEnd.
    void monsterTurn(const Dice& dice);
    // 防御終了: the prompt, or death (stage 7, HP 1) with phase Dead. The
    // defeat is saved before the player reads of it.
    void endTurn(Saver& saver);
    // 終了 after a death: the title; the hand-over saves only when the
    // defeat's own save failed.
    void leaveDefeated();

    // ---- Victory and escape ----------------------------------------------------

    // 戦闘終了ボタン: gold, experience, at most one level-up, boss prizes, then
    // the save. Phase VictorySummary; after the last boss the save is the
    // hand-over's to the ending (exit()), and when it fails the summary
    // stays, and 戦闘終了ボタン2 tries again.
    void victory(const Dice& dice, Saver& saver);
    // 逃げる: one draw of 1..n, success on 1. Phase Escaped or MonsterTurn.
    // There is no escape from a boss: nothing is drawn and nothing changes.
    void escape(const Dice& dice);
    // Whether 逃げる is offered: not against a boss formation.
    bool escapeOffered() const;
    // 戦闘終了ボタン2 and 逃げ成功: exit() says where to go (leaveTo).
    void leaveBattle();
    // The leaving save failed: the player stays where he was.
    void stay() { exit_.reset(); }

    // ---- Drops, charge, skills -------------------------------------------------

    // Drop of an icon (drop code 1..9) on slot 1..3. Returns true when all
    // three slots are filled, so that ボタンスキル発動 is shown. An unknown
    // code leaves the slot's code as it was but still fills it. Nothing
    // else the screen shows changes.
    bool dropOn(int slot, int code);
    // ためる: reseed, 1..6 for the gauge, 1..10 for MP. Phase MonsterTurn.
    void charge(const Dice& dice);
    // ボタンスキル発動: the skill of the drop codes (no draw). Phase
    // SkillAttack, AllAttack, or MonsterTurn (精霊の歌, or nothing released).
    void activateSkill();

    // ---- Persuasion ------------------------------------------------------------

    // 説得: the persuasion choice.
    void persuadeChoice();
    // ボタン説得1..3: one 1..19 draw (no reseed), then the attempt. Phase
    // MonsterTurn or Captured. A slot without a living monster repeats the choice.
    void persuade(int slot, const Dice& dice);
    // 説得終了: "モンスターの攻撃！" (MonsterTurn) or "モンスターは全滅した" (VictoryPending).
    void afterCapture();

    // ---- Potions ---------------------------------------------------------------

    // アイテム: the panel (counts from vars[37..42]).
    void openItems();
    // アイテムキャンセル and アイテム終了: back to the prompt.
    void closeItems();
    // A potion picture: uses it (one 1..7 draw for A and B), phase
    // MonsterTurn; an empty one gives "アイテムがありません", phase
    // ItemEmpty, no turn spent.
    void usePotion(Potion potion, const Dice& dice);

    // ---- What the screen shows after a command ---------------------------------

    const MessageLines& messages() const { return lines_; }  // メッセージ1..4
    Phase phase() const { return phase_; }
    // スキル攻撃: shown while a one-target skill waits, in the phases that
    // offer it.
    SkillButton skillButton() const;
    // オーバーブレイク changed with the last command.
    bool overbreakChanged() const { return overbreakChanged_; }
    // 武器表示: the weapon's name from the tiers named at the opening.
    Text weaponName() const;
    // The level, HP and MP the panel shows. A dead hero keeps the 0 HP of
    // his last turn on screen, though the record already holds the 1 HP he
    // wakes up with.
    HeroNumbers heroNumbers() const;
    // How many of a potion the hero carries (the item panel's counts).
    std::int32_t potionCount(Potion potion) const;
    // Where the game goes after the last command; nothing while it stays.
    const NextExit& exit() const { return exit_; }
    // The monsters, the gauge and the pending skill; tests set a scene here.
    const BattleState& state() const { return state_; }
    BattleState& state() { return state_; }

private:
    // Starts a command: blank lines, nothing refreshed.
    void begin(Phase next);
    void say(Text line, Phase next);
    void chooseTarget();
    void collectReward(const MonsterSlot& m);

    SaveData& record_;
    BattleState state_;
    MessageLines lines_;
    Phase phase_ = Phase::Prompt;
    bool overbreakChanged_ = false;
    bool defeatSaved_ = true;  // false while a defeat's save has failed
    NextExit exit_;
};

}  // namespace battle
