# Hand-overs between the status sheet and the item, skill and spirit screens.
add_executable(character_handover ${CMAKE_CURRENT_SOURCE_DIR}/character_handover.cpp)
target_link_libraries(character_handover PRIVATE korvalis_app)
target_compile_definitions(character_handover PRIVATE SAMPLE_SAVE="${KORVALIS_SOURCE_DIR}/saves/kv_data")
