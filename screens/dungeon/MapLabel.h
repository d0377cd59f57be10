#pragma once
// The label that shows the fortress map: its caption is the map text (five
// lines of five full-width symbols), drawn in the map face on a grid of
// square cells, one symbol a cell, so the map is as tall as it is wide.
#include <QLabel>

class MapLabel : public QLabel {
    Q_OBJECT
public:
    explicit MapLabel(QWidget* parent = nullptr);

    // The side of one cell: the advance of a full-width symbol.
    int cell() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QStringList lines() const;
};
