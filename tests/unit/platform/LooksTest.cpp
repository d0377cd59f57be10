#include "TestApp.h"
#include "platform/Looks.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include <functional>

namespace {

QRgb middleOf(QWidget& w) {
    const QImage shot = w.grab().toImage();
    return shot.pixel(shot.width() / 2, 2);
}

}  // namespace

// The battle's buttons change their face with their state; the pictures of
// the looks test meet only the plain and the focused one.
TEST(Looks, AFlatButtonShowsItsStates) {
    testApp();
    QWidget screen;
    screen.setProperty("buttonFace", QStringLiteral("#101c28 #e8e2d0 1 #8a949a 3 2 8"));
    screen.setProperty("buttonHover", QStringLiteral("#f4d27a"));
    screen.setProperty("buttonPressed", QStringLiteral("#c8b478"));
    screen.setProperty("buttonFocusFrame", QStringLiteral("2 #060d14"));
    screen.setProperty("buttonDisabled", QStringLiteral("#8a949a #3a4652 #4a5866"));
    auto* button = new QPushButton(QStringLiteral("次へ"), &screen);
    button->setGeometry(10, 10, 80, 24);
    looks::dress(&screen);
    screen.resize(100, 44);
    screen.show();

    struct State {
        const char* name;
        std::function<void()> set;
        QRgb paper;
    };
    const State states[] = {
        {"plain", [] {}, qRgb(0xe8, 0xe2, 0xd0)},
        {"under the pointer", [&] { button->setAttribute(Qt::WA_UnderMouse, true); }, qRgb(0xf4, 0xd2, 0x7a)},
        {"held down", [&] { button->setDown(true); }, qRgb(0xc8, 0xb4, 0x78)},
        {"disabled",
         [&] {
             button->setDown(false);
             button->setEnabled(false);
         },
         qRgb(0x3a, 0x46, 0x52)},
    };
    for (const State& s : states) {
        s.set();
        EXPECT_EQ(middleOf(*button), s.paper) << s.name;
    }
}

// A framed label: its background inside the frame, the frame along its
// edge, its text kept clear of both.
TEST(Looks, AFramedLabelKeepsItsTextInsideTheFrame) {
    testApp();
    QWidget screen;
    screen.setProperty("paper", QStringLiteral("#0b1f33"));
    screen.setProperty("ink", QStringLiteral("#e8e2d0"));
    auto* label = new QLabel(QStringLiteral("看板"), &screen);
    label->setProperty("paper", QStringLiteral("#10283f"));
    label->setProperty("frame", QStringLiteral("1 #8a949a"));
    label->setProperty("padding", QStringLiteral("2 8"));
    label->setGeometry(10, 10, 120, 30);
    looks::dress(&screen);
    screen.resize(140, 50);

    const QImage shot = screen.grab().toImage();
    EXPECT_EQ(shot.pixel(2, 2), qRgb(0x0b, 0x1f, 0x33));
    EXPECT_EQ(shot.pixel(10, 20), qRgb(0x8a, 0x94, 0x9a));
    EXPECT_EQ(shot.pixel(12, 20), qRgb(0x10, 0x28, 0x3f));
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(0xe8, 0xe2, 0xd0));
    // Border, padding and the half x a framed label keeps from its frame.
    EXPECT_EQ(label->contentsRect().left(), 9);
    EXPECT_GT(label->indent(), 0);
}

// A button may give its own face; it keeps it for itself, and a box opened
// over its screen does not take it (the box's buttons take only a face the
// screen gives all its buttons).
TEST(Looks, AButtonsOwnFaceStaysItsOwn) {
    testApp();
    QWidget screen;
    auto* own = new QPushButton(QStringLiteral("English"), &screen);
    own->setProperty("buttonFace", QStringLiteral("#f4d27a #102a44 1 #c8a040 4 2 8"));
    own->setGeometry(10, 10, 100, 26);
    auto* plain = new QPushButton(QStringLiteral("OK"), &screen);
    plain->setGeometry(10, 40, 100, 26);
    looks::dress(&screen);
    screen.resize(120, 80);
    screen.show();

    QWidget box;
    auto* boxButton = new QPushButton(QStringLiteral("OK"), &box);
    boxButton->setGeometry(0, 0, 100, 26);
    looks::dressBox(&box, &screen);
    box.resize(100, 26);

    EXPECT_EQ(middleOf(*own), qRgb(0x10, 0x2a, 0x44));
    EXPECT_NE(middleOf(*plain), qRgb(0x10, 0x2a, 0x44));
    EXPECT_EQ(middleOf(*boxButton), middleOf(*plain));
}
