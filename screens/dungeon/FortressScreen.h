#pragma once
// ブリンダル: the fortress. The text map, the hero's coordinates, the message
// box, the two battle buttons and the status and save-and-quit pictures.
// The rules live in dungeon::Fortress; this class wires them to widgets.
#include "screens/dungeon/Fortress.h"
#include "shell/Screen.h"

#include <memory>

namespace Ui {
class FortressScreen;
}

class FortressScreen : public Screen, private Host {
    Q_OBJECT
public:
    explicit FortressScreen(Navigator& nav);
    ~FortressScreen() override;

    bool opening() override;
    bool holdsUnsavedProgress() const override { return fortress_.unsaved(); }

protected:
    // Every key pressed on the screen reaches the map, whatever holds the
    // focus: no button takes the arrows.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void keyPressed(std::optional<Direction> arrow);
    // Enter or Space on the button that holds the focus; false when none does.
    bool pressFocusedButton(bool repeated);
    // Copies what the rules show onto the widgets.
    void showFortress();
    // The ways out by a button: stage, floor and position into the record,
    // then the save and the hand-over (or the end).
    void saveAndLeave(Place to);
    // After a command: leaves when the rules name a place, else shows them.
    void followFortress();
    // Tells screen readers the new message lines and the hero's surroundings.
    void tellNews();

    // Host
    void inform(const Text& text) override;
    bool ask(const Text& text) override;
    bool save() override;

    std::unique_ptr<Ui::FortressScreen> ui;
    dungeon::Fortress fortress_;
    bool left_ = false;  // handed over: the window waits to be deleted
};
