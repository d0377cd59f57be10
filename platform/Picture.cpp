#include "platform/Picture.h"

#include "platform/Pictures.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QPointer>

namespace {
const QString Mime = QStringLiteral("application/x-korvalis-picture");

// Whether the player is using the keyboard: a key press turns it on, a
// mouse press off. The focus frame shows only meanwhile, so that mouse play
// looks as it always did.
class InputWatch : public QObject {
public:
    using QObject::QObject;
    bool keyboard = false;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        const bool key = e->type() == QEvent::KeyPress;
        const bool mouse = e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick;
        if ((key && !keyboard) || (mouse && keyboard)) {
            keyboard = key;
            if (auto* focused = qobject_cast<Picture*>(QApplication::focusWidget())) focused->update();
        }
        return QObject::eventFilter(watched, e);
    }
};

InputWatch* inputWatch() {
    static QPointer<InputWatch> watch;
    if (!watch && QCoreApplication::instance()) {
        watch = new InputWatch(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(watch);
    }
    return watch;
}

// What assistive tools see of a picture: a push button that can be pressed
// when it acts as one, a graphic otherwise; named by its accessible name
// (or its hint), described by its hint.
class PictureAccessible : public QAccessibleWidget {
public:
    explicit PictureAccessible(Picture* p) : QAccessibleWidget(p) {}

    QAccessible::Role role() const override {
        return picture()->isButton() ? QAccessible::Button : QAccessible::Graphic;
    }

    QString text(QAccessible::Text t) const override {
        const Picture* p = picture();
        QString name = p->accessibleName().isEmpty() ? p->toolTip() : p->accessibleName();
        if (t == QAccessible::Name) return name;
        if (t == QAccessible::Description) {
            if (!p->accessibleDescription().isEmpty()) return p->accessibleDescription();
            return p->toolTip() == name ? QString() : p->toolTip();
        }
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        // An icon that can be picked up reads as checked while it is.
        if (picture()->draggable()) {
            s.checkable = true;
            s.checked = picture()->pickedUp();
        }
        return s;
    }

    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (picture()->isButton()) names.prepend(pressAction());
        return names;
    }

    void doAction(const QString& action) override {
        if (action == pressAction()) picture()->click();
        else QAccessibleWidget::doAction(action);
    }

    QStringList keyBindingsForAction(const QString& action) const override {
        if (action == pressAction()) return {QStringLiteral("Enter"), QStringLiteral("Space")};
        return QAccessibleWidget::keyBindingsForAction(action);
    }

private:
    Picture* picture() const { return static_cast<Picture*>(widget()); }
};

QAccessibleInterface* accessibleFor(const QString& className, QObject* object) {
    if (className == QLatin1String("Picture") && object && object->isWidgetType())
        return new PictureAccessible(static_cast<Picture*>(object));
    return nullptr;
}
// The greyed look of a picture that does not react. The same artwork at the
// same size greys alike on every screen that shows it: made once, then
// taken from the cache.
QPixmap greyed(const QString& art, QSize size, qreal ratio) {
    const QString key = QStringLiteral("greyed:%1:%2x%3@%4")
                            .arg(pictures::pathOf(pictures::shown(art)))
                            .arg(size.width())
                            .arg(size.height())
                            .arg(ratio);
    QPixmap pix;
    if (QPixmapCache::find(key, &pix)) return pix;
    QImage img = pictures::render(art, size, ratio).toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0, w = img.width(); x < w; ++x) {
            const int g = qGray(line[x]);
            line[x] = qRgba(g, g, g, qAlpha(line[x]) / 2);
        }
    }
    pix = QPixmap::fromImage(std::move(img));
    pix.setDevicePixelRatio(ratio);
    QPixmapCache::insert(key, pix);
    return pix;
}

}  // namespace

void Picture::installAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(accessibleFor);
        return true;
    }();
    (void)installed;
}

Picture::Picture(QWidget* parent) : QWidget(parent) {
    installAccessibility();
    inputWatch();
}

void Picture::setButton(bool on) {
    button_ = on;
    // Tab reaches it; a click leaves the focus where it was, as it always has.
    setFocusPolicy(on ? Qt::TabFocus : Qt::NoFocus);
}

