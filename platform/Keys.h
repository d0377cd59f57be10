#pragma once
// Key codes as the game's rules know them (the platform's virtual-key
// numbers, platform/KeyCodes.h) and Qt's keys.
#include "platform/KeyCodes.h"

#include <Qt>

namespace keys {

// The code of a Qt key (0 for keys without one).
int codeOf(int qtKey);
// The Qt key for a code; codes without a Qt key map to Qt::Key_unknown.
Qt::Key qtKeyOf(int code);

}  // namespace keys
