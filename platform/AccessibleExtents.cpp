#include "platform/AccessibleExtents.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace {

// The desktop's pixels per unit of the window that shows `w`, and the
// origin of its screen, about which Qt scales.
struct Scale {
    qreal factor = 1;
    QPoint origin;
};

Scale scaleOf(QObject* object) {
    if (!object || !object->isWidgetType()) return {};
    const QWidget* top = static_cast<QWidget*>(object)->window();
    const QWindow* window = top ? top->windowHandle() : nullptr;
    if (!window) return {};
    const QScreen* screen = window->screen();
    return {window->devicePixelRatio(), screen ? screen->geometry().topLeft() : QPoint()};
}

QRect toDesktop(const QRect& r, const Scale& s) {
    if (s.factor == 1 || !r.isValid()) return r;
    const QPointF topLeft = QPointF(s.origin) + QPointF(r.topLeft() - s.origin) * s.factor;
    return QRectF(topLeft, QSizeF(r.size()) * s.factor).toAlignedRect();
}

QPoint fromDesktop(QPoint p, const Scale& s) {
    if (s.factor == 1) return p;
    return s.origin + (QPointF(p - s.origin) / s.factor).toPoint();
}

// The accessible object Qt made for a widget, with its extents in the
// desktop's pixels; everything else is the object's own. It owns the
// object it stands for, which the accessibility cache no longer hands out.
class InDesktopPixels final : public QAccessibleInterface {
public:
    InDesktopPixels(QAccessibleInterface* inner, QAccessible::Id innerId) : inner_(inner), innerId_(innerId) {}
    ~InDesktopPixels() override { QAccessible::deleteAccessibleInterface(innerId_); }

    bool isValid() const override { return inner_->isValid(); }
    QObject* object() const override { return inner_->object(); }
    QWindow* window() const override { return inner_->window(); }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override {
        return inner_->relations(match);
    }
    QAccessibleInterface* focusChild() const override { return inner_->focusChild(); }
    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint p = fromDesktop(QPoint(x, y), scaleOf(object()));
        return inner_->childAt(p.x(), p.y());
    }
    QAccessibleInterface* parent() const override { return inner_->parent(); }
    QAccessibleInterface* child(int index) const override { return inner_->child(index); }
    int childCount() const override { return inner_->childCount(); }
    int indexOfChild(const QAccessibleInterface* child) const override { return inner_->indexOfChild(child); }
    QString text(QAccessible::Text t) const override { return inner_->text(t); }
    void setText(QAccessible::Text t, const QString& text) override { inner_->setText(t, text); }
    QRect rect() const override { return toDesktop(inner_->rect(), scaleOf(object())); }
    QAccessible::Role role() const override { return inner_->role(); }
    QAccessible::State state() const override { return inner_->state(); }
    QColor foregroundColor() const override { return inner_->foregroundColor(); }
    QColor backgroundColor() const override { return inner_->backgroundColor(); }
    void* interface_cast(QAccessible::InterfaceType type) override { return inner_->interface_cast(type); }

private:
    QAccessibleInterface* inner_;
    QAccessible::Id innerId_;
};

bool g_making = false;  // the wrapped object is being made

QAccessibleInterface* inDesktopPixels(const QString&, QObject* object) {
    if (g_making || !object || !object->isWidgetType()) return nullptr;
    // Made by the factories below this one, and taken out of the cache's
    // hands: the cache keeps the wrapper for the widget.
    g_making = true;
    QAccessibleInterface* inner = QAccessible::queryAccessibleInterface(object);
    g_making = false;
    if (!inner) return nullptr;
    return new InDesktopPixels(inner, QAccessible::uniqueId(inner));
}

}  // namespace

namespace accessibility {

void reportDesktopPixels() {
    static bool installed = false;
    if (installed || QGuiApplication::platformName() != QLatin1String("xcb")) return;
    installed = true;
    QAccessible::installFactory(inDesktopPixels);
}

}  // namespace accessibility
