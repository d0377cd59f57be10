#pragma once
// Shows the weapon's name in a word-wrapping label. A name too long for one
// line breaks between its words (the grade in parentheses is one of them),
// never inside one.
#include <string>

class QLabel;

void showWeaponName(QLabel* label, const std::string& name);
