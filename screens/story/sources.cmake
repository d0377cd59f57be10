# The story and information screens: the ending's rules, the four screens and the help page.
list(APPEND KORVALIS_RULES_SOURCES screens/story/EndingRules.cpp)
list(APPEND KORVALIS_SCREEN_SOURCES
  screens/story/OpeningScreen.cpp screens/story/OpeningScreen.ui
  screens/story/EndingScreen.cpp screens/story/EndingScreen.ui
  screens/story/CreditsScreen.cpp screens/story/CreditsScreen.ui
  screens/story/VersionScreen.cpp screens/story/VersionScreen.ui
  screens/story/HelpScreen.cpp screens/story/HelpScreen.ui
)
