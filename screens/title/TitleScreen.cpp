#include "screens/title/TitleScreen.h"

#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Gamepads.h"
#include "screens/title/TitleRules.h"
#include "shell/Language.h"
#include "shell/Texts.h"
#include "state/EventFlags.h"
#include "state/HeroIntake.h"
#include "state/SaveFile.h"
#include "state/Slots.h"
#include "ui_TitleScreen.h"

#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QUrl>

namespace {
// Texts a box shows, marked for the translators here and put in the
// player's language with TitleScreen::tr where they are shown.
const char* const NewGameRefused =
    QT_TRANSLATE_NOOP("TitleScreen", "キャラクターの新規作成は、シナリオ１「星詠みの騎士」で作成してください。");
const char* const WrongStage = QT_TRANSLATE_NOOP(
    "TitleScreen", "保存データが一致しません！。シナリオ２のクリアデータを同一フォルダに移動してください。");
// The same refusal of a file chosen or dropped to bring a hero in, which
// no folder needs to hold.
const char* const NotAHeroToBringIn = QT_TRANSLATE_NOOP("TitleScreen",
                                                        "この保存データはシナリオ２のクリアデータではありません！シナリ"
                                                        "オ２を最後まで遊んだ保存データ（kv_data）を使ってください。");

// Bringing a hero into a folder without kv_data.
const char* const OfferAHero = QT_TRANSLATE_NOOP(
    "TitleScreen",
    "シナリオ２の保存データをこのフォルダに取り込むか、ゲームに付属のサンプルの主人公で始めることもできます。");
const char* const OfferChoices[] = {QT_TRANSLATE_NOOP("TitleScreen", "保存データを取り込む…"),
                                    QT_TRANSLATE_NOOP("TitleScreen", "サンプルの主人公で始める"),
                                    QT_TRANSLATE_NOOP("TitleScreen", "キャンセル")};
enum Offer { BringInAFile, TheSampleHero, Cancel };
const char* const ChooserCaption =
    QT_TRANSLATE_NOOP("TitleScreen", "シナリオ２の保存データ（kv_data）を選んでください");
// The sample hero, as scenario 2 would leave him, carried inside the program.
const QString SampleHero = QStringLiteral(":/sample/kv_data");
const char* const SampleHeroUnreadable = QT_TRANSLATE_NOOP("TitleScreen", "付属のサンプルの主人公を読み込めません。");
// The language button's description for screen readers.
const char* const SwitchesLanguage = QT_TRANSLATE_NOOP("TitleScreen", "ゲームの言語を%1に切り替えます");

QString heroOf(const SaveData& hero) {
    return TitleScreen::tr("「%1」（レベル%2）")
        .arg(QString::fromStdString(hero.heroName.text()))
        .arg(hero.vars[slot::Level]);
}

// A hero that could not be written into the folder. No progress of a game
// is lost there, so a failed write says so rather than the save's words.
QString notBroughtIn(const SaveFileError& error) {
    if (error.kind != SaveFileError::Kind::WriteFailed) return texts::show(error.text());
    return TitleScreen::tr(
               "主人公を保存データ「%1」に取り込めませんでした（%2）。"
               "ディスクの空きを作るか、フォルダを書き込めるようにしてから、もう一度お試しください。")
        .arg(QString::fromStdString(error.path), texts::show(systemErrorReason(error.errorNumber, true)));
}
}  // namespace

