# One key press in the fortress beside a plain label's caption change.
add_executable(dungeon_bench ${CMAKE_CURRENT_SOURCE_DIR}/dungeon_bench.cpp)
target_link_libraries(dungeon_bench PRIVATE korvalis_app)
target_compile_definitions(dungeon_bench PRIVATE SAMPLE_SAVE="${KORVALIS_SOURCE_DIR}/saves/kv_data")
