/*
 * Converts between Qt keys and the game's numeric key codes in both directions. The Named table
 * covers keys whose codes follow no pattern. Digits and capital letters keep Qt's values, which
 * match their ASCII characters, and F1 to F24 are offsets from 112: F5 gives 112 + 4 = 116. Enter
 * and Backtab map to codes in one direction only, so qtKeyOf(13) gives Return.
 */
#include "platform/Keys.h"

namespace {
struct Pair {
    int code;
    Qt::Key key;
};
constexpr Pair Named[] = {
    {8, Qt::Key_Backspace},     {9, Qt::Key_Tab},       {13, Qt::Key_Return},
    {16, Qt::Key_Shift},        {17, Qt::Key_Control},  {18, Qt::Key_Alt},
    {27, Qt::Key_Escape},       {32, Qt::Key_Space},    {33, Qt::Key_PageUp},
    {34, Qt::Key_PageDown},     {35, Qt::Key_End},      {36, Qt::Key_Home},
    {keys::Left, Qt::Key_Left}, {keys::Up, Qt::Key_Up}, {keys::Right, Qt::Key_Right},
    {keys::Down, Qt::Key_Down}, {45, Qt::Key_Insert},   {46, Qt::Key_Delete},
};
}  // namespace

namespace keys {

int codeOf(int qtKey) {
    for (const Pair& p : Named)
        if (p.key == qtKey) return p.code;
    if (qtKey == Qt::Key_Enter) return 13;
    if (qtKey == Qt::Key_Backtab) return 9;  // Shift+Tab: the Tab key
    if ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)) return qtKey;
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return 112 + (qtKey - Qt::Key_F1);
    return 0;
}

Qt::Key qtKeyOf(int code) {
    for (const Pair& p : Named)
        if (p.code == code) return p.key;
    if ((code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z')) return static_cast<Qt::Key>(code);
    // Codes 112 to 135 cover F1 to F24.
    if (code >= 112 && code < 112 + 24) return static_cast<Qt::Key>(Qt::Key_F1 + (code - 112));
    return Qt::Key_unknown;
}

}  // namespace keys
