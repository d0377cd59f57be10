#include "screens/battle/BattleScreen.h"

#include "platform/Picture.h"
#include "rules/Potions.h"
#include "rules/Roster.h"
#include "rules/WeaponName.h"
#include "screens/battle/Skills.h"
#include "shell/CharacterPanel.h"
#include "shell/KeyActions.h"
#include "shell/Texts.h"
#include "shell/WeaponLabel.h"
#include "ui_BattleScreen.h"

#include <QKeyEvent>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace {

// The buttons of the common "次へ" place, front first (the later a button
// lies in the design, the nearer the front), with the phase that shows
// each. ボタンスキル発動 is shown by the drops and スキル攻撃 while a skill
// waits; 戦闘終了ボタン stays behind 戦闘終了ボタン2 in the summary.
struct Advance {
    QPushButton* Ui::BattleScreen::*button;
    std::optional<battle::Phase> shownIn;
};
using battle::Phase;
const Advance Advances[] = {
    {&Ui::BattleScreen::終了, Phase::Dead},
    {&Ui::BattleScreen::ボタンスキル発動, std::nullopt},
    {&Ui::BattleScreen::アイテム終了, Phase::ItemEmpty},
    {&Ui::BattleScreen::説得終了, Phase::Captured},
    {&Ui::BattleScreen::逃げ成功, Phase::Escaped},
    {&Ui::BattleScreen::戦闘終了ボタン2, Phase::VictorySummary},
    {&Ui::BattleScreen::戦闘終了ボタン, Phase::VictoryPending},
    {&Ui::BattleScreen::戦闘終了ボタン, Phase::VictorySummary},
    {&Ui::BattleScreen::防御終了, Phase::TurnEnd},
    {&Ui::BattleScreen::防御へ, Phase::MonsterTurn},
    {&Ui::BattleScreen::全体攻撃, Phase::AllAttack},
    {&Ui::BattleScreen::スキル攻撃, std::nullopt},
};

// The hidden pictures of the design that hold each kind's artwork, by kind
// 1..23; two are spelled apart from the name the player sees.
const std::array<const char*, roster::KindCount> Holders = {
    "大ネズミ",       "空飛ぶ蛙",       "空飛ぶ魚",     "壺に隠れたタコ", "甲羅に覆われた魚", "湧き出た亡者",
    "水とかげ",       "魔水に咲く花",   "取り憑く霊魂", "ペンギンちゃん", "吹き上がる亡者",   "魔水に生まれた悪霊",
    "寄生蛇",         "殺戮ダコ",       "リザードマン", "魔水に棲む鮫",   "魔水の岩の精",     "魔水の精",
    "シーサーペント", "ブルードラゴン", "大蛇",         "ペンギンさん",   "魔水の王",
};
// A monster as screen readers name it: by its place on screen, so that two
// of a kind are told apart.
QString byPlace(int place, const std::string& name) {
    const QString n = texts::name("monster", name);
    switch (place) {
    case 1: return BattleScreen::tr("左の%1").arg(n);
    case 2: return BattleScreen::tr("中央の%1").arg(n);
    default: return BattleScreen::tr("右の%1").arg(n);
    }
}
}  // namespace

QString BattleScreen::holderOf(int kind) {
    if (kind < 1 || kind > roster::KindCount) return {};
    return QString::fromUtf8(Holders[size_t(kind - 1)]);
}

int BattleScreen::dropCodeOf(const QString& picture) const {
    for (std::size_t i = 0; i < dragIcons_.size(); ++i)
        if (dragIcons_[i]->objectName() == picture) return int(i) + 1;
    return 0;
}

