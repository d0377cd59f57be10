cmake_minimum_required(VERSION 3.22)
# Script lines with a number out of its command's range, a file that is not
# there, or an answer for a box that has no such button, are a wrong script
# (status 2) that names the line and the reason, and change nothing.
file(REMOVE_RECURSE ${FOLDER})
file(MAKE_DIRECTORY ${FOLDER}/save)
# Files the driver must refuse as the game's loader does, without waiting on them.
execute_process(COMMAND mkfifo ${FOLDER}/pipe RESULT_VARIABLE made)
if(made)
  message(FATAL_ERROR "cannot make a pipe")
endif()
file(CREATE_LINK /dev/zero ${FOLDER}/zero SYMBOLIC)

# Each case: the script's lines (joined by |), then the expected report.
set(cases
  "key 37 1001" "line 1: key: COUNT 1001 is not in 1..1000"
  "key 37 0" "line 1: key: COUNT 0 is not in 1..1000"
  "key 37 99999999999999999999" "line 1: usage: key .shift.ctrl. CODE .COUNT."
  "kvdata ${FIXTURES}/hero.kv|poke 34 99999999999" "line 2: poke: 99999999999 does not fit a slot \\(-2147483648..2147483647\\)"
  "kvdata ${FIXTURES}/hero.kv|poke 34 -2147483649" "line 2: poke: -2147483649 does not fit a slot"
  "kvdata ${FIXTURES}/hero.kv|poke 101 1" "line 2: poke: there is no slot 101 \\(0..100\\)"
  "rolls 0.5 nan" "line 1: rolls: nan is not a number"
  "rolls inf" "line 1: rolls: inf is not a number"
  "rolls 0.1|rolls 1" "line 2: rolls: 1 is outside .0, 1."
  "rolls -0.25" "line 1: rolls: -0.25 is outside .0, 1."
  "always nan" "line 1: always: nan is not a number"
  "seed -1" "line 1: seed: -1 is not in 0..4294967295"
  "kvdata ${FOLDER}/pipe" "line 1: cannot copy [^\n]*/pipe: [^\n]*特殊なファイル"
  "kvdata ${FOLDER}/zero" "line 1: cannot copy [^\n]*/zero: [^\n]*特殊なファイル"
  "kvdata ${FIXTURES}/hero.kv|expect kvdata ${FOLDER}/pipe" "line 2: cannot read [^\n]*/pipe: [^\n]*特殊なファイル"
  "kvdata ${FIXTURES}/hero.kv|expect kvdata ${FOLDER}/zero" "line 2: cannot read [^\n]*/zero: [^\n]*特殊なファイル"
  "choose no_such_file.kv" "line 1: choose: there is no file .*/no_such_file.kv"
  "dropfile no_such_file.kv" "line 1: dropfile: there is no file .*/no_such_file.kv"
  "answer maybe" "line 1: usage: answer yes.no..TEXT."
  "nofile|answer \"はい\"|answer \"キャンセル\"|click ボタンcontinue" "line 4: the box has no button \"はい\""
  "nofile|answer \"保存データを取り込む…\"|click ボタンcontinue" "line 3: a file chooser came with no file queued"
)
list(LENGTH cases n)
math(EXPR last "${n} - 1")
foreach(i RANGE 0 ${last} 2)
  math(EXPR j "${i} + 1")
  list(GET cases ${i} script)
  list(GET cases ${j} report)
  string(REPLACE "|" "\n" text "${script}")
  file(WRITE ${FOLDER}/case.kvs "${text}\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
                          ${GAME} --dir ${FOLDER}/save --script ${FOLDER}/case.kvs
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 30)
  if(NOT rc EQUAL 2)
    message(FATAL_ERROR "${script}: status ${rc}, expected 2 (a wrong script)\n${out}${err}")
  endif()
  if(NOT out MATCHES "${report}")
    message(FATAL_ERROR "${script}: expected the report /${report}/ in:\n${out}")
  endif()
  if(script MATCHES "^kvdata.*poke")
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${FIXTURES}/hero.kv ${FOLDER}/save/kv_data
                    RESULT_VARIABLE differs)
    if(differs)
      message(FATAL_ERROR "${script}: a refused poke changed kv_data")
    endif()
  endif()
endforeach()
