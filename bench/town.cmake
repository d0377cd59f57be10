# A screen hand-over inside a running game (town and the character screens)
# beside an empty window replaced the same way.
add_executable(town_handover_bench town_handover_bench.cpp)
target_link_libraries(town_handover_bench PRIVATE korvalis_app)
target_compile_definitions(town_handover_bench PRIVATE SAMPLE_SAVE="${KORVALIS_SOURCE_DIR}/saves/kv_data")
