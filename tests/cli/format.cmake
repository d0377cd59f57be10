# Fails when a C++ file git tracks drifts from .clang-format, naming the
# files and lines. -DCLANG_FORMAT=... -DGIT=... -DSOURCE=<the source tree>
execute_process(COMMAND ${GIT} ls-files -- *.cpp *.h
  WORKING_DIRECTORY ${SOURCE} OUTPUT_VARIABLE files RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "git ls-files failed in ${SOURCE}")
endif()
string(REGEX REPLACE "\n$" "" files "${files}")
string(REPLACE "\n" ";" files "${files}")
list(LENGTH files count)
if(count LESS 50)
  message(FATAL_ERROR "only ${count} C++ files found under ${SOURCE}")
endif()
execute_process(COMMAND ${CLANG_FORMAT} --style=file --dry-run -Werror ${files}
  WORKING_DIRECTORY ${SOURCE} ERROR_VARIABLE drift RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${drift}\nThese files drift from .clang-format: run clang-format -i on them.")
endif()
message(STATUS "${count} C++ files follow .clang-format")
