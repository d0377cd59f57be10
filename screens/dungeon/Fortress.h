#pragma once
// The fortress screen's rules without its widgets: the hero's position, one
// key press with its steps in order, doors, locked doors, stairs, the cell
// events, the encounter rolls, the ways out and what the screen shows. The
// screen keeps a Fortress, lets it act and copies what it shows onto the
// widgets; after a command whose exit() names a place it leaves for it.
#include "rules/Actions.h"
#include "rules/Dice.h"
#include "rules/Host.h"
#include "rules/Leaving.h"
#include "screens/dungeon/FloorMap.h"
#include "screens/dungeon/MapEvents.h"
#include "state/SaveData.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dungeon {

// The texts of the fortress screen besides the cell events.
namespace text {
inline const Text KeyHint{"fortress", KV_TEXT("fortress", "カーソルキーで移動します")};
// The same hint for a player with a pad in hand.
inline const Text PadHint{"fortress", KV_TEXT("fortress", "十字ボタンか左スティックで移動します")};
inline const Text DoorOpened{"fortress", KV_TEXT("fortress", "扉を開けました。")};
inline const Text DoorLocked{"fortress", KV_TEXT("fortress", "扉には鍵が掛かっている。")};
inline const Text KeyOpensDoor{"fortress", KV_TEXT("fortress", "要塞の鍵で扉が開いた。")};
inline const Text AskClimb{"fortress", KV_TEXT("fortress", "町に戻る前に内容保存をお勧めします！階段をのぼりますか？")};
inline const Text AskDescend{"fortress", KV_TEXT("fortress", "階段をくだりますか？")};
inline const Text MonsterMet{"fortress", KV_TEXT("fortress", "モンスターと遭遇した！")};
}  // namespace text

// What lies next to the hero in one direction, as the map shows it (a
// locked door is told apart from a door here, though it looks alike).
enum class Neighbour {
    Floor,
    Wall,
    Door,
    LockedDoor,
    StairsUp,
    StairsDown,
    Treasure,
    Inscription,
    Signboard,
    Boss,
    Outside
};

// Where the hero stands and what lies around him: the map put in words
// for a player who does not see it.
struct Surroundings {
    std::int64_t floor = 1;
    std::int64_t x = 0;
    std::int64_t y = 0;
    Neighbour north = Neighbour::Outside;
    Neighbour east = Neighbour::Outside;
    Neighbour south = Neighbour::Outside;
    Neighbour west = Neighbour::Outside;
    bool operator==(const Surroundings&) const = default;
};

// The map shows ViewSide rows of ViewSide cells around the hero.
inline constexpr std::int64_t ViewSide = 5;
inline constexpr std::size_t ViewCells = ViewSide * ViewSide;

// The screen's three states, seen in its buttons.
enum class FortressState { Exploring, BossWaiting, BattlePending };

class Fortress {
public:
    // `record` is the screen's own copy of the save record, already read.
    explicit Fortress(SaveData& record) : record_(record) {}

    // The opening after the record was read: a negative position goes back
    // to 0, 0; the grid is built; the hero stands where the record says; the
    // labels and the map show him.
    void open();

    // One key press: an arrow's direction, or nothing for any other key.
    // The boxes and the recommended save before the town go through `host`,
    // which shows the fortress's current state behind every box. The stairs
    // up out of floor 1 leave for the town (exit()).
    void press(std::optional<Direction> arrow, const Dice& dice, Host& host);

    // The ways out (決定ボタン to the battle, the status sheet, save and
    // quit): stage, floor and position into the record, and exit() says
    // where; the screen's leave then saves.
    void leaveFor(Place to);
    // ボス戦闘へ: empties the lines, hides the button, leaves for the battle.
    void startBossBattle();
    // The leaving save failed: the player stays where he was (on the
    // stairs, or before the boss's button, to try again).
    void stay();
    // Where the game goes after the last command; nothing while he stays.
    const NextExit& exit() const { return exit_; }

    // What the screen shows.
    const std::string& mapText() const { return mapText_; }   // マップメイン画面
    std::string xLabel() const;                               // 横座標label
    std::string yLabel() const;                               // 縦座標label
    Text floorLabel() const;                                  // 階数label
    const MessageLines& messages() const { return lines_; }   // メッセージ1..4
    bool bossButtonShown() const { return bossButton_; }      // ボス戦闘へ
    bool battleButtonShown() const { return battleButton_; }  // 決定ボタン
    bool locked() const { return locked_; }                   // Image1, Image2 and the map disabled
    FortressState state() const;

    // The hero and the grid.
    GridCell hero() const { return {heroCol_, heroRow_}; }
    std::int64_t floorNo() const { return floorNo_; }
    // The last arrow pressed (nothing before the first): a wall or a locked
    // door sends the hero back against it.
    std::optional<Direction> lastDirection() const { return lastDirection_; }
    int encounterRoll() const { return encounterRoll_; }
    const MapGrid& grid() const { return mapGrid_; }
    std::string mapViewText() const;
    // The hero's floor and position and the four cells around him.
    Surroundings surroundings() const;
    // The cells the map shows, row by row from the top, each left to
    // right; the hero stands in the middle one.
    std::array<Neighbour, ViewCells> view() const;
    // The hero moved, or found or learnt something, since the fortress
    // opened: what the record on disk does not hold yet.
    bool unsaved() const;

private:
    // What lies `dCol` columns and `dRow` rows from the hero.
    Neighbour cellAt(std::int64_t dCol, std::int64_t dRow) const;
    void buildGrid();
    void placeHero(GridCell c) {
        heroCol_ = c.col;
        heroRow_ = c.row;
    }
    void redraw() { mapText_ = mapViewText(); }
    void clearMessages();
    void showLabelsAt(GridCell c);
    GridCell stepBack(GridCell c) const;
    void guardPosition();
    void lockedDoor(GridCell target, const Dice& dice);
    void stairsUp(GridCell target, Host& host);
    void stairsDown(GridCell target, Host& host);
    void rollEncounter(const Dice& dice);
    void rollDoorEncounter(const Dice& dice);
    void announce(int line);
    void lockScreen() { locked_ = true; }

    SaveData& record_;
    MapGrid mapGrid_;
    std::int64_t heroCol_ = 2;  // grid column
    std::int64_t heroRow_ = 2;  // grid row over all floors
    std::int64_t floorNo_ = 1;
    std::optional<Direction> lastDirection_;
    int encounterRoll_ = 0;

    std::string mapText_;
    std::int64_t labelX_ = 0;
    std::int64_t labelY_ = 0;
    std::int64_t labelFloor_ = 1;
    MessageLines lines_;
    bool bossButton_ = false;
    bool battleButton_ = false;
    bool locked_ = false;
    NextExit exit_;
    std::optional<GridCell> leftStairs_;  // the stairs he climbed out by
    bool battleFromBoss_ = false;         // the exit came from ボス戦闘へ
    // Where the hero stood and what the record held when the fortress opened.
    GridCell openedAt_{};
    std::int64_t openedFloor_ = 1;
    std::array<std::int32_t, slot::SlotCount> openedVars_{};
};

}  // namespace dungeon
