// A save file dropped on the title by a file manager comes in by its name as
// the file system has it: a name that is not UTF-8 (an old archive's
// Shift_JIS name) is found, read and brought in.
#include "TestApp.h"
#include "app/ScreenFactory.h"
#include "shell/Navigator.h"
#include "shell/Screen.h"
#include "state/SaveFile.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

TEST(TitleDrop, AFileWhoseNameIsNotUtf8IsBroughtIn) {
    ASSERT_TRUE(testApp());
    QTemporaryDir dir;
    const fs::path folder = QFile::encodeName(dir.path()).toStdString();
    fs::create_directories(folder / "save");
    // 勇者.kv in Shift_JIS: bytes that are no UTF-8.
    const fs::path dropped = folder / "\x97\x45\x8E\xD2.kv";
    fs::copy_file(fs::path(KORVALIS_SOURCE_DIR) / "tests/scripts/fixtures/hero.kv", dropped);

    Navigator nav((folder / "save").string(), createScreen);
    nav.open(ScreenId::Title);
    Screen* title = nav.front();
    ASSERT_TRUE(title);
    QMimeData mime;
    // As a file manager sends it: the bytes percent-encoded in the address.
    mime.setUrls({QUrl::fromEncoded("file://" + QByteArray::fromStdString(dropped.string()).toPercentEncoding("/"))});
    const QPoint centre = title->rect().center();
    QDragEnterEvent enter(centre, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(title, &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(centre), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(title, &drop);

    SaveData brought, original;
    std::optional<SaveFileError> error;
    ASSERT_TRUE(SaveFile((folder / "save" / "kv_data").string()).load(brought, error)) << "the hero did not come in";
    ASSERT_TRUE(SaveFile(dropped.string()).load(original, error));
    EXPECT_EQ(brought.vars, original.vars);
    EXPECT_EQ(brought.heroName.bytes(), original.heroName.bytes());
    if (Screen* s = nav.front()) nav.discard(s);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
