# The battle screen: opening and one round, beside an empty window.
add_executable(battle_bench ${CMAKE_CURRENT_SOURCE_DIR}/battle_bench.cpp)
target_link_libraries(battle_bench PRIVATE korvalis_app benchmark::benchmark)
target_compile_definitions(battle_bench PRIVATE SAMPLE_SAVE="${KORVALIS_SOURCE_DIR}/saves/kv_data")