TitleScreen::TitleScreen(Navigator& nav) : Screen(nav, ScreenId::Title), ui(std::make_unique<Ui::TitleScreen>()) {
    ui->setupUi(this);
    finishDesign();
    // New heroes are made in scenario 1; a folder without one is offered
    // the same ways in as a continue.
    connect(ui->ボタンnewgame, &Picture::clicked, this, [this] {
        Dialogs::current().ok(this, tr(NewGameRefused));
        if (HeroIntake(savePath()).saveFileMissing()) offerAHero();
    });
    connect(ui->ボタンcontinue, &Picture::clicked, this, &TitleScreen::continueGame);
    connect(ui->ボタンstaff, &Picture::clicked, this, [this] { leave({Place::Credits, false}); });
    connect(ui->ボタンabout, &Picture::clicked, this, [this] {
        // The box opens over the title, whose buttons rest until it closes.
        setButtonsEnabled(false);
        leave({Place::Version, false});
    });
    connect(ui->ボタンexit, &Picture::clicked, this, [this] { leave({Place::Quit, false}); });
    // The title shows the new language at once (retranslate); a played game
    // remembers it.
    connect(ui->言語ボタン, &QPushButton::clicked, this, [] { language::choose(language::next(language::current())); });
    connect(ui->ヘルプボタン, &QPushButton::clicked, this, [this] { openHelp(); });
    connect(&pads::hand(), &pads::Hand::changed, this, &TitleScreen::nameHelpKey);
    showLanguageChoice();
    nameHelpKey();
    // A save file dropped from a file manager is brought in.
    setAcceptDrops(true);
}

TitleScreen::~TitleScreen() = default;

bool TitleScreen::opening() {
    // The player reads the title a while: the screens after it get ready.
    getOthersReady();
    return true;
}

void TitleScreen::resumed() {
    setButtonsEnabled(true);
    // Back from the version box: its button takes the focus again.
    moveFocusTo(ui->ボタンabout);
    getOthersReady();
}

void TitleScreen::setButtonsEnabled(bool on) {
    for (Picture* b : {ui->ボタンnewgame, ui->ボタンcontinue, ui->ボタンstaff, ui->ボタンabout, ui->ボタンexit})
        b->setEnabled(on);
    ui->言語ボタン->setEnabled(on);
    ui->ヘルプボタン->setEnabled(on);
}

void TitleScreen::retranslate() {
    ui->retranslateUi(this);
    showLanguageChoice();
    nameHelpKey();
}

void TitleScreen::nameHelpKey() {
    // The design's caption names F1; a pad's help is its Start button.
    if (pads::inHand()) ui->ヘルプボタン->setText(tr("ヘルプ（START）"));
    else ui->ヘルプボタン->setText(tr("ヘルプ（F1）"));
}

void TitleScreen::showLanguageChoice() {
    const Language offered = language::next(language::current());
    ui->言語ボタン->setText(language::ownName(offered));
    ui->言語ボタン->setAccessibleDescription(tr(SwitchesLanguage).arg(language::ownName(offered)));
}

void TitleScreen::continueGame() {
    if (HeroIntake(savePath()).saveFileMissing()) {
        offerAHero();
        return;
    }
    if (!loadRecord()) return;
    change(startContinue);
    // The record goes back to disk before the stage is looked at, so a
    // refused file has been rewritten too.
    if (!saveRecord()) return;
    const std::optional<Place> where = resumeAt(record().vars[slot::Stage]);
    if (!where) {
        Dialogs::current().ok(this, tr(WrongStage));
        return;
    }
    leave({*where, false});  // on disk already
}

// ---- Bringing a hero in ---------------------------------------------------
// The files are state/HeroIntake's; the title asks and shows.

void TitleScreen::offerAHero() {
    SaveFileError missing{};
    missing.kind = SaveFileError::Kind::Missing;
    missing.path = savePath();
    const QString text = texts::show(missing.text()) + QStringLiteral("\n\n") + tr(OfferAHero);
    SaveData hero;
    switch (Dialogs::current().choice(this, text, {tr(OfferChoices[0]), tr(OfferChoices[1]), tr(OfferChoices[2])},
                                      Cancel)) {
    case BringInAFile:
        if (const std::optional<QString> file = Dialogs::current().openFile(this, tr(ChooserCaption), QDir::homePath()))
            if (readHero(QFile::encodeName(*file).toStdString(), hero)) bringIn(hero);
        return;
    case TheSampleHero:
        if (readSampleHero(hero)) bringIn(hero);
        return;
    default: return;
    }
}

