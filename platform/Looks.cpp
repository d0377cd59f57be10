#include "platform/Looks.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QToolTip>
#include <QVariant>
#include <QWidget>

#include <optional>

namespace {

// "#rrggbb" or "rgba(r, g, b, a)"; invalid for anything else.
QColor colour(const QString& text) {
    const QString t = text.trimmed();
    if (!t.startsWith(QLatin1String("rgba(")) || !t.endsWith(u')')) return QColor::fromString(t);
    const QStringList parts = t.sliced(5, t.size() - 6).split(u',');
    if (parts.size() != 4) return {};
    int v[4] = {};
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        v[i] = parts[i].trimmed().toInt(&ok);
        if (!ok || v[i] < 0 || v[i] > 255) return {};
    }
    return {v[0], v[1], v[2], v[3]};
}

QStringList words(const QWidget* w, const char* property) {
    return w->property(property).toString().split(u' ', Qt::SkipEmptyParts);
}

struct Frame {
    int width = 0;
    QColor colour;
    int radius = 0;
};

// Background and border as the designs give them: the background fills the
// frame's outline, the border lies inside the widget's edge.
void paintPanel(QPainter& p, const QRect& r, const QColor& paper, const Frame& frame) {
    if (frame.radius <= 0) {
        if (paper.isValid()) p.fillRect(r, paper);
        if (frame.width > 0) {
            const int w = frame.width;
            p.fillRect(QRect(r.left(), r.top(), r.width(), w), frame.colour);
            p.fillRect(QRect(r.left(), r.bottom() - w + 1, r.width(), w), frame.colour);
            p.fillRect(QRect(r.left(), r.top() + w, w, r.height() - 2 * w), frame.colour);
            p.fillRect(QRect(r.right() - w + 1, r.top() + w, w, r.height() - 2 * w), frame.colour);
        }
        return;
    }
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF outer = QRectF(r);
    if (frame.width == 1) {
        // A hairline: a pen along the middle of the edge's pixels.
        p.setPen(frame.colour);
        p.setBrush(paper.isValid() ? QBrush(paper) : QBrush());
        const qreal radius = frame.radius - 0.5;
        p.drawRoundedRect(outer.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
        p.restore();
        return;
    }
    if (paper.isValid()) {
        QPainterPath fill;
        fill.addRoundedRect(outer, frame.radius, frame.radius);
        p.fillPath(fill, paper);
    }
    if (frame.width > 0) {
        // A broader border: the ring between the outline and the same
        // outline drawn inside it.
        QPainterPath ring;
        ring.addRoundedRect(outer, frame.radius, frame.radius);
        const qreal inner = std::max<qreal>(0, frame.radius - frame.width);
        ring.addRoundedRect(outer.adjusted(frame.width, frame.width, -frame.width, -frame.width), inner, inner);
        ring.setFillRule(Qt::OddEvenFill);
        p.fillPath(ring, frame.colour);
    }
    p.restore();
}

Frame frameOf(const QStringList& w, int first = 0) {
    Frame f;
    f.width = w.value(first).toInt();
    f.colour = colour(w.value(first + 1));
    f.radius = w.value(first + 2).toInt();
    return f;
}

// A widget whose design gives it a background or a frame.
class Panel final : public QObject {
public:
    Panel(QWidget* w, QColor paper, Frame frame) : QObject(w), paper_(paper), frame_(frame) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint) {
            auto* w = static_cast<QWidget*>(o);
            QPainter p(w);
            paintPanel(p, w->rect(), paper_, frame_);
        }
        return false;
    }

private:
    QColor paper_;
    Frame frame_;
};

// The faces a screen gives its push buttons.
struct Face {
    // Every button flat (empty ink: only a focused one, the rest as the
    // desktop draws them).
    QColor ink;
    QColor paper;
    Frame frame;
    QMargins padding;
    QColor hover;
    QColor pressed;
    Frame focus;
    QColor focusPaper;
    QColor disabledInk;
    QColor disabledPaper;
    QColor disabledFrame;
};

class ButtonFace final : public QObject {
public:
    ButtonFace(QObject* owner, Face face) : QObject(owner), face_(face) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::Paint) return false;
        auto* b = static_cast<QPushButton*>(o);
        const bool flat = face_.ink.isValid();
        if (!flat && !b->hasFocus()) return false;
        QColor paper = flat ? face_.paper : face_.focusPaper;
        Frame frame = flat ? face_.frame : face_.focus;
        QColor ink = flat ? face_.ink : b->palette().color(QPalette::ButtonText);
        if (flat) {
            if (!b->isEnabled()) {
                ink = face_.disabledInk;
                paper = face_.disabledPaper;
                frame.colour = face_.disabledFrame;
            } else {
                if (b->isDown()) paper = face_.pressed;
                else if (b->underMouse()) paper = face_.hover;
                if (b->hasFocus()) {
                    frame.width = face_.focus.width;
                    frame.colour = face_.focus.colour;
                }
            }
        }
        QPainter p(b);
        paintPanel(p, b->rect(), paper, frame);
        QStyleOptionButton option;
        option.initFrom(b);
        option.text = b->text();
        option.icon = b->icon();
        option.iconSize = b->iconSize();
        option.rect = b->rect().marginsRemoved(QMargins(frame.width, frame.width, frame.width, frame.width) +
                                               (flat ? face_.padding : QMargins()));
        option.palette.setColor(QPalette::ButtonText, ink);
        b->style()->drawControl(QStyle::CE_PushButtonLabel, &option, &p, b);
        // Reached by keys: the desktop's focus frame over the face.
        if (b->hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(b);
            focus.rect = option.rect;
            b->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, b);
        }
        return true;
    }

private:
    Face face_;
};