BattleScreen::BattleScreen(Navigator& nav)
    : Screen(nav, ScreenId::Battle), ui(std::make_unique<Ui::BattleScreen>()), battle_(model<battle::Battle>()) {
    ui->setupUi(this);
    finishDesign();
    // The screen holds the focus until the player tabs to an icon: Enter and
    // Space press the "次へ" place, 1, 2 and 3 choose.
    holdFocusOnOpening();
    ui->持ち上げ枠->setAttribute(Qt::WA_TransparentForMouseEvents);

    dragIcons_ = {ui->剣, ui->盾, ui->パンチ, ui->キック, ui->フェイント, ui->火, ui->水, ui->風, ui->土};
    commandIcons_ = {ui->剣, ui->盾, ui->パンチ,   ui->キック, ui->フェイント, ui->火,     ui->水,
                     ui->風, ui->土, ui->普通攻撃, ui->ためる, ui->アイテム,   ui->逃げる, ui->説得};
    monsterPictures_ = {ui->モンスター画像1, ui->モンスター画像2, ui->モンスター画像3};
    slots_ = {ui->Image1, ui->Image2, ui->Image3};
    targetButtons_ = {ui->ボタン1, ui->ボタン2, ui->ボタン3};
    persuadeButtons_ = {ui->ボタン説得1, ui->ボタン説得2, ui->ボタン説得3};
    potionIcons_ = {ui->薬A, ui->薬B, ui->薬C, ui->魔法薬A, ui->魔法薬B, ui->魔法薬C};
    potionCounts_ = {ui->薬Aラベル,     ui->薬Bラベル,     ui->薬Cラベル,
                     ui->魔法薬Aラベル, ui->魔法薬Bラベル, ui->魔法薬Cラベル};
    potionNames_ = {ui->薬A名前, ui->薬B名前, ui->薬C名前, ui->魔法薬A名前, ui->魔法薬B名前, ui->魔法薬C名前};

    for (Picture* icon : dragIcons_) connect(icon, &Picture::clicked, this, [this, icon] { pickUp(icon); });
    for (int i = 0; i < 3; ++i) {
        const int slot = i + 1;
        connect(slots_[i], &Picture::dropped, this, [this, slot](Picture* source) { dropOnSlot(slot, source); });
        connect(slots_[i], &Picture::clicked, this, [this, slot] {
            if (held_) dropOnSlot(slot, held_);
        });
        connect(targetButtons_[i], &QPushButton::clicked, this, [this, slot] {
            battle_.attackOne(slot, dice());
            showBattle();
        });
        connect(persuadeButtons_[i], &QPushButton::clicked, this, [this, slot] {
            battle_.persuade(slot, dice());
            showBattle();
        });
    }
    // Most controls run one command of the battle and show what it says.
    using battle::Battle;
    const auto command = [this](void (Battle::*c)()) {
        return [this, c] {
            (battle_.*c)();
            followBattle();
        };
    };
    const auto rolled = [this](void (Battle::*c)(const Dice&)) {
        return [this, c] {
            (battle_.*c)(dice());
            showBattle();
        };
    };
    connect(ui->普通攻撃, &Picture::clicked, this, command(&Battle::plainAttack));
    connect(ui->ためる, &Picture::clicked, this, rolled(&Battle::charge));
    connect(ui->アイテム, &Picture::clicked, this, command(&Battle::openItems));
    connect(ui->逃げる, &Picture::clicked, this, rolled(&Battle::escape));
    connect(ui->説得, &Picture::clicked, this, command(&Battle::persuadeChoice));
    connect(ui->ボタンキャンセル, &QPushButton::clicked, this, command(&Battle::cancelChoice));
    connect(ui->スキル攻撃, &QPushButton::clicked, this, command(&Battle::skillAttack));
    connect(ui->全体攻撃, &QPushButton::clicked, this, rolled(&Battle::attackAll));
    connect(ui->防御へ, &QPushButton::clicked, this, rolled(&Battle::monsterTurn));
    connect(ui->防御終了, &QPushButton::clicked, this, &BattleScreen::turnEnd);
    connect(ui->戦闘終了ボタン, &QPushButton::clicked, this, [this] {
        battle_.victory(dice(), *this);
        followBattle();
    });
    connect(ui->戦闘終了ボタン2, &QPushButton::clicked, this, command(&Battle::leaveBattle));
    connect(ui->逃げ成功, &QPushButton::clicked, this, command(&Battle::leaveBattle));
    connect(ui->説得終了, &QPushButton::clicked, this, command(&Battle::afterCapture));
    connect(ui->アイテム終了, &QPushButton::clicked, this, command(&Battle::closeItems));
    connect(ui->アイテムキャンセル, &QPushButton::clicked, this, command(&Battle::closeItems));
    connect(ui->ボタンスキル発動, &QPushButton::clicked, this, command(&Battle::activateSkill));
    connect(ui->終了, &QPushButton::clicked, this, command(&Battle::leaveDefeated));
    for (int i = 0; i < 6; ++i)
        connect(potionIcons_[i], &Picture::clicked, this, [this, i] {
            battle_.usePotion(Potions[i], dice());
            showBattle();
        });
}

BattleScreen::~BattleScreen() = default;

