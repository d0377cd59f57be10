#pragma once
#include "shell/ScreenId.h"

class Navigator;
class Screen;

// Builds the screen for an identifier.
Screen* createScreen(ScreenId id, Navigator& nav);
