# Runs one driver script in a fresh, empty save folder. A script named
# *.fails.kvs must end with status 1 (an expectation that does not hold),
# *.wrong.kvs with status 2 (a script error); any other with 0. A script
# that fails or is wrong states the report it ends with in one comment line
#   # ends with: line N: REASON
# and the driver must print exactly that line, so that it cannot pass by
# failing earlier or for another reason. A script named *.en.kvs (or
# *.en.fails.kvs, ...) plays the game in English.
file(REMOVE_RECURSE ${FOLDER})
file(MAKE_DIRECTORY ${FOLDER})
set(expected 0)
if(SCRIPT MATCHES "\\.fails\\.kvs$")
  set(expected 1)
elseif(SCRIPT MATCHES "\\.wrong\\.kvs$")
  set(expected 2)
endif()
file(STRINGS ${SCRIPT} stated ENCODING UTF-8 REGEX "^# ends with: ")
list(LENGTH stated count)
if(expected EQUAL 0 AND count GREATER 0)
  message(FATAL_ERROR "${SCRIPT} states a report it ends with, but is named to pass: name it *.fails.kvs or *.wrong.kvs")
elseif(NOT expected EQUAL 0 AND NOT count EQUAL 1)
  message(FATAL_ERROR "${SCRIPT} must state the report it ends with in one line `# ends with: line N: REASON`")
endif()
set(lang)
if(SCRIPT MATCHES "\\.en(\\.fails|\\.wrong)?\\.kvs$")
  set(lang --lang en)
endif()
execute_process(COMMAND ${GAME} ${lang} --dir ${FOLDER} --script ${SCRIPT} RESULT_VARIABLE rc OUTPUT_VARIABLE out)
# The driver's lines go on to the test's log as they would have.
message("${out}")
if(NOT rc EQUAL expected)
  message(FATAL_ERROR "${SCRIPT} ended with status ${rc}, expected ${expected}")
endif()
if(count EQUAL 1)
  string(REGEX REPLACE "^# ends with: " "" report "${stated}")
  string(FIND "\n${out}\n" "\n${report}\n" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "${SCRIPT} ended with status ${rc} as expected, but not with the report it states:\n  ${report}")
  endif()
endif()
