#pragma once
// 戦闘: one fight against one to three monsters. The rules live in
// battle::Battle beside this file; this class shows what it says and wires
// the clicks, drops and keys to it.
#include "screens/battle/BattleRules.h"
#include "shell/Screen.h"

#include <QString>

#include <array>
#include <memory>

class Picture;
class QLabel;
class QPushButton;

namespace Ui {
class BattleScreen;
}
class BattleScreen : public Screen, private Saver {
    Q_OBJECT
public:
    explicit BattleScreen(Navigator& nav);
    ~BattleScreen() override;

    bool opening() override;
    bool holdsUnsavedProgress() const override { return recordChanged(); }

    // The hidden picture of the design that holds kind `kind`'s artwork
    // (1..23 of roster::monsterKind); "" for any other number.
    static QString holderOf(int kind);
    // The drop code (battle::drop) of the icon a picture shows: its place
    // among the nine draggable icons, which stand in that order; 0 for none.
    int dropCodeOf(const QString& picture) const;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    // Back at the prompt after a turn, the first Tab or arrow gives the
    // focus to the command chosen last.
    bool focusNextPrevChild(bool next) override;

private:
    // Widget work shared by the handlers.
    void clearMessages();
    void disableCommands();
    void enableCommands();
    void hideDeadMonsters();
    // Shows what the last command left.
    void showBattle();
    void enterPhase(battle::Phase phase);
    void setItemPanelVisible(bool on);
    // After a command: leaves when the battle names a place, else shows it.
    void followBattle();

    // Handlers.
    void turnEnd();
    void dropOnSlot(int slot, Picture* source);
    // 1, 2 or 3 with an icon picked up: the same as a click on that slot.
    void placeByKey(int slot);
    // Where the keyboard focus goes once a command has been shown; `from`:
    // the phase shown before it.
    void settleFocus(QWidget* before, battle::Phase from);
    // The command chosen last takes the focus again, when one waits for it.
    bool resumeFocus();
    // Tells screen readers the new message lines and a change of HP or MP.
    void tellNews();

    // Click-to-place: a click on one of the nine icons picks it up, a click
    // on a drop slot places it.
    void pickUp(Picture* icon);
    void putDown();

    // The visible button of the common "次へ" place, front first.
    QPushButton* advanceButton() const;

    // Saver
    bool save() override;

    std::unique_ptr<Ui::BattleScreen> ui;
    battle::Battle battle_;
    std::array<Picture*, 9> dragIcons_{};
    std::array<Picture*, 14> commandIcons_{};
    std::array<Picture*, 3> monsterPictures_{};
    std::array<Picture*, 3> slots_{};
    std::array<QPushButton*, 3> targetButtons_{};
    std::array<QPushButton*, 3> persuadeButtons_{};
    std::array<Picture*, 6> potionIcons_{};  // in the order of Potions
    std::array<QLabel*, 6> potionCounts_{};
    std::array<QLabel*, 6> potionNames_{};
    Picture* held_ = nullptr;                      // the icon picked up by a click
    Picture* lastCommand_ = nullptr;               // the command icon last chosen by keyboard
    Picture* resumeAt_ = nullptr;                  // the command that takes the focus at the next Tab or arrow
    battle::Phase shown_ = battle::Phase::Prompt;  // the phase on screen
    // HP and MP as screen readers were last told them.
    HeroNumbers told_;  // the numbers screen readers were last told
};
