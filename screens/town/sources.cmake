list(APPEND KORVALIS_RULES_SOURCES screens/town/TownRules.cpp)
