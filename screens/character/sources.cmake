# The character screens: status sheet, weapon names, items, skills, spirit.
list(APPEND KORVALIS_RULES_SOURCES
  screens/character/WeaponName.cpp
)
list(APPEND KORVALIS_RULES_SOURCES
  screens/character/StatusRules.cpp
  screens/character/SkillList.cpp
  screens/character/SpiritRules.cpp
  screens/character/ItemRules.cpp
)
