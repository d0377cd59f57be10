# A scripted run leaves the player's settings alone: the game plays a town
# script with its settings folder pointed at an empty folder, which must
# stay empty.
file(REMOVE_RECURSE ${FOLDER})
file(MAKE_DIRECTORY ${FOLDER}/save ${FOLDER}/config)
execute_process(COMMAND ${CMAKE_COMMAND} -E env XDG_CONFIG_HOME=${FOLDER}/config HOME=${FOLDER}
                        ${GAME} --dir ${FOLDER}/save --script ${SCRIPT} RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${SCRIPT} ended with status ${rc}")
endif()
file(GLOB_RECURSE written ${FOLDER}/config/* ${FOLDER}/.config/*)
if(written)
  message(FATAL_ERROR "a scripted run wrote settings: ${written}")
endif()