bool BattleScreen::opening() {
    if (!loadRecord()) return false;
    battle_.open(dice());
    showWeaponName(ui->武器表示, texts::show(battle_.weaponName()));
    ui->キャラクターパネル->fill(record());
    told_ = battle_.heroNumbers();
    const battle::BattleState& st = battle_.state();
    for (int k = 1; k <= 3; ++k) {
        Picture* shown = monsterPictures_[k - 1];
        const battle::MonsterSlot& m = st.monster(k);
        if (!m.alive) continue;
        if (auto* holder = findChild<Picture*>(holderOf(m.kind))) shown->copyArtworkFrom(*holder);
        shown->setToolTip(texts::name("monster", m.name));
        shown->setAccessibleName(byPlace(k, m.name));
        shown->show();
    }
    ui->逃げる->setVisible(battle_.escapeOffered());
    showBattle();
    return true;
}

// ---- Widget work shared by the handlers ----------------------------------------

void BattleScreen::clearMessages() {
    for (QLabel* l : {ui->メッセージ1, ui->メッセージ2, ui->メッセージ3, ui->メッセージ4}) l->clear();
    for (int k = 1; k <= 3; ++k) {
        slots_[size_t(k - 1)]->copyArtworkFrom(*ui->Image4);
        slots_[size_t(k - 1)]->setAccessibleName(tr("スロット%1：空き").arg(k));
    }
    ui->ボタンスキル発動->hide();
}

void BattleScreen::disableCommands() {
    putDown();
    for (Picture* icon : commandIcons_) icon->setEnabled(false);
}

void BattleScreen::enableCommands() {
    for (Picture* icon : commandIcons_) icon->setEnabled(true);
}

void BattleScreen::hideDeadMonsters() {
    for (int k = 1; k <= 3; ++k)
        if (!battle_.state().monster(k).alive) monsterPictures_[k - 1]->hide();
}

// Shows what a command left: its message lines, then exactly the widgets of
// the phase it leads to.
void BattleScreen::showBattle() {
    const battle::Phase phase = battle_.phase();
    QWidget* focusedBefore = focusWidget();
    if (std::find(commandIcons_.begin(), commandIcons_.end(), focusedBefore) != commandIcons_.end())
        lastCommand_ = static_cast<Picture*>(focusedBefore);
    clearMessages();
    const std::array<QLabel*, 4> lines{ui->メッセージ1, ui->メッセージ2, ui->メッセージ3, ui->メッセージ4};
    for (int i = 0; i < 4; ++i) lines[i]->setText(texts::show(battle_.messages()[i]));
    ui->キャラクターパネル->refreshNumbers(battle_.heroNumbers());
    if (battle_.overbreakChanged()) ui->オーバーブレイク->setNum(battle_.state().overbreak);
    hideDeadMonsters();
    enterPhase(phase);
    settleFocus(focusedBefore, std::exchange(shown_, phase));
    tellNews();
}

void BattleScreen::tellNews() {
    QStringList news;
    for (const Text& line : battle_.messages())
        if (!line.empty()) news << texts::show(line);
    // HP and MP as the panel shows them, when they changed.
    const HeroNumbers now = battle_.heroNumbers();
    if (now.hp != told_.hp || now.maxHp != told_.maxHp) news << CharacterPanel::hpText(now.hp, now.maxHp);
    if (now.mp != told_.mp || now.maxMp != told_.maxMp) news << CharacterPanel::mpText(now.mp, now.maxMp);
    told_ = now;
    announce(news.join(QLatin1Char('\n')));
}

void BattleScreen::settleFocus(QWidget* before, battle::Phase from) {
    using battle::Phase;
    const Phase phase = battle_.phase();
    // Back at the prompt, the command the player chose by keyboard takes the
    // focus again: at once after a choice or the potion panel was closed,
    // where nothing was to be read; after a turn only at the next Tab or
    // arrow, so that an Enter meant for the last message issues no command.
    // A control that went away with the phase hands the focus to the screen
    // (Enter and Space then press "次へ"), not to whatever control follows it.
    resumeAt_ = nullptr;
    QWidget* now = focusWidget();
    const bool kept = now && now == before && now->isVisible() && now->isEnabled();
    const bool cancelled = from == Phase::TargetChoice || from == Phase::PersuadeChoice || from == Phase::ItemPanel ||
                           from == Phase::ItemEmpty || from == Phase::Prompt;
    if (lastCommand_ && lastCommand_->isEnabled() && lastCommand_->isVisible() && (!now || now == this || !kept)) {
        if (cancelled) {
            lastCommand_->setFocus(Qt::OtherFocusReason);
        } else {
            setFocus(Qt::OtherFocusReason);
            resumeAt_ = lastCommand_;
        }
        lastCommand_ = nullptr;
    } else if (now && !kept) {
        setFocus(Qt::OtherFocusReason);
    }
    // A choice or a panel that comes up takes the focus: the first monster
    // to choose, the first potion of the panel.
    const auto holds = [this](const auto& controls) {
        return std::find(controls.begin(), controls.end(), focusWidget()) != controls.end();
    };
    if (phase == Phase::TargetChoice || phase == Phase::PersuadeChoice) {
        const auto& row = phase == Phase::TargetChoice ? targetButtons_ : persuadeButtons_;
        const auto first = std::find_if(row.begin(), row.end(), [](QPushButton* b) { return !b->isHidden(); });
        if (!holds(row) && focusWidget() != ui->ボタンキャンセル && first != row.end()) moveFocusTo(*first);
    } else if (phase == Phase::ItemPanel && !holds(potionIcons_) && focusWidget() != ui->アイテムキャンセル) {
        moveFocusTo(potionIcons_[0]);
    }
}

