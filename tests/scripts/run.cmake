# Runs one driver script in a fresh, empty save folder. A script named
# *.fails.kvs must end with status 1 (an expectation that does not hold),
# *.wrong.kvs with status 2 (a script error); any other with 0. A script
# named *.en.kvs (or *.en.fails.kvs, ...) plays the game in English.
file(REMOVE_RECURSE ${FOLDER})
file(MAKE_DIRECTORY ${FOLDER})
set(expected 0)
if(SCRIPT MATCHES "\\.fails\\.kvs$")
  set(expected 1)
elseif(SCRIPT MATCHES "\\.wrong\\.kvs$")
  set(expected 2)
endif()
set(lang)
if(SCRIPT MATCHES "\\.en(\\.fails|\\.wrong)?\\.kvs$")
  set(lang --lang en)
endif()
execute_process(COMMAND ${GAME} ${lang} --dir ${FOLDER} --script ${SCRIPT} RESULT_VARIABLE rc)
if(NOT rc EQUAL expected)
  message(FATAL_ERROR "${SCRIPT} ended with status ${rc}, expected ${expected}")
endif()
