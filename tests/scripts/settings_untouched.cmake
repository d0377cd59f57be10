# A scripted run leaves the player's settings alone: the game plays each of
# SCRIPTS (a town walk, a change of language on the title) with its settings
# folder pointed at an empty folder, which must stay empty.
file(REMOVE_RECURSE ${FOLDER})
file(MAKE_DIRECTORY ${FOLDER}/config)
foreach(script IN LISTS SCRIPTS)
  get_filename_component(name ${script} NAME_WE)
  file(MAKE_DIRECTORY ${FOLDER}/${name})
  execute_process(COMMAND ${CMAKE_COMMAND} -E env XDG_CONFIG_HOME=${FOLDER}/config HOME=${FOLDER}
                          ${GAME} --dir ${FOLDER}/${name} --script ${script} RESULT_VARIABLE rc OUTPUT_QUIET)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${script} ended with status ${rc}")
  endif()
endforeach()
file(GLOB_RECURSE written ${FOLDER}/config/* ${FOLDER}/.config/*)
if(written)
  message(FATAL_ERROR "a scripted run wrote settings: ${written}")
endif()