bool BattleScreen::resumeFocus() {
    Picture* command = std::exchange(resumeAt_, nullptr);
    if (!command || focusWidget() != this || !command->isVisible() || !command->isEnabled()) return false;
    command->setFocus(Qt::TabFocusReason);
    return true;
}

bool BattleScreen::focusNextPrevChild(bool next) { return resumeFocus() || Screen::focusNextPrevChild(next); }

void BattleScreen::enterPhase(battle::Phase phase) {
    using battle::Phase;
    const battle::BattleState& st = battle_.state();
    for (const Advance& a : Advances) (ui.get()->*a.button)->hide();
    ui->ボタンキャンセル->hide();
    for (int i = 0; i < 3; ++i) {
        targetButtons_[i]->hide();
        persuadeButtons_[i]->hide();
    }
    setItemPanelVisible(phase == Phase::ItemPanel);
    ui->暗幕->setVisible(phase == Phase::Dead);
    ui->ゲームオーバー->setVisible(phase == Phase::Dead);

    switch (phase) {
    case Phase::TargetChoice:
    case Phase::PersuadeChoice: {
        auto& buttons = phase == Phase::TargetChoice ? targetButtons_ : persuadeButtons_;
        for (int k = 1; k <= 3; ++k) {
            if (!st.monster(k).alive) continue;
            buttons[k - 1]->setText(texts::name("monster", st.monster(k).name));
            buttons[k - 1]->setAccessibleName(byPlace(k, st.monster(k).name));
            buttons[k - 1]->show();
        }
        ui->ボタンキャンセル->show();
        // The choice keeps the focus among its monsters and キャンセル; the
        // drop slots behind it rest.
        std::vector<QWidget*> choice(buttons.begin(), buttons.end());
        choice.push_back(ui->ボタンキャンセル);
        keepFocusWithin(choice);
        break;
    }
    default: break;
    }
    for (const Advance& a : Advances)
        if (a.shownIn == phase) (ui.get()->*a.button)->show();
    // In front: the summary cannot be asked for twice.
    if (phase == Phase::VictorySummary) ui->戦闘終了ボタン2->raise();
    const battle::SkillButton skillButton = battle_.skillButton();
    ui->スキル攻撃->setVisible(skillButton != battle::SkillButton::Hidden);
    ui->スキル攻撃->setEnabled(skillButton != battle::SkillButton::Greyed);
    if (battle::commandsEnabled(phase)) enableCommands();
    else disableCommands();
    // Under the potion panel and while a monster is chosen, the drop slots
    // rest (they hold nothing meanwhile, so they look the same).
    const bool choosing = phase == Phase::ItemPanel || phase == Phase::TargetChoice || phase == Phase::PersuadeChoice;
    for (Picture* s : slots_) s->setEnabled(!choosing);
}

void BattleScreen::setItemPanelVisible(bool on) {
    ui->アイテムシェイプ->setVisible(on);
    ui->アイテムラベル->setVisible(on);
    for (size_t i = 0; i < potionIcons_.size(); ++i) {
        if (on) {
            potionCounts_[i]->setNum(battle_.potionCount(Potions[i]));
            // Screen readers hear each potion with how many are left.
            potionIcons_[i]->setAccessibleName(
                tr("%1、%2個").arg(potionIcons_[i]->toolTip()).arg(battle_.potionCount(Potions[i])));
        }
        potionIcons_[i]->setVisible(on);
        // Under each picture what it is: the name its hint gives.
        potionNames_[i]->setText(potionIcons_[i]->toolTip());
        potionNames_[i]->setVisible(on);
        potionCounts_[i]->setVisible(on);
    }
    ui->アイテムキャンセル->setVisible(on);
    // Over the screen the panel keeps the focus.
    std::vector<QWidget*> panel(potionIcons_.begin(), potionIcons_.end());
    panel.push_back(ui->アイテムキャンセル);
    keepFocusWithin(on ? panel : std::vector<QWidget*>{});
}

