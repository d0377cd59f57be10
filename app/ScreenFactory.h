#pragma once
// Makes each screen from its identifier: the one place that knows them all.
#include "shell/ScreenId.h"

class Navigator;
class Screen;

// Builds the screen for an identifier.
Screen* createScreen(ScreenId id, Navigator& nav);
