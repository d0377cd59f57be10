/*
 * Builds the widget for a screen identifier. Each finished screen is made over the navigator. Any
 * identifier without a case here, such as Town, Fortress and Help, gets a PendingScreen instead.
 */
#include "shell/ScreenFactory.h"

#include "screens/story/CreditsScreen.h"
#include "screens/story/EndingScreen.h"
#include "screens/story/OpeningScreen.h"
#include "screens/story/VersionScreen.h"
#include "screens/title/TitleScreen.h"

// town

#include "screens/character/ItemScreen.h"
#include "screens/character/SkillScreen.h"
#include "screens/character/SpiritScreen.h"
#include "screens/character/StatusScreen.h"

// dungeon

#include "screens/battle/BattleScreen.h"

#include "shell/PendingScreen.h"

Screen* createScreen(ScreenId id, Navigator& nav) {
    switch (id) {
    case ScreenId::Title: return new TitleScreen(nav);
    case ScreenId::Opening: return new OpeningScreen(nav);
    case ScreenId::Ending: return new EndingScreen(nav);
    case ScreenId::Credits: return new CreditsScreen(nav);
    case ScreenId::Version: return new VersionScreen(nav);

    // town

    case ScreenId::Status: return new StatusScreen(nav);
    case ScreenId::Items: return new ItemScreen(nav);
    case ScreenId::Skills: return new SkillScreen(nav);
    case ScreenId::Spirit: return new SpiritScreen(nav);

    // dungeon

    case ScreenId::Battle: return new BattleScreen(nav);

    // Town, Fortress and Help land here. Unlike the screens above, this one is also handed the
    // identifier it stands in for.
    default: return new PendingScreen(nav, id);
    }
}