QMargins paddingOf(const QStringList& w) {
    if (w.size() == 1) return {w[0].toInt(), w[0].toInt(), w[0].toInt(), w[0].toInt()};
    if (w.size() == 2) return {w[1].toInt(), w[0].toInt(), w[1].toInt(), w[0].toInt()};
    if (w.size() == 4) return {w[3].toInt(), w[0].toInt(), w[1].toInt(), w[2].toInt()};
    return {};
}

void dressOne(QWidget* w) {
    // Most widgets have no looks of their own.
    if (w->dynamicPropertyNames().isEmpty()) return;
    const QString ink = w->property("ink").toString();
    const QString inkDisabled = w->property("inkDisabled").toString();
    if (!ink.isEmpty() || !inkDisabled.isEmpty()) {
        QPalette palette = w->palette();
        if (!ink.isEmpty()) palette.setColor(QPalette::WindowText, colour(ink));
        if (!inkDisabled.isEmpty()) palette.setColor(QPalette::Disabled, QPalette::WindowText, colour(inkDisabled));
        w->setPalette(palette);
    }
    const QColor paper = colour(w->property("paper").toString());
    const Frame frame = frameOf(words(w, "frame"));
    const QMargins padding = paddingOf(words(w, "padding"));
    if (paper.isValid() || frame.width > 0) w->installEventFilter(new Panel(w, paper, frame));
    if (frame.width > 0 || !padding.isNull())
        w->setContentsMargins(padding + QMargins(frame.width, frame.width, frame.width, frame.width));
    if (frame.width > 0) {
        // The frame is the design's, drawn above, in place of a QFrame's own.
        if (auto* f = qobject_cast<QFrame*>(w)) f->setFrameShape(QFrame::NoFrame);
        // A framed label keeps its text half an x from the frame, as Qt
        // indents the text of a label with a frame of its own.
        if (auto* label = qobject_cast<QLabel*>(w); label && label->indent() < 0)
            label->setIndent(label->fontMetrics().horizontalAdvance(u'x') / 2 - label->margin());
    }
}

// The face `holder` gives push buttons, if it gives one.
std::optional<Face> faceGivenBy(const QWidget* holder) {
    const QStringList focus = words(holder, "buttonFocus");
    const QStringList face = words(holder, "buttonFace");
    if (focus.isEmpty() && face.isEmpty()) return std::nullopt;
    Face f;
    if (!face.isEmpty()) {
        f.ink = colour(face.value(0));
        f.paper = colour(face.value(1));
        f.frame = frameOf(face, 2);
        f.padding = paddingOf({face.value(5), face.value(6)});
        f.hover = colour(holder->property("buttonHover").toString());
        f.pressed = colour(holder->property("buttonPressed").toString());
        f.focus = frameOf(words(holder, "buttonFocusFrame"));
        const QStringList disabled = words(holder, "buttonDisabled");
        f.disabledInk = colour(disabled.value(0));
        f.disabledPaper = colour(disabled.value(1));
        f.disabledFrame = colour(disabled.value(2));
    } else {
        f.focus = frameOf(focus);
        f.focusPaper = colour(focus.value(3));
    }
    return f;
}

void wear(QPushButton* b, ButtonFace* painter, const Face& f) {
    b->installEventFilter(painter);
    // Repainted as the pointer comes and goes.
    if (f.hover.isValid()) b->setAttribute(Qt::WA_Hover);
}

// A screen's face for all its push buttons (and the boxes opened over it);
// a button that gives its own face keeps it, for itself alone.
void dressButtons(QWidget* root) {
    const std::optional<Face> shared = faceGivenBy(root);
    ButtonFace* painter = nullptr;
    if (shared) {
        painter = new ButtonFace(root, *shared);
        painter->setObjectName(QStringLiteral("looks-buttons"));
    }
    for (QPushButton* b : root->findChildren<QPushButton*>()) {
        if (const std::optional<Face> own = faceGivenBy(b)) wear(b, new ButtonFace(b, *own), *own);
        else if (painter) wear(b, painter, *shared);
    }
}

// A screen's tips in the colours its design gives them, the others' in the
// desktop's: the tip's palette is chosen as each tip is asked for.
class ToolTips final : public QObject {
public:
    explicit ToolTips(QObject* owner) : QObject(owner), plain_(QToolTip::palette()) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::ToolTip || !o->isWidgetType()) return false;
        QPalette palette = plain_;
        for (auto* w = static_cast<QWidget*>(o); w; w = w->isWindow() ? nullptr : w->parentWidget()) {
            const QStringList tip = words(w, "toolTips");
            if (tip.size() != 2) continue;
            palette.setColor(QPalette::ToolTipText, colour(tip[0]));
            palette.setColor(QPalette::ToolTipBase, colour(tip[1]));
            break;
        }
        QToolTip::setPalette(palette);
        return false;
    }

private:
    QPalette plain_;
};

}  // namespace

namespace looks {

void dress(QWidget* root) {
    static const bool tips = [] {
        qApp->installEventFilter(new ToolTips(qApp));
        return true;
    }();
    (void)tips;
    dressOne(root);
    for (QWidget* w : root->findChildren<QWidget*>()) dressOne(w);
    dressButtons(root);
}

void dressBox(QWidget* box, QWidget* over) {
    for (QWidget* w = over; w; w = w->parentWidget()) {
        auto* painter = w->findChild<ButtonFace*>(QStringLiteral("looks-buttons"), Qt::FindDirectChildrenOnly);
        if (!painter) continue;
        for (QPushButton* b : box->findChildren<QPushButton*>()) {
            b->installEventFilter(painter);
            b->setAttribute(Qt::WA_Hover);
        }
        return;
    }
}

}  // namespace looks
