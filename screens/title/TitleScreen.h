#pragma once
// タイトル: continuing the saved hero, the refused new game, the credits, the version box, quitting
// and the game's language.
// A continue on a folder without kv_data offers to bring a hero in: a save
// file of scenario 2 chosen by the player, or the sample hero the game
// carries; a save file dropped on the title comes in the same way.
#include "shell/Screen.h"

#include <memory>
#include <string>

namespace Ui {
class TitleScreen;
}

class TitleScreen : public Screen {
    Q_OBJECT
public:
    explicit TitleScreen(Navigator& nav);
    ~TitleScreen() override;

    bool opening() override;
    void resumed() override;

protected:
    void retranslate() override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    void continueGame();
    void setButtonsEnabled(bool on);
    // The language button names the language it changes to, in its own words.
    void showLanguageChoice();
    // The help button names the help key of the device in hand.
    void nameHelpKey();

    // Bringing a hero in. Each tells the player what went wrong and returns
    // false; a hero that came in is continued at once.
    void offerAHero();
    bool readHero(const std::string& file, SaveData& hero);
    bool readSampleHero(SaveData& hero);
    void dropHero(const std::string& file);
    void bringIn(const SaveData& hero);

    std::unique_ptr<Ui::TitleScreen> ui;
};
