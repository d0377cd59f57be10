# The battle's rules (plain C++, tested in tests/unit/battle).
list(APPEND KORVALIS_RULES_SOURCES
  screens/battle/BattleRules.cpp
  screens/battle/Skills.cpp
)
# The battle screen.
list(APPEND KORVALIS_SCREEN_SOURCES
  screens/battle/BattleScreen.cpp screens/battle/BattleScreen.ui
)
