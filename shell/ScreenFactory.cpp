#include "shell/ScreenFactory.h"

#include "screens/story/CreditsScreen.h"
#include "screens/story/EndingScreen.h"
#include "screens/story/OpeningScreen.h"
#include "screens/story/VersionScreen.h"
#include "screens/title/TitleScreen.h"

#include "screens/town/TownScreen.h"

// character

// dungeon

// battle

#include "shell/PendingScreen.h"

Screen* createScreen(ScreenId id, Navigator& nav) {
    switch (id) {
    case ScreenId::Title: return new TitleScreen(nav);
    case ScreenId::Opening: return new OpeningScreen(nav);
    case ScreenId::Ending: return new EndingScreen(nav);
    case ScreenId::Credits: return new CreditsScreen(nav);
    case ScreenId::Version: return new VersionScreen(nav);

    case ScreenId::Town: return new TownScreen(nav);

    // character

    // dungeon

    // battle

    default: return new PendingScreen(nav, id);
    }
}
