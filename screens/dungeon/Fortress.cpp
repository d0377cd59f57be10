#include "screens/dungeon/Fortress.h"

#include "rules/Arithmetic.h"
#include "screens/dungeon/MapView.h"
#include "state/EventFlags.h"
#include "state/Slots.h"

namespace dungeon {
namespace {

// The four arrows: the move and the compass word kept to step back.
struct Arrow {
    Direction key;
    int dCol;
    int dRow;
};
constexpr Arrow Arrows[] = {
    {Direction::West, -1, 0},
    {Direction::North, 0, -1},
    {Direction::East, 1, 0},
    {Direction::South, 0, 1},
};

std::string number(std::int64_t v) { return std::to_string(v); }

// A monster is met on a 1 of these dice: after a step, after a door.
constexpr int EncounterSides = 50;
constexpr int DoorEncounterSides = 3;

}  // namespace

void Fortress::open() {
    auto& vars = record_.vars;
    if (vars[slot::PosY] < 0 || vars[slot::PosX] < 0) {
        vars[slot::PosX] = 0;
        vars[slot::PosY] = 0;
    }
    buildGrid();

    labelX_ = vars[slot::PosX];
    // An unknown floor leaves the design caption "Y = 0".
    labelY_ = isFloor(floorNo_) ? vars[slot::PosY] - floorTop(floorNo_) : 0;
    labelFloor_ = floorNo_;
    redraw();
    openedAt_ = hero();
    openedFloor_ = floorNo_;
    openedVars_ = vars;
}

bool Fortress::unsaved() const {
    return heroCol_ != openedAt_.col || heroRow_ != openedAt_.row || floorNo_ != openedFloor_ ||
           record_.vars != openedVars_;
}

void Fortress::buildGrid() {
    mapGrid_.build();
    auto& vars = record_.vars;
    vars[slot::Stage] = stage::InFortress;
    heroCol_ = std::int64_t(vars[slot::PosX]) + 2;
    heroRow_ = std::int64_t(vars[slot::PosY]) + 2;
    floorNo_ = vars[slot::Floor];
}

std::string Fortress::mapViewText() const { return dungeon::mapViewText(mapGrid_, hero()); }

std::string Fortress::xLabel() const { return "X = " + number(labelX_); }
std::string Fortress::yLabel() const { return "Y = " + number(labelY_); }
Text Fortress::floorLabel() const {
    return Text("fortress", KV_TEXT("fortress", "地下 %1 階"), {TextArg::number(labelFloor_)});
}

Neighbour Fortress::cellAt(std::int64_t dCol, std::int64_t dRow) const {
    const GridCell c{heroCol_ + dCol, heroRow_ + dRow};
    if (!MapGrid::inside(c)) return Neighbour::Outside;
    switch (mapGrid_.at(c)) {
    case FloorCell: return Neighbour::Floor;
    case Wall: return Neighbour::Wall;
    case Door: return Neighbour::Door;
    case LockedDoor: return Neighbour::LockedDoor;
    case Treasure: return Neighbour::Treasure;
    case Inscription: return Neighbour::Inscription;
    case Signboard: return Neighbour::Signboard;
    case StairsUp: return Neighbour::StairsUp;
    case StairsDown: return Neighbour::StairsDown;
    case BossSpot: return Neighbour::Boss;
    default: return Neighbour::Outside;
    }
}

Surroundings Fortress::surroundings() const {
    return {floorNo_,     shownX(heroCol_), shownY(heroRow_, floorNo_), cellAt(0, -1), cellAt(1, 0),
            cellAt(0, 1), cellAt(-1, 0)};
}

std::array<Neighbour, ViewCells> Fortress::view() const {
    std::array<Neighbour, ViewCells> cells{};
    for (std::size_t i = 0; i < cells.size(); ++i)
        cells[i] = cellAt(std::int64_t(i % ViewSide) - ViewSide / 2, std::int64_t(i / ViewSide) - ViewSide / 2);
    return cells;
}

FortressState Fortress::state() const {
    if (battleButton_) return FortressState::BattlePending;
    if (bossButton_) return FortressState::BossWaiting;
    return FortressState::Exploring;
}

void Fortress::clearMessages() {
    for (Text& l : lines_) l = {};
}

void Fortress::showLabelsAt(GridCell c) {
    labelX_ = shownX(c.col);
    labelY_ = shownY(c.row, floorNo_);
    labelFloor_ = floorNo_;
}

GridCell Fortress::stepBack(GridCell c) const {
    for (const Arrow& a : Arrows)
        if (a.key == lastDirection_) return {c.col - a.dCol, c.row - a.dRow};
    return c;  // no arrow pressed yet
}

void Fortress::guardPosition() {
    // Only a damaged file puts the hero left of or above the first inside
    // cell of his floor; he goes to X 0 or Y 0 of that floor.
    if (!isFloor(floorNo_)) return;
    if (heroCol_ < 2) {
        heroCol_ = 2;
        record_.vars[slot::PosX] = 0;
    }
    if (heroRow_ < floorTop(floorNo_) + 2) {
        heroRow_ = floorTop(floorNo_) + 2;
        record_.vars[slot::PosY] = clampToSlot(floorTop(floorNo_));
    }
}

void Fortress::press(std::optional<Direction> arrow, const Dice& dice, Host& host) {
    exit_.reset();
    redraw();
    clearMessages();
    guardPosition();

    GridCell target = hero();
    for (const Arrow& a : Arrows) {
        if (!arrow || a.key != *arrow) continue;
        target = {heroCol_ + a.dCol, heroRow_ + a.dRow};
        lastDirection_ = a.key;
    }
    // Any other key: the hint, then the press acts on the hero's own cell.
    if (!arrow) host.inform(text::KeyHint);

    showLabelsAt(target);

    if (!MapGrid::inside(target)) {
        placeHero({2, 2});
        redraw();
        return;
    }

    const int code = mapGrid_.at(target);
    switch (code) {
    case FloorCell:
        placeHero(target);
        redraw();
        rollEncounter(dice);
        return;
    case Wall:
        showLabelsAt(stepBack(target));
        rollEncounter(dice);
        return;
    case Door:
        mapGrid_.set(target, FloorCell);
        placeHero(target);
        redraw();
        lines_[0] = text::DoorOpened;
        rollDoorEncounter(dice);
        return;
    case LockedDoor: lockedDoor(target, dice); return;
    case StairsUp: stairsUp(target, host); return;
    case StairsDown: stairsDown(target, host); return;
    default:  // treasure, inscription, signboard, boss spot
        placeHero(target);
        redraw();
        if (runCellEvent(code, floorNo_, heroCol_, record_, lines_).callsBoss) bossButton_ = true;
        return;
    }
}

void Fortress::lockedDoor(GridCell target, const Dice& dice) {
    placeHero(target);
    redraw();
    bool opens;
    if (floorNo_ == 3) opens = record_.vars[slot::BossFloor3Beaten] == flag::BossFloor3Beaten;
    else if (floorNo_ == 5) opens = record_.vars[slot::FortressKey] == flag::FortressKey;
    else return;  // no lock acts here: he simply stands on the door

    if (!opens) {
        lines_[0] = text::DoorLocked;
        placeHero(stepBack(hero()));
        showLabelsAt(hero());
        redraw();
        return;
    }
    mapGrid_.set(target, FloorCell);
    redraw();
    if (floorNo_ == 3) {
        lines_[0] = text::DoorOpened;
    } else {
        // The lock is seen first, then the key turns.
        lines_[0] = text::DoorLocked;
        lines_[1] = text::KeyOpensDoor;
    }
    rollDoorEncounter(dice);
}

void Fortress::stairsUp(GridCell target, Host& host) {
    // The save comes before the question, with the position read at the
    // opening: the recommended save before the town.
    host.save();
    placeHero(target);
    redraw();
    if (!host.ask(text::AskClimb)) return;
    heroRow_ -= FloorSize;
    floorNo_ -= 1;
    labelFloor_ = floorNo_;
    redraw();
    if (floorNo_ != 0) return;

    // Out of the fortress: the town's entry point is stored, and the screen
    // saves and leaves for the town once this press is over.
    floorNo_ = 1;
    auto& vars = record_.vars;
    vars[slot::Floor] = 1;
    vars[slot::PosX] = 0;
    vars[slot::PosY] = 0;
    exit_ = Exit{Place::Town};
    leftStairs_ = target;
}

void Fortress::stay() {
    if (exit_ && exit_->to == Place::Battle && battleFromBoss_) bossButton_ = true;
    if (leftStairs_) {
        // The record did not reach the disk: he stays on the stairs.
        placeHero(*leftStairs_);
        labelFloor_ = floorNo_;
        redraw();
    }
    exit_.reset();
    leftStairs_.reset();
    battleFromBoss_ = false;
}

void Fortress::stairsDown(GridCell target, Host& host) {
    placeHero(target);
    redraw();
    if (!host.ask(text::AskDescend)) return;
    heroRow_ += FloorSize;
    floorNo_ += 1;
    labelFloor_ = floorNo_;
    redraw();
}

void Fortress::announce(int line) {
    lines_[std::size_t(line)] = text::MonsterMet;
    lockScreen();
    battleButton_ = true;
}

void Fortress::rollEncounter(const Dice& dice) {
    encounterRoll_ = dice.die(EncounterSides);
    if (encounterRoll_ == 1) announce(0);
}

void Fortress::rollDoorEncounter(const Dice& dice) {
    // The door's line is already in the first line.
    encounterRoll_ = dice.die(DoorEncounterSides);
    if (encounterRoll_ == 1) announce(1);
}

void Fortress::leaveFor(Place to) {
    auto& vars = record_.vars;
    vars[slot::Stage] = stage::InFortress;
    vars[slot::Floor] = clampToSlot(floorNo_);
    vars[slot::PosX] = clampToSlot(heroCol_ - 2);
    vars[slot::PosY] = clampToSlot(heroRow_ - 2);
    exit_ = Exit{to};
    leftStairs_.reset();
    battleFromBoss_ = false;
}

void Fortress::startBossBattle() {
    clearMessages();
    bossButton_ = false;
    leaveFor(Place::Battle);
    battleFromBoss_ = true;
}

}  // namespace dungeon
