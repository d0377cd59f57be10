# One fence of the layers: builds -DCLEAN=<target> in the build tree -DBUILD,
# which must build, then -DPLANTED=<target> (the same file with the planted
# reach), which must fail with output that matches -DEXPECT=<regex>: so the
# fence, and nothing else in the file, is what stops it.
cmake_minimum_required(VERSION 3.22)
foreach(which CLEAN PLANTED)
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD} --target ${${which}}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(which STREQUAL "CLEAN" AND NOT rc EQUAL 0)
    message(FATAL_ERROR "${CLEAN} does not build without its plant, so the fence proves nothing:\n${out}")
  endif()
endforeach()
if(rc EQUAL 0)
  message(FATAL_ERROR "${PLANTED} built: the fence let it through")
endif()
if(NOT out MATCHES "${EXPECT}")
  message(FATAL_ERROR "${PLANTED} failed, but not with \"${EXPECT}\":\n${out}")
endif()
message(STATUS "${PLANTED} is refused: ${CMAKE_MATCH_0}")
