#pragma once
// The hero's panel that the town, the fortress, the battle, the status and
// the item screens show: portrait, name, gender, level, HP and MP.
#include <QWidget>

#include <memory>

struct SaveData;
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
    void refreshNumbers(const SaveData& record);

private:
    std::unique_ptr<Ui::CharacterPanel> ui;
};
