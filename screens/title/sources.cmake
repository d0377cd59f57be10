# The title: the continue's rules, and the screen.
list(APPEND KORVALIS_RULES_SOURCES screens/title/TitleRules.cpp)
list(APPEND KORVALIS_SCREEN_SOURCES screens/title/TitleScreen.cpp screens/title/TitleScreen.ui)
