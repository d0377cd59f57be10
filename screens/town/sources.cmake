list(APPEND KORVALIS_RULES_SOURCES screens/town/TownRules.cpp)
list(APPEND KORVALIS_SCREEN_SOURCES screens/town/TownScreen.cpp screens/town/TownScreen.ui)
