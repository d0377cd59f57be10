#pragma once
// The hero's panel that the town, the fortress, the battle, the status and
// the item screens show: portrait, name, gender, level, HP and MP.
// Screen readers read it as one group named for the hero, with one text for
// each value (「ＨＰ：87／160」) in place of its heading, number, slash and
// maximum.
#include "rules/HeroNumbers.h"

#include <QWidget>

#include <memory>
#include <vector>

namespace Ui {
class CharacterPanel;
}

class CharacterPanel : public QWidget {
    Q_OBJECT
public:
    explicit CharacterPanel(QWidget* parent = nullptr);
    ~CharacterPanel() override;

    // Fills every widget of the panel from the record.
    void fill(const SaveData& record);
    // Rewrites the level, HP and MP numbers after they changed.
    void refreshNumbers(const HeroNumbers& numbers);
    void refreshNumbers(const SaveData& record) { refreshNumbers(HeroNumbers::of(record)); }

    // The texts a screen reader reads for the hero's HP and MP.
    static QString hpText(int hp, int maxHp);
    static QString mpText(int mp, int maxMp);
    // What assistive tools read of the panel, in the order shown.
    std::vector<QWidget*> readWidgets() const;

private:
    std::unique_ptr<Ui::CharacterPanel> ui;
};
