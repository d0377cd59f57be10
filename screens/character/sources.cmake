# The character screens: status sheet, weapon names, items, skills, spirit.
list(APPEND KORVALIS_RULES_SOURCES
  screens/character/StatusRules.cpp
  screens/character/SkillList.cpp
  screens/character/SpiritRules.cpp
  screens/character/ItemRules.cpp
)
list(APPEND KORVALIS_SCREEN_SOURCES
  screens/character/StatusScreen.cpp screens/character/StatusScreen.ui
  screens/character/ItemScreen.cpp screens/character/ItemScreen.ui
  screens/character/SkillScreen.cpp screens/character/SkillScreen.ui
  screens/character/SpiritScreen.cpp screens/character/SpiritScreen.ui
)
