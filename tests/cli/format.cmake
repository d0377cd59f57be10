# Fails when a C++ file git tracks drifts from .clang-format, naming the
# files and lines. -DCLANG_FORMAT=... -DMAJOR=<pinned major version>
# -DGIT=... -DSOURCE=<the source tree>. A missing tool, another major
# version or a tree outside git fails too, saying what is missing.
if(NOT CLANG_FORMAT OR NOT EXISTS "${CLANG_FORMAT}")
  message(FATAL_ERROR "clang-format ${MAJOR} is missing: run scripts/setup (Debian package clang-format-${MAJOR})")
endif()
execute_process(COMMAND ${CLANG_FORMAT} --version OUTPUT_VARIABLE version RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT version MATCHES "version ${MAJOR}\\.")
  message(FATAL_ERROR "${CLANG_FORMAT} is not clang-format ${MAJOR} (${version}): install clang-format-${MAJOR}")
endif()
if(NOT GIT OR NOT EXISTS "${SOURCE}/.git")
  message(FATAL_ERROR "the style check needs git and a git checkout at ${SOURCE}")
endif()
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
