/*
 * Fills the help page's three labels from fixed tables of lines marked for translation: keys
 * grouped by screen, fortress map symbols and pad buttons. fill renders each table twice: as an
 * HTML table for the eye and as newline-joined text for the label's accessible name. The
 * constructor fills the tables once, and retranslate refills them, so both forms follow a language
 * change. The close button and the frame both leave to the screen below.
 */
#include "screens/story/HelpScreen.h"

#include "ui_HelpScreen.h"

#include <QCoreApplication>

namespace {
// Looks texts up under the "HelpScreen" context, the same one the QT_TRANSLATE_NOOP marks use, so
// the Japanese originals find their translations.
QString tr(const char* japanese) { return QCoreApplication::translate("HelpScreen", japanese); }

// One line of a table: the keys (or symbol) and what they do; a line
// without keys heads the screen its lines belong to.
struct Line {
    // nullptr makes the line a heading. In MapLines it holds a UTF-8 symbol that is shown
    // untranslated.
    const char* keys;
    const char* meaning;
};

// Each heading is followed by the lines of its screen; the table's order is the order shown.
const Line KeyLines[] = {
    {nullptr, QT_TRANSLATE_NOOP("HelpScreen", "どの画面でも")},
    {QT_TRANSLATE_NOOP("HelpScreen", "Tab／Shift+Tab"), QT_TRANSLATE_NOOP("HelpScreen", "次の／前のボタンへ")},
    {QT_TRANSLATE_NOOP("HelpScreen", "カーソルキー"), QT_TRANSLATE_NOOP("HelpScreen", "となりのボタンへ")},
    {QT_TRANSLATE_NOOP("HelpScreen", "Enter／Space"), QT_TRANSLATE_NOOP("HelpScreen", "枠のついたボタンを押す")},
    {QT_TRANSLATE_NOOP("HelpScreen", "Esc"),
     QT_TRANSLATE_NOOP("HelpScreen", "店や画面から出る・戻る、箱を閉じる（砦では何もしない）")},
    {QT_TRANSLATE_NOOP("HelpScreen", "F1"), QT_TRANSLATE_NOOP("HelpScreen", "このヘルプ")},
    {QT_TRANSLATE_NOOP("HelpScreen", "F11／Alt+Enter"), QT_TRANSLATE_NOOP("HelpScreen", "全画面表示にする・戻す")},
    {QT_TRANSLATE_NOOP("HelpScreen", "Ctrl+Q"),
     QT_TRANSLATE_NOOP("HelpScreen",
                       "ゲームを終わる（ウィンドウを閉じるのと同じ。保存していない進行があれば確かめます）")},
    {nullptr, QT_TRANSLATE_NOOP("HelpScreen", "タイトル")},
    {QT_TRANSLATE_NOOP("HelpScreen", "Ctrl+＋／Ctrl+－"), QT_TRANSLATE_NOOP("HelpScreen", "表示を一段大きく／小さく")},
    {QT_TRANSLATE_NOOP("HelpScreen", "Ctrl+0"), QT_TRANSLATE_NOOP("HelpScreen", "表示の大きさを自動に戻す")},
    {nullptr, QT_TRANSLATE_NOOP("HelpScreen", "砦")},
    {QT_TRANSLATE_NOOP("HelpScreen", "カーソルキー"),
     QT_TRANSLATE_NOOP("HelpScreen", "主人公が歩く（どのボタンに枠があっても）")},
    {QT_TRANSLATE_NOOP("HelpScreen", "Enter／Space"),
     QT_TRANSLATE_NOOP("HelpScreen", "モンスターが現れたら戦闘へ（枠のついたボタンを押す）")},
    {QT_TRANSLATE_NOOP("HelpScreen", "F2"),
     QT_TRANSLATE_NOOP("HelpScreen", "見えている地図（５×５）を言葉で読み上げる")},
    {QT_TRANSLATE_NOOP("HelpScreen", "ほかのキー"),
     QT_TRANSLATE_NOOP("HelpScreen", "「カーソルキーで移動します」と案内し、その場で一歩と数える")},
    {nullptr, QT_TRANSLATE_NOOP("HelpScreen", "戦闘")},
    {QT_TRANSLATE_NOOP("HelpScreen", "Enter／Space"),
     QT_TRANSLATE_NOOP("HelpScreen", "メッセージの下のボタン（次へ、スキル発動、終了）を押す")},
    {QT_TRANSLATE_NOOP("HelpScreen", "Enter（アイコンで）"), QT_TRANSLATE_NOOP("HelpScreen", "アイコンを持ち上げる")},
    {QT_TRANSLATE_NOOP("HelpScreen", "1・2・3"),
     QT_TRANSLATE_NOOP("HelpScreen", "持ち上げたアイコンをそのスロットへ置く、モンスターを選ぶ")},
    {QT_TRANSLATE_NOOP("HelpScreen", "Esc"),
     QT_TRANSLATE_NOOP("HelpScreen", "アイコンを置く、モンスター選びや道具をやめる")},
    {nullptr, QT_TRANSLATE_NOOP("HelpScreen", "町とステータス")},
    {QT_TRANSLATE_NOOP("HelpScreen", "Esc"),
     QT_TRANSLATE_NOOP("HelpScreen", "宿屋・道具屋・寺院を出る、前の画面へ戻る")},
};

// A pad's buttons, as SDL's game-controller layer places them, and the keys
// they stand for (platform/Gamepads).
const Line PadLines[] = {
    {QT_TRANSLATE_NOOP("HelpScreen", "十字ボタン・左スティック"),
     QT_TRANSLATE_NOOP("HelpScreen", "カーソルキーと同じ")},
    {QT_TRANSLATE_NOOP("HelpScreen", "Ａ（下のボタン）"),
     QT_TRANSLATE_NOOP("HelpScreen", "Enter と同じ（押す、アイコンを持ち上げる・置く）")},
    {QT_TRANSLATE_NOOP("HelpScreen", "Ｂ（右のボタン）"),
     QT_TRANSLATE_NOOP("HelpScreen", "Esc と同じ（戻る、アイコンを置く）")},
    {QT_TRANSLATE_NOOP("HelpScreen", "Ｌ／Ｒ（肩のボタン）"),
     QT_TRANSLATE_NOOP("HelpScreen", "Shift+Tab／Tab と同じ（前の／次のボタンへ）")},
    {QT_TRANSLATE_NOOP("HelpScreen", "START"), QT_TRANSLATE_NOOP("HelpScreen", "F1 と同じ（このヘルプ）")},
    {QT_TRANSLATE_NOOP("HelpScreen", "BACK を押したまま START"),
     QT_TRANSLATE_NOOP("HelpScreen", "F11 と同じ（全画面表示にする・戻す）")},
};

// The map's symbols, as the fortress draws them.
const Line MapLines[] = {
    {"■", QT_TRANSLATE_NOOP("HelpScreen", "壁")},
    {"□", QT_TRANSLATE_NOOP("HelpScreen", "扉（鍵の掛かった扉も同じ形）")},
    {"▲", QT_TRANSLATE_NOOP("HelpScreen", "上り階段（地下１階のものは町へ）")},
    {"▼", QT_TRANSLATE_NOOP("HelpScreen", "下り階段")},
    {"＄", QT_TRANSLATE_NOOP("HelpScreen", "宝箱")},
    {"？", QT_TRANSLATE_NOOP("HelpScreen", "碑文")},
    {"†", QT_TRANSLATE_NOOP("HelpScreen", "立て札")},
    {"☆", QT_TRANSLATE_NOOP("HelpScreen", "星の印（ボスの待つところ）")},
    {"♀", QT_TRANSLATE_NOOP("HelpScreen", "主人公")},
};

// One line of a table as a screen reader says it: the keys, then what they do.
const char* const SaidAs = QT_TRANSLATE_NOOP("HelpScreen", "%1：%2");

// A table as the label shows it, and the same lines as words for screen
// readers (no empty rows).
template <std::size_t N>
void fill(QLabel* label, const Line (&lines)[N], bool symbols) {
    // Every inserted string is HTML-escaped, so a symbol or translation containing < or & shows
    // literally.
    QString html = QStringLiteral("<table cellspacing=\"0\" cellpadding=\"1\">");
    QStringList words;
    for (const Line& line : lines) {
        const QString meaning = tr(line.meaning);
        // A heading spans both columns in bold with a 5px gap above, and is spoken alone.
        if (!line.keys) {
            html += QStringLiteral("<tr><td colspan=\"2\" style=\"padding-top:5px\"><b>%1</b></td></tr>")
                        .arg(meaning.toHtmlEscaped());
            words << meaning;
            continue;
        }
        // With symbols set, "■" stays as its bytes; otherwise a key name such as "Tab／Shift+Tab"
        // goes through tr.
        const QString keys = symbols ? QString::fromUtf8(line.keys) : tr(line.keys);
        // nobr keeps a combination like "Ctrl+＋／Ctrl+－" on one line.
        html += QStringLiteral("<tr><td style=\"padding-right:10px\"><nobr>%1</nobr></td><td>%2</td></tr>")
                    .arg(keys.toHtmlEscaped(), meaning.toHtmlEscaped());
        // Spoken as keys then meaning through SaidAs, e.g. "Esc：…" in the original language.
        words << tr(SaidAs).arg(keys, meaning);
    }
    label->setText(html + QStringLiteral("</table>"));
    // One spoken line per table row, headings included.
    label->setAccessibleName(words.join(u'\n'));
}
}  // namespace

HelpScreen::HelpScreen(Navigator& nav) : Screen(nav, ScreenId::Help), ui(std::make_unique<Ui::HelpScreen>()) {
    // setupUi must run before showTables, which writes into the labels it creates.
    ui->setupUi(this);
    finishDesign();
    // Over any screen, the screen below waits until the page is closed.
    setWindowModality(Qt::WindowModal);
    setEscapeButton(ui->閉じるボタン);
    showTables();
    connect(ui->閉じるボタン, &QPushButton::clicked, this, &HelpScreen::closePage);
}

HelpScreen::~HelpScreen() = default;

void HelpScreen::showTables() {
    fill(ui->キー操作表, KeyLines, false);
    fill(ui->地図表, MapLines, true);
    fill(ui->パッド表, PadLines, false);
}

// Place::Below returns to whichever screen the page was opened over.
void HelpScreen::closePage() { leave({Place::Below, false}); }

void HelpScreen::retranslate() {
    // showTables runs after retranslateUi so the rebuilt tables, in the new language, replace
    // whatever the form's retranslation sets.
    ui->retranslateUi(this);
    showTables();
}

// Closing the page with its frame is its 閉じる.
void HelpScreen::closedByFrame() { closePage(); }