void Picture::setPickedUp(bool on) {
    if (pickedUp_ == on) return;
    pickedUp_ = on;
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

void Picture::click() {
    if (isEnabled()) emit clicked();
}

bool Picture::showsFocusFrame() const { return button_ && hasFocus() && keyboardInUse(); }

bool Picture::keyboardInUse() {
    const InputWatch* watch = inputWatch();
    return watch && watch->keyboard;
}

void Picture::setArt(const QString& art) {
    art_ = art;
    copiedFrom_ = QString();
    cacheSize_ = {};
    update();
}

void Picture::copyArtworkFrom(const Picture& other) {
    art_ = other.art_;
    copiedFrom_ = other.shownPicture();
    cacheSize_ = {};
    update();
}

QString Picture::shownPicture() const {
    if (art_.isEmpty()) return QString();
    return copiedFrom_.isNull() ? objectName() : copiedFrom_;
}

void Picture::setFramed(bool on) {
    framed_ = on;
    update();
}

void Picture::setDropTarget(bool on) {
    dropTarget_ = on;
    setAcceptDrops(on);
}

QSize Picture::sizeHint() const {
    const QSize natural = pictures::naturalSize(art_);
    return natural.isEmpty() ? QSize(48, 48) : natural;
}

QPixmap Picture::pixmapForSize() {
    const qreal ratio = devicePixelRatioF();
    const bool disabled = !isEnabled();
    if (cacheSize_ == size() && cacheRatio_ == ratio && cacheDisabled_ == disabled) return cache_;
    cache_ = disabled ? greyed(art_, size(), ratio) : pictures::render(art_, size(), ratio);
    cacheSize_ = size();
    cacheRatio_ = ratio;
    cacheDisabled_ = disabled;
    return cache_;
}

void Picture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (!art_.isEmpty()) p.drawPixmap(0, 0, pixmapForSize());
    if (framed_) {
        // Four strips inside the picture's edge: a line drawn on the edge
        // lies half outside it, and at a fractional scale that half can be
        // the whole line.
        const QColor frame(0x8a, 0x94, 0x9a);
        const qreal w = width(), h = height();
        for (const QRectF& edge :
             {QRectF(0, 0, w, 1), QRectF(0, h - 1, w, 1), QRectF(0, 0, 1, h), QRectF(w - 1, 0, 1, h)})
            p.fillRect(edge, frame);
    }
    if (showsFocusFrame()) {
        // The game's focus frame: a light rounded line on a dark one, so it
        // reads on bright artwork and dark alike; the gold frame stays the
        // mark of an icon picked up in battle.
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0x06, 0x0d, 0x14), 3));
        p.drawRoundedRect(r, 4, 4);
        p.setPen(QPen(QColor(0xe8, 0xe2, 0xd0), 1.5));
        p.drawRoundedRect(r, 4, 4);
    }
}

void Picture::keyPressEvent(QKeyEvent* e) {
    const int k = e->key();
    const bool press = k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Space;
    if (!button_ || !press || (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        QWidget::keyPressEvent(e);
        return;
    }
    // A held key presses once.
    if (!e->isAutoRepeat()) click();
}

void Picture::focusInEvent(QFocusEvent* e) {
    update();
    QWidget::focusInEvent(e);
}

void Picture::focusOutEvent(QFocusEvent* e) {
    update();
    QWidget::focusOutEvent(e);
}

void Picture::changeEvent(QEvent* e) {
    if (e->type() == QEvent::EnabledChange) update();
    if (e->type() == QEvent::LanguageChange) {
        // Lettered artwork has its own picture in each language.
        cacheSize_ = QSize();
        update();
    }
    QWidget::changeEvent(e);
}

void Picture::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    pressed_ = true;
    pressPos_ = e->position().toPoint();
}

void Picture::mouseMoveEvent(QMouseEvent* e) {
    if (!pressed_ || !draggable_) return;
    if ((e->position().toPoint() - pressPos_).manhattanLength() < QApplication::startDragDistance()) return;
    pressed_ = false;
    auto* drag = new QDrag(this);
    auto* mime = new QMimeData;
    mime->setData(Mime, objectName().toUtf8());
    drag->setMimeData(mime);
    drag->setPixmap(pictures::render(art_, size(), devicePixelRatioF()));
    drag->setHotSpot(pressPos_);
    drag->exec(Qt::CopyAction);
}

void Picture::mouseReleaseEvent(QMouseEvent* e) {
    const bool wasPressed = pressed_;
    pressed_ = false;
    if (wasPressed && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit clicked();
}

void Picture::dragEnterEvent(QDragEnterEvent* e) {
    if (dropTarget_ && e->mimeData()->hasFormat(Mime) && qobject_cast<Picture*>(e->source())) e->acceptProposedAction();
}

void Picture::dropEvent(QDropEvent* e) {
    auto* source = qobject_cast<Picture*>(e->source());
    if (!dropTarget_ || !source) return;
    e->acceptProposedAction();
    receiveDrop(source);
}

void Picture::receiveDrop(Picture* source) {
    if (!isEnabled()) return;
    emit dropped(source);
}
