#include "TestApp.h"
#include "platform/Dialogs.h"
#include "platform/Looks.h"
#include "shell/Language.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>

#include <optional>

namespace {

// A screen dressed as the game's are: light text on a dark background.
void showDarkScreen(QWidget& screen) {
    screen.setProperty("paper", QStringLiteral("#0b1f33"));
    screen.setProperty("ink", QStringLiteral("#e8e2d0"));
    looks::dress(&screen);
    screen.resize(300, 200);
    screen.show();
}

}  // namespace

// The screens colour their labels light for their dark backgrounds; a box
// opened over one of them must still show its text readably on its own
// light background.
TEST(Dialogs, ABoxOverADarkScreenShowsReadableText) {
    testApp();
    QWidget screen;
    showDarkScreen(screen);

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
    language::install(Language::Japanese);  // Qt's own buttons follow the game's language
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
    EXPECT_EQ(text.family(), QStringLiteral("KorvalisPGothic"));
    EXPECT_EQ(text.pointSize(), 12);
}

// Every text of Qt's own file chooser (the one the game shows where the
// desktop has none) is in the game's face at the size of its messages, as
// the boxes' text is, also over a dark screen.
TEST(Dialogs, EveryTextOfTheChooserIsInTheGamesFace) {
    testApp();
    QWidget screen;
    showDarkScreen(screen);

    int texts = 0;
    QStringList others;  // widgets in another face or size
    QTimer::singleShot(0, [&] {
        auto* chooser = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!chooser) return;
        for (QWidget* w : chooser->findChildren<QWidget*>()) {
            if (!w->isVisible() ||
                !(qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
                  qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractItemView*>(w)))
                continue;
            ++texts;
            if (w->font().family() != QStringLiteral("KorvalisPGothic") || w->font().pointSize() != 12)
                others << QStringLiteral("%1 %2 %3pt")
                              .arg(QString::fromUtf8(w->metaObject()->className()), w->font().family())
                              .arg(w->font().pointSize());
        }
        chooser->reject();
    });
    EXPECT_EQ(Dialogs::current().openFile(&screen, QStringLiteral("保存データを選んでください"), QDir::tempPath()),
              std::nullopt);
    EXPECT_GE(texts, 8) << "no chooser, or not Qt's own";
    EXPECT_EQ(others.join(u'\n').toStdString(), "");
}
