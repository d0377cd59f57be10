# The same seeded play leaves the same record in Japanese and in English:
# every slot (the middle number of each line) and the bytes of the hero's
# name. The noise columns are random by design and left out. SECOND_LANG
# (en unless given) is the language EN_SCRIPT plays in: the playthrough by
# pad compares with the keyboard's in the same language.
if(NOT SECOND_LANG)
  set(SECOND_LANG en)
endif()
foreach(lang ja en)
  file(REMOVE_RECURSE ${FOLDER}/${lang})
  file(MAKE_DIRECTORY ${FOLDER}/${lang})
endforeach()
execute_process(COMMAND ${GAME} --dir ${FOLDER}/ja --script ${JA_SCRIPT} RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${JA_SCRIPT} ended with status ${rc}")
endif()
execute_process(COMMAND ${GAME} --lang ${SECOND_LANG} --dir ${FOLDER}/en --script ${EN_SCRIPT} RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${EN_SCRIPT} ended with status ${rc}")
endif()
execute_process(COMMAND python3 ${CMAKE_CURRENT_LIST_DIR}/same_record.py ${FOLDER}/ja/kv_data ${FOLDER}/en/kv_data
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${EN_SCRIPT} left another record than ${JA_SCRIPT}")
endif()
