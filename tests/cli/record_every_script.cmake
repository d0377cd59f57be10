cmake_minimum_required(VERSION 3.22)
# Every screen script of tests/scripts/, played with --record, leaves a
# recording that replays on an empty folder and passes its own checks: the
# recorder follows every screen without knowing any of them.
file(REMOVE_RECURSE ${FOLDER})
file(GLOB scripts ${SCRIPTS}/*.kvs)
set(count 0)
foreach(script IN LISTS scripts)
  if(script MATCHES "\\.(fails|wrong)\\.kvs$")
    continue()
  endif()
  get_filename_component(name ${script} NAME)
  string(REGEX REPLACE "\\.kvs$" "" name ${name})
  # *.en.kvs plays in English, and so does its replay.
  set(lang)
  if(name MATCHES "\\.en$")
    set(lang --lang en)
  endif()
  file(MAKE_DIRECTORY ${FOLDER}/${name}/played ${FOLDER}/${name}/replayed)
  execute_process(COMMAND ${GAME} ${lang} --dir ${FOLDER}/${name}/played --script ${script}
                          --record ${FOLDER}/${name}/session.kvs
                  RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${name}: the recorded run ended with status ${rc}")
  endif()
  execute_process(COMMAND ${GAME} ${lang} --dir ${FOLDER}/${name}/replayed --script ${FOLDER}/${name}/session.kvs
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${name}: the replay of its recording ended with status ${rc}:\n${out}")
  endif()
  math(EXPR count "${count} + 1")
endforeach()
if(count LESS 20)
  message(FATAL_ERROR "only ${count} scripts were recorded")
endif()
message(STATUS "${count} sessions recorded and replayed")
