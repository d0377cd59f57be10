# The fences of the layers, shown on planted files: each builds as written
# and fails, with the message that names the fence, once the plant is in
# (the quotes around names left out: the compiler's depend on the locale).
# They build targets of this build tree, so they run one at a time.
# A planted rule is a program of its own (so that a reach for a global fails
# as it links); a planted screen is only compiled.
function(korvalis_fence_test name file layer definition expect)
  foreach(target fence_${name}_clean fence_${name}_planted)
    if(layer STREQUAL "rules")
      add_executable(${target} EXCLUDE_FROM_ALL ${file})
      korvalis_fence(${target} rules)
      target_link_libraries(${target} PRIVATE korvalis_rules)
    else()
      add_library(${target} OBJECT EXCLUDE_FROM_ALL ${file})
      korvalis_fence(${target} ${layer})
    endif()
  endforeach()
  target_compile_definitions(fence_${name}_planted PRIVATE ${definition})
  # Not for the style checks: a plant is meant not to compile.
  set_target_properties(fence_${name}_clean fence_${name}_planted PROPERTIES EXPORT_COMPILE_COMMANDS OFF)
  add_test(NAME fence.${name}
    COMMAND ${CMAKE_COMMAND} -DBUILD=${CMAKE_BINARY_DIR} -DCLEAN=fence_${name}_clean
            -DPLANTED=fence_${name}_planted "-DEXPECT=${expect}" -P ${CMAKE_CURRENT_SOURCE_DIR}/fences/check.cmake)
  set_tests_properties(fence.${name} PROPERTIES RUN_SERIAL TRUE TIMEOUT 120)
endfunction()

set(planted_rule ${CMAKE_CURRENT_SOURCE_DIR}/fences/PlantedRule.cpp)
korvalis_fence_test(rule_includes_qt ${planted_rule} rules PLANT_QT "QString: No such file")
korvalis_fence_test(rule_includes_platform ${planted_rule} rules PLANT_PLATFORM "platform/Rng.h: No such file")
korvalis_fence_test(rule_includes_a_screen ${planted_rule} rules PLANT_SCREEN "screens/battle/BattleScreen.h: No such file")
korvalis_fence_test(rule_calls_a_platform_global ${planted_rule} rules PLANT_GLOBAL "undefined reference to [^ ]*Rng::shared\\(\\)")

set(planted_screen ${CMAKE_CURRENT_SOURCE_DIR}/fences/PlantedScreen.cpp)
korvalis_fence_test(screen_writes_a_slot ${planted_screen} screens PLANT_SLOT_WRITE "assignment of read-only location")
korvalis_fence_test(screen_changes_the_record_by_hand ${planted_screen} screens PLANT_CHANGE_BY_HAND
  "no matching function for call to [^ ]*PlantedScreen::change")
korvalis_fence_test(screen_includes_the_navigator ${planted_screen} screens PLANT_NAVIGATOR_HEADER
  "shell/Navigator.h: No such file")
korvalis_fence_test(screen_calls_the_navigator ${planted_screen} screens PLANT_NAVIGATOR_CALL
  "invalid use of incomplete type [^ ]*class Navigator")
