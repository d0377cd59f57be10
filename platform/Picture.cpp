#include "platform/Picture.h"

#include "platform/Pictures.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

namespace {
const QString kMime = QStringLiteral("application/x-korvalis-picture");
}

Picture::Picture(QWidget* parent) : QWidget(parent) {}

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

void Picture::clearArtwork() {
    art_.clear();
    copiedFrom_ = QString();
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
    const QSize natural = Pictures::naturalSize(art_);
    return natural.isEmpty() ? QSize(48, 48) : natural;
}

QPixmap Picture::pixmapForSize() {
    const qreal ratio = devicePixelRatioF();
    const bool disabled = !isEnabled();
    if (cacheSize_ == size() && cacheRatio_ == ratio && cacheDisabled_ == disabled) return cache_;
    cache_ = Pictures::render(art_, size(), ratio);
    if (disabled) {  // the greyed look of a picture that does not react
        QImage img = cache_.toImage().convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < img.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
            for (int x = 0; x < img.width(); ++x) {
                const int g = qGray(line[x]);
                line[x] = qRgba(g, g, g, qAlpha(line[x]) / 2);
            }
        }
        cache_ = QPixmap::fromImage(img);
        cache_.setDevicePixelRatio(ratio);
    }
    cacheSize_ = size();
    cacheRatio_ = ratio;
    cacheDisabled_ = disabled;
    return cache_;
}

void Picture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (!art_.isEmpty()) p.drawPixmap(0, 0, pixmapForSize());
    if (framed_) {
        p.setPen(QPen(QColor(0x8a, 0x94, 0x9a), 1));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void Picture::changeEvent(QEvent* e) {
    if (e->type() == QEvent::EnabledChange) update();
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
    mime->setData(kMime, objectName().toUtf8());
    drag->setMimeData(mime);
    drag->setPixmap(Pictures::render(art_, size(), devicePixelRatioF()));
    drag->setHotSpot(pressPos_);
    drag->exec(Qt::CopyAction);
}

void Picture::mouseReleaseEvent(QMouseEvent* e) {
    const bool wasPressed = pressed_;
    pressed_ = false;
    if (wasPressed && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit clicked();
}

void Picture::dragEnterEvent(QDragEnterEvent* e) {
    if (dropTarget_ && e->mimeData()->hasFormat(kMime) && qobject_cast<Picture*>(e->source()))
        e->acceptProposedAction();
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
