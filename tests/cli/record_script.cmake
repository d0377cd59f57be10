cmake_minimum_required(VERSION 3.22)
# A screen script of tests/scripts/, played with --record, leaves a
# recording that replays on an empty folder and passes its own checks: the
# recorder follows every screen without knowing any of them. Run for every
# script that passes (record.NAME), each in its own folder.
#   -DGAME=... -DSCRIPT=<the script> -DFOLDER=<its own folder>
file(REMOVE_RECURSE ${FOLDER})
get_filename_component(name ${SCRIPT} NAME)
# *.en.kvs plays in English, and so does its replay.
set(lang)
if(name MATCHES "\\.en\\.kvs$")
  set(lang --lang en)
endif()
file(MAKE_DIRECTORY ${FOLDER}/played ${FOLDER}/replayed)
execute_process(COMMAND ${GAME} ${lang} --dir ${FOLDER}/played --script ${SCRIPT} --record ${FOLDER}/session.kvs
                RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${name}: the recorded run ended with status ${rc}")
endif()
execute_process(COMMAND ${GAME} ${lang} --dir ${FOLDER}/replayed --script ${FOLDER}/session.kvs
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${name}: the replay of its recording ended with status ${rc}:\n${out}")
endif()