// The file through the game's own loader, and only of a stage this scenario
// continues; the file itself is only read.
bool TitleScreen::readHero(const std::string& file, SaveData& hero) {
    std::optional<SaveFileError> error;
    if (!HeroIntake::read(file, hero, error)) {
        Dialogs::current().ok(this, texts::show(error->text()));
        return false;
    }
    if (!resumeAt(hero.vars[slot::Stage])) {
        Dialogs::current().ok(this, tr(NotAHeroToBringIn));
        return false;
    }
    return true;
}

bool TitleScreen::readSampleHero(SaveData& hero) {
    QFile sample(SampleHero);
    std::optional<SaveFileError> error;
    if (!sample.open(QIODevice::ReadOnly) ||
        !parseRecord(sample.readAll().toStdString(), SampleHero.toStdString(), hero, error)) {
        Dialogs::current().ok(this, tr(SampleHeroUnreadable));
        return false;
    }
    return true;
}

// Into the empty folder as kv_data, never over a file that came meanwhile;
// then the continue goes on as always (its save, the stage's screen).
void TitleScreen::bringIn(const SaveData& hero) {
    std::optional<SaveFileError> error;
    if (!HeroIntake(savePath()).bringIn(hero, error)) {
        Dialogs::current().ok(this, notBroughtIn(*error));
        return;
    }
    note(QStringLiteral("bring in ") + QString::fromStdString(hero.heroName.text()));
    continueGame();
}

// `file` is the dropped file's name as the file system has it (its bytes).
void TitleScreen::dropHero(const std::string& file) {
    const HeroIntake intake(savePath());
    if (intake.isTheSaveFile(file)) {
        continueGame();
        return;
    }
    SaveData hero;
    if (!readHero(file, hero)) return;
    if (intake.saveFileMissing()) {
        bringIn(hero);
        return;
    }
    // The hero in the folder is kept beside the new one, under a name no
    // other file has.
    const QString shownPath = QString::fromStdString(visibleText(savePath()));
    const std::string kept = intake.keptName(wallclock::stamp());
    const QString keptShown = QString::fromStdString(kept);
    SaveData present;
    std::optional<SaveFileError> error;
    const QString question = SaveFile(savePath()).load(present, error)
                                 ? tr("保存データ「%1」の主人公%2を、%3と入れ替えますか？\n"
                                      "今の保存データは同じフォルダに「%4」として残します。")
                                       .arg(shownPath, heroOf(present), heroOf(hero), keptShown)
                                 : tr("保存データ「%1」（読み込めないファイル）を、%2と入れ替えますか？\n"
                                      "今の保存データは同じフォルダに「%3」として残します。")
                                       .arg(shownPath, heroOf(hero), keptShown);
    if (!Dialogs::current().yesNo(this, question)) return;

    if (!intake.replace(hero, kept, error)) {
        Dialogs::current().ok(this, notBroughtIn(*error));
        return;
    }
    note(QStringLiteral("kept ") + keptShown);
    note(QStringLiteral("bring in ") + QString::fromStdString(hero.heroName.text()));
    continueGame();
}

namespace {
// The one local file a drag carries, or nothing: its name as the file
// system's bytes, which need not be UTF-8 (the address keeps them
// percent-encoded).
std::optional<std::string> droppedFile(const QMimeData* mime) {
    if (!mime || !mime->hasUrls() || mime->urls().size() != 1 || !mime->urls().front().isLocalFile())
        return std::nullopt;
    return QByteArray::fromPercentEncoding(mime->urls().front().path(QUrl::FullyEncoded).toLatin1()).toStdString();
}
}  // namespace

void TitleScreen::dragEnterEvent(QDragEnterEvent* e) {
    // Not while the version box is over the title.
    if (ui->ボタンcontinue->isEnabled() && droppedFile(e->mimeData())) e->acceptProposedAction();
}

void TitleScreen::dropEvent(QDropEvent* e) {
    const std::optional<std::string> file = droppedFile(e->mimeData());
    if (!file || !ui->ボタンcontinue->isEnabled()) return;
    e->acceptProposedAction();
    dropHero(*file);
}
