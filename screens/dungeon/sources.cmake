# The fortress ブリンダル: floors, map view, movement and events (rules), and its screen.
list(APPEND KORVALIS_RULES_SOURCES
  screens/dungeon/FloorMap.cpp
  screens/dungeon/MapView.cpp
  screens/dungeon/MapEvents.cpp
  screens/dungeon/Fortress.cpp
)
list(APPEND KORVALIS_SCREEN_SOURCES
  screens/dungeon/MapFont.cpp
  screens/dungeon/MapLabel.cpp
)
list(APPEND KORVALIS_SCREEN_SOURCES
  screens/dungeon/FortressScreen.cpp screens/dungeon/FortressScreen.ui
)
