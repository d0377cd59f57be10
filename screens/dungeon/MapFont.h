#pragma once
// The face of the fortress map: the fixed-pitch Mincho the series was
// designed with ("ＭＳ 明朝", 30 points), as installed here. Every map
// symbol is one full-width cell in it, so the five columns line up.
#include <QFont>

QFont fortressMapFont();
