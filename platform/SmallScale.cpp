#include "platform/SmallScale.h"

#include <QApplication>
#include <QEvent>
#include <QGraphicsEffect>
#include <QPaintEngine>
#include <QPainter>
#include <QPointer>
#include <QRegion>
#include <QWidget>

#include <cmath>

namespace {

// Draws a window's widgets through a painter scaled to its device pixels
// when Qt left the painter unscaled; otherwise as Qt draws them.
class ScaledDrawing final : public QGraphicsEffect {
public:
    explicit ScaledDrawing(QWidget* window) : QGraphicsEffect(window), window_(window) {}

protected:
    void draw(QPainter* painter) override {
        const qreal ratio = painter->device()->devicePixelRatio();
        const qreal drawn = painter->deviceTransform().m11();
        if (!window_ || ratio >= 1 || std::abs(drawn - ratio) < 1e-3 || painter->deviceTransform().isRotating()) {
            drawSource(painter);
            return;
        }
        // The part to repaint, given in device pixels, in the window's own
        // (a pixel's margin for the rounding); all of it when none is given.
        QRegion part;
        if (const QPaintEngine* engine = painter->paintEngine())
            for (const QRect& r : engine->systemClip())
                part += QRectF(r.x() / ratio, r.y() / ratio, r.width() / ratio, r.height() / ratio)
                            .toAlignedRect()
                            .adjusted(-1, -1, 1, 1);
        painter->save();
        painter->scale(ratio / drawn, ratio / drawn);
        // Painted with this painter, the window and every widget in it draw
        // through its scale. (The window's own painting, reached again from
        // here, draws directly rather than through this effect.)
        window_->render(painter, QPoint(), part.isEmpty() ? QRegion(window_->rect()) : part & window_->rect(),
                        QWidget::DrawWindowBackground | QWidget::DrawChildren);
        painter->restore();
    }

private:
    QPointer<QWidget> window_;
};

// Gives each window that shows below one device pixel per logical one the
// scaled drawing, before its first paint.
class Watch final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Show && watched->isWidgetType()) {
            auto* w = static_cast<QWidget*>(watched);
            if (w->isWindow() && !w->graphicsEffect() && w->devicePixelRatioF() < 1)
                w->setGraphicsEffect(new ScaledDrawing(w));
        }
        return QObject::eventFilter(watched, e);
    }
};

}  // namespace

namespace smallScale {

void drawWindowsWhole(QApplication& app) { app.installEventFilter(new Watch(&app)); }

}  // namespace smallScale
