#include "TestApp.h"
#include "platform/Dialogs.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

// The screens colour their labels light for their dark backgrounds; a box
// opened over one of them must still show its text readably on its own
// light background.
TEST(Dialogs, ABoxOverADarkScreenShowsReadableText) {
    testApp();
    QWidget screen;
    screen.setObjectName(QStringLiteral("screen"));
    screen.setStyleSheet(QStringLiteral("QWidget#screen { background-color: #0b1f33; } QLabel { color: #e8e2d0; }"));
    screen.resize(300, 200);
    screen.show();

    int contrast = -1;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        const QImage shot = box->grab().toImage();
        const int background = qGray(shot.pixel(2, 2));
        for (QLabel* label : box->findChildren<QLabel*>()) {
            if (label->text() != QStringLiteral("保存データが壊れています")) continue;
            const QRect area = QRect(label->mapTo(box, QPoint(0, 0)), label->size()) & shot.rect();
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x)
                    contrast = std::max(contrast, std::abs(qGray(shot.pixel(x, y)) - background));
        }
        box->accept();
    });
    Dialogs::current().ok(&screen, QStringLiteral("保存データが壊れています"));
    EXPECT_GT(contrast, 120) << "the text hardly stands out from the box (-1: no box or no label)";
}

// The boxes speak the game's language and use its face at the size of its
// messages: Qt's own buttons come translated, the text is not shrunk.
TEST(Dialogs, BoxesAreInJapaneseInTheGamesFace) {
    testApp();
    QStringList buttons;
    QFont text;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        for (QAbstractButton* b : box->buttons()) buttons << b->text().remove(u'&');
        for (QLabel* label : box->findChildren<QLabel*>())
            if (label->text() == QStringLiteral("階段を上りますか？")) text = label->font();
        box->reject();
    });
    Dialogs::current().yesNo(nullptr, QStringLiteral("階段を上りますか？"));
    buttons.sort();
    EXPECT_EQ(buttons.join(u' '),
              QStringLiteral("いいえ(N) はい(Y)"));  // with their keys, as Japanese boxes write them
    EXPECT_EQ(text.family(), QStringLiteral("IPAPGothic"));
    EXPECT_EQ(text.pointSize(), 12);
}
