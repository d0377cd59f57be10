#pragma once
// Shows the weapon's name in a word-wrapping label. A name too long for one
// line breaks before its parenthesis, never inside it.
#include <QString>

class QLabel;

void showWeaponName(QLabel* label, const QString& name);
