cmake_minimum_required(VERSION 3.22)
# korvalis --show: the table of a good file on standard output with status 0;
# a damaged or missing file gets the game's message and status 1, and so
# does what is not a plain file, without waiting on a pipe. Runs without any
# display.
file(REMOVE_RECURSE ${FOLDER})
file(MAKE_DIRECTORY ${FOLDER}/good ${FOLDER}/short ${FOLDER}/none ${FOLDER}/pipe ${FOLDER}/huge ${FOLDER}/link
                    ${FOLDER}/escapes)
file(COPY_FILE ${FIXTURES}/hero.kv ${FOLDER}/good/kv_data)
file(COPY_FILE ${FIXTURES}/short.kv ${FOLDER}/short/kv_data)
execute_process(COMMAND mkfifo ${FOLDER}/pipe/kv_data RESULT_VARIABLE made)
if(made)
  message(FATAL_ERROR "cannot make a pipe")
endif()
file(READ ${FIXTURES}/hero.kv hero)
string(REPEAT "\r\n" 40000 padding)
file(WRITE ${FOLDER}/huge/kv_data "${hero}${padding}")
file(CREATE_LINK ../good/kv_data ${FOLDER}/link/kv_data SYMBOLIC)

# The game's own settings folder, empty, and a desktop whose language gives
# Japanese: --show speaks the language a played game would.
file(MAKE_DIRECTORY ${FOLDER}/config)
function(run dir expected_rc)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
                          --unset=LANGUAGE LC_ALL=C.UTF-8 HOME=${FOLDER} XDG_CONFIG_HOME=${FOLDER}/config
                          ${GAME} --show --dir ${dir} ${ARGN}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 30)
  if(NOT rc EQUAL expected_rc)
    message(FATAL_ERROR "--show --dir ${dir}: status ${rc}, expected ${expected_rc}\n${out}${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

function(expect_in text pattern)
  string(REGEX MATCH "${pattern}" found "${text}")
  if(NOT found)
    message(FATAL_ERROR "expected to find /${pattern}/ in:\n${text}")
  endif()
endfunction()

run(${FOLDER}/good 0)
expect_in("${out}" "\n  23  ゴールド gold +[0-9]+\n")
expect_in("${out}" "\n  74  剣士の勲章 +[0-9]+  (not )?set")
expect_in("${out}" "\n 100  not used[^\n]*\n")
expect_in("${out}" "\nhero:  [^\n]+\nstage: [5-9], ")
if(NOT err STREQUAL "")
  message(FATAL_ERROR "a good file printed errors: ${err}")
endif()

run(${FOLDER}/short 1)
expect_in("${err}" "が途中で切れています")
if(NOT out STREQUAL "")
  message(FATAL_ERROR "a damaged file printed a table: ${out}")
endif()

run(${FOLDER}/none 1)
expect_in("${err}" "が見つかりません")

run(${FOLDER}/pipe 1)
expect_in("${err}" "はパイプや装置などの特殊なファイルです")

run(${FOLDER}/huge 1)
expect_in("${err}" "が大きすぎます")

# A name that would set the terminal's title, clear it and ring its bell
# reaches the terminal with no control character: they show as '?'.
string(ASCII 27 esc)
string(ASCII 7 bel)
string(REPEAT "1,7,1\r\n" 101 values)
file(WRITE ${FOLDER}/escapes/kv_data "${values}\"A${esc}]0;owned${bel}B${esc}[2JC\"\r\n")
run(${FOLDER}/escapes 0)
expect_in("${out}" "\nhero:  A\\?]0;owned\\?B\\?\\[2JC\n")
foreach(code RANGE 1 31)
  if(NOT code EQUAL 10)
    string(ASCII ${code} control)
    string(FIND "${out}" "${control}" at)
    if(NOT at EQUAL -1)
      message(FATAL_ERROR "--show printed the control character ${code}:\n${out}")
    endif()
  endif()
endforeach()

# In English: the table's meanings and the messages, from --lang or from the
# player's choice kept in the settings; only the hero's name stays as saved.
function(expect_no_japanese text)
  string(REGEX REPLACE "\nhero:  [^\n]*" "" text "${text}")
  # English is plain ASCII here: any other byte is Japanese left over.
  string(REGEX MATCH "[^ -~\n]+" found "${text}")
  if(found)
    message(FATAL_ERROR "not English: \"${found}\" in\n${text}")
  endif()
endfunction()
run(${FOLDER}/good 0 --lang en)
expect_in("${out}" "\n  23  gold +[0-9]+\n")
expect_in("${out}" "\n  74  Swordsman's Medal +[0-9]+  (not )?set")
expect_in("${out}" "\nstage: [5-9], ")
expect_no_japanese("${out}")
file(WRITE ${FOLDER}/config/KORVALIS/KORVALIS.conf "[General]\nlanguage=en\n")
run(${FOLDER}/short 1)
expect_in("${err}" "breaks off partway")
expect_no_japanese("${err}")
run(${FOLDER}/pipe 1)
expect_in("${err}" "is a special file such as a pipe or a device")
run(${FOLDER}/none 1 --lang ja)
expect_in("${err}" "が見つかりません")
file(REMOVE ${FOLDER}/config/KORVALIS/KORVALIS.conf)

run(${FOLDER}/link 0)
expect_in("${out}" "\nhero:  [^\n]+\nstage: [5-9], ")

# The title's continue on the pipe, recorded: the message, and the pipe left
# alone.
file(WRITE ${FOLDER}/continue.kvs "click ボタンcontinue\nexpect box contains \"特殊なファイル\"\nexpect screen タイトル\n")
execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
                        ${GAME} --dir ${FOLDER}/pipe --script ${FOLDER}/continue.kvs --record ${FOLDER}/continue.rec.kvs
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 30)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "continue on a pipe: status ${rc}\n${out}${err}")
endif()
execute_process(COMMAND stat -c %F ${FOLDER}/pipe/kv_data OUTPUT_VARIABLE kind OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT kind STREQUAL "fifo")
  message(FATAL_ERROR "continue on a pipe left a ${kind}")
endif()
