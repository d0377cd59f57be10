#pragma once
// Shows the weapon's name in a word-wrapping label. A name too long for one
// line breaks before its parenthesis, never inside it.
#include <string>

class QLabel;

void showWeaponName(QLabel* label, const std::string& name);