// ---- Handlers that save, hand over or drop ------------------------------------------

void BattleScreen::turnEnd() {
    battle_.endTurn(*this);
    showBattle();
}

void BattleScreen::followBattle() {
    if (const NextExit& exit = battle_.exit()) {
        if (leave(*exit)) return;
        battle_.stay();  // the save failed: the player stays; the button is still there
    }
    showBattle();
}

void BattleScreen::dropOnSlot(int slot, Picture* source) {
    Picture* target = slots_[size_t(slot - 1)];
    target->copyArtworkFrom(*source);
    target->setAccessibleName(tr("スロット%1：%2").arg(slot).arg(source->accessibleName()));
    // The icon is told by the picture it shows; a picture that is none of
    // the nine leaves the slot's code as it was.
    const int code = dropCodeOf(source->shownPicture());
    if (battle_.dropOn(slot, code)) ui->ボタンスキル発動->show();
}

void BattleScreen::placeByKey(int slot) {
    const bool complete = ui->ボタンスキル発動->isVisible();
    dropOnSlot(slot, held_);
    // The last of the three slots filled by keys: the skill is ready and
    // its button takes the focus, so that Enter sets it off.
    if (!complete && ui->ボタンスキル発動->isVisible()) {
        lastCommand_ = held_;  // back at the prompt, the focus returns to it
        putDown();
        ui->ボタンスキル発動->setFocus(Qt::OtherFocusReason);
    }
}

// ---- The boxes and the save --------------------------------------------------------

bool BattleScreen::save() { return saveRecord(); }

// ---- Click-to-place and keys ----------------------------------------------------------

void BattleScreen::pickUp(Picture* icon) {
    if (held_ == icon) {
        putDown();
        return;
    }
    putDown();
    held_ = icon;
    icon->setPickedUp(true);
    ui->持ち上げ枠->setGeometry(icon->geometry().adjusted(-4, -4, 4, 4));
    ui->持ち上げ枠->show();
    ui->持ち上げ枠->raise();
}

void BattleScreen::putDown() {
    if (held_) held_->setPickedUp(false);
    held_ = nullptr;
    ui->持ち上げ枠->hide();
}

QPushButton* BattleScreen::advanceButton() const {
    for (const Advance& a : Advances)
        if (QPushButton* b = ui.get()->*a.button; b->isVisible()) return b;
    return nullptr;
}

void BattleScreen::keyPressEvent(QKeyEvent* e) {
    const Action action = actionOfKey(e->key());
    switch (action.kind) {
    case Action::Kind::Confirm: {
        // A held key does not race through the messages unread.
        if (e->isAutoRepeat()) return;
        // Enter on a focused push button presses that one (Space never gets
        // here from one: the button takes it).
        auto* focused = qobject_cast<QPushButton*>(focusWidget());
        QPushButton* b = focused && focused->isVisible() && focused->isEnabled() ? focused : advanceButton();
        if (b) b->click();
        return;
    }
    case Action::Kind::Choose: {
        // The number of a drop slot for the icon picked up, else of a
        // monster to attack or persuade.
        if (e->isAutoRepeat()) return;
        const int slot = action.choice;
        if (held_) {
            placeByKey(slot);
            return;
        }
        for (const auto* row : {&targetButtons_, &persuadeButtons_}) {
            QPushButton* b = (*row)[size_t(slot - 1)];
            if (b->isVisible() && b->isEnabled()) {
                b->click();
                return;
            }
        }
        return;
    }
    case Action::Kind::Back:
        // Esc closes the potion panel and cancels the choice of a monster,
        // as their キャンセル does.
        for (QPushButton* cancel : {ui->アイテムキャンセル, ui->ボタンキャンセル})
            if (cancel->isVisible()) {
                if (!e->isAutoRepeat()) cancel->click();
                return;
            }
        putDown();
        return;
    case Action::Kind::Move:
        if (resumeFocus()) return;
        break;
    case Action::Kind::None: break;
    }
    Screen::keyPressEvent(e);
}
