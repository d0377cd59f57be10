# Every text of the game has its English: lupdate refreshes a copy of the
# translation file from the sources (a new or changed text comes in
# unfinished), then check_ts.py finds no unfinished entry and no lost
# placeholder.
file(REMOVE_RECURSE ${FOLDER})
file(MAKE_DIRECTORY ${FOLDER})
foreach(ts IN LISTS TS_FILES)
  get_filename_component(name ${ts} NAME)
  file(COPY ${SOURCE}/${ts} DESTINATION ${FOLDER})
  execute_process(COMMAND ${LUPDATE} -source-language ja -no-obsolete -locations none
                          -tr-function-alias QT_TRANSLATE_NOOP+=KV_TEXT
                          app shell platform rules state screens -ts ${FOLDER}/${name}
                  WORKING_DIRECTORY ${SOURCE} RESULT_VARIABLE rc OUTPUT_QUIET)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "lupdate failed on ${ts}")
  endif()
  execute_process(COMMAND python3 ${SOURCE}/tests/translations/check_ts.py ${FOLDER}/${name} RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${ts} is not complete (see above); translations/fill.py or Qt Linguist fills it")
  endif()
endforeach()
