#pragma once
// Shows the weapon's name in a word-wrapping label. A name too long for one
// line breaks between its words (in Japanese the words of the tables, the
// grade in parentheses one of them), never inside one.
#include <QString>

class QLabel;

void showWeaponName(QLabel* label, const QString& name);
