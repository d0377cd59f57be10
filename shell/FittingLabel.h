#pragma once
// A one-line label that never cuts its text off without a mark: text wider
// than the label is drawn in a smaller face (down to `smallestPointSize`)
// and, if it still does not fit, ends in "…". text() stays the whole text.
#include <QLabel>

class FittingLabel : public QLabel {
    Q_OBJECT
    Q_PROPERTY(int smallestPointSize READ smallestPointSize WRITE setSmallestPointSize)
public:
    explicit FittingLabel(QWidget* parent = nullptr);

    // 0 (the default): the face keeps its size and long text is elided.
    int smallestPointSize() const { return smallest_; }
    void setSmallestPointSize(int points) { smallest_ = points; }

    // What the label draws, and in which face.
    struct Shown {
        QString text;
        QFont font;
    };
    Shown shown() const;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    int smallest_ = 0;
};
