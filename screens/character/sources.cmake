# The character screens: status sheet, weapon names, items, skills, spirit.
list(APPEND KORVALIS_RULES_SOURCES
  screens/character/WeaponName.cpp
)
