# The full playthrough replayed in the game, each kind of action timed, with
# its peak memory, beside an empty Qt window started the same way.
add_executable(game_bench ${CMAKE_CURRENT_SOURCE_DIR}/game_bench.cpp)
add_dependencies(game_bench korvalis empty_window)
target_compile_definitions(game_bench PRIVATE
  GAME="$<TARGET_FILE:korvalis>" EMPTY_WINDOW="$<TARGET_FILE:empty_window>"
  PLAYTHROUGH="${KORVALIS_SOURCE_DIR}/tests/scripts/game_playthrough.kvs")
