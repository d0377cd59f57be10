#pragma once
// A picture widget: shows one artwork of the game, stretched to the widget,
// serves as a button (clicked), as a drag source and as a drop target.
// A picture that acts as a button is a control to the keyboard and to screen
// readers: Tab reaches it, Enter and Space press it as a click does, the
// focused one wears a frame while the keyboard is in use, and assistive
// tools see a push button named by its accessible name, its hint read as
// the description.
#include <QPixmap>
#include <QWidget>

class Picture : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString art READ art WRITE setArt)
    Q_PROPERTY(bool framed READ framed WRITE setFramed)
    Q_PROPERTY(bool draggable READ draggable WRITE setDraggable)
    Q_PROPERTY(bool dropTarget READ dropTarget WRITE setDropTarget)
    Q_PROPERTY(bool button READ isButton WRITE setButton)

public:
    explicit Picture(QWidget* parent = nullptr);

    // The artwork in the picture table that this widget shows ("" none).
    QString art() const { return art_; }
    void setArt(const QString& art);

    // Which picture the widget shows, as players and scripts tell them
    // apart: the widget's own name for its design artwork, the name of the
    // widget it was copied from for copied artwork, "" for none.
    QString shownPicture() const;
    // Shows the artwork that `other` shows.
    void copyArtworkFrom(const Picture& other);

    bool framed() const { return framed_; }
    void setFramed(bool on);
    bool draggable() const { return draggable_; }
    void setDraggable(bool on) { draggable_ = on; }
    bool dropTarget() const { return dropTarget_; }
    void setDropTarget(bool on);

    // Acts on a click: takes the focus by Tab (a mouse click leaves the
    // focus where it is) and answers Enter and Space.
    bool isButton() const { return button_; }
    void setButton(bool on);
    // What a click does, from the keyboard or an assistive tool: nothing
    // while the picture is disabled.
    void click();
    // Whether the focus frame shows: the picture holds the focus and the
    // last thing the player used was the keyboard.
    bool showsFocusFrame() const;
    // Whether the player is using the keyboard: the last key press came
    // after the last mouse press. Focus moves that would show to the mouse
    // (a push button's focused look) wait for it.
    static bool keyboardInUse();
    // Makes pictures known to assistive tools as buttons or graphics (done
    // by the first picture made, or earlier by whoever needs the order of
    // the accessibility factories).
    static void installAccessibility();

    // An icon picked up to be placed somewhere: assistive tools read it as
    // checked (the screen draws its own mark around it).
    bool pickedUp() const { return pickedUp_; }
    void setPickedUp(bool on);

    // What a drop of `source` on this picture does; a drop on screen and a
    // scripted drag both arrive here.
    void receiveDrop(Picture* source);

    QSize sizeHint() const override;

signals:
    void clicked();
    void dropped(Picture* source);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void dragEnterEvent(QDragEnterEvent*) override;
    void dropEvent(QDropEvent*) override;
    void changeEvent(QEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void focusInEvent(QFocusEvent*) override;
    void focusOutEvent(QFocusEvent*) override;

private:
    QPixmap pixmapForSize();

    QString art_;
    QString copiedFrom_;  // the widget whose artwork was copied; null for design artwork
    bool framed_ = false;
    bool draggable_ = false;
    bool dropTarget_ = false;
    bool button_ = false;
    bool pickedUp_ = false;
    bool pressed_ = false;
    QPoint pressPos_;
    QPixmap cache_;
    QSize cacheSize_;
    qreal cacheRatio_ = 0;
    bool cacheDisabled_ = false;
};
