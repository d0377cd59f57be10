/*
 * Turns a screen identifier into a new screen built on the given navigator; it is the one switch
 * that names every screen type, and main.cpp hands this function to each Navigator it builds.
 */
#include "app/ScreenFactory.h"

#include "screens/battle/BattleScreen.h"
#include "screens/character/ItemScreen.h"
#include "screens/character/SkillScreen.h"
#include "screens/character/SpiritScreen.h"
#include "screens/character/StatusScreen.h"
#include "screens/dungeon/FortressScreen.h"
#include "screens/story/CreditsScreen.h"
#include "screens/story/EndingScreen.h"
#include "screens/story/HelpScreen.h"
#include "screens/story/OpeningScreen.h"
#include "screens/story/VersionScreen.h"
#include "screens/title/TitleScreen.h"
#include "screens/town/TownScreen.h"

// Every call allocates a fresh screen with new and returns it to the caller. Nothing is cached, so
// two calls with one identifier give two distinct screens.
Screen* createScreen(ScreenId id, Navigator& nav) {
    switch (id) {
    case ScreenId::Title: return new TitleScreen(nav);
    case ScreenId::Opening: return new OpeningScreen(nav);
    case ScreenId::Town: return new TownScreen(nav);
    case ScreenId::Fortress: return new FortressScreen(nav);
    case ScreenId::Battle: return new BattleScreen(nav);
    case ScreenId::Status: return new StatusScreen(nav);
    case ScreenId::Items: return new ItemScreen(nav);
    case ScreenId::Skills: return new SkillScreen(nav);
    case ScreenId::Spirit: return new SpiritScreen(nav);
    case ScreenId::Ending: return new EndingScreen(nav);
    case ScreenId::Credits: return new CreditsScreen(nav);
    case ScreenId::Version: return new VersionScreen(nav);
    case ScreenId::Help: return new HelpScreen(nav);
    }
    return nullptr;  // not reached: every screen is listed above
}
