cmake_minimum_required(VERSION 3.22)
# korvalis --record: a session played by a script is written down as a
# script of its own, which replays on a fresh folder to the same save file.
file(REMOVE_RECURSE ${FOLDER})
file(MAKE_DIRECTORY ${FOLDER}/played ${FOLDER}/replayed ${FOLDER}/tampered)

function(game expected_rc)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ${GAME} ${ARGN}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT rc EQUAL expected_rc)
    message(FATAL_ERROR "korvalis ${ARGN}: status ${rc}, expected ${expected_rc}\n${out}")
  endif()
endfunction()

game(0 --dir ${FOLDER}/played --script ${HERE}/record_prepare.kvs)
game(0 --dir ${FOLDER}/played --script ${HERE}/record_session.kvs --record ${FOLDER}/played/session.kvs)

# What the player did, in order, after the set-up that brings back the file
# the session started from; then the checks of what it left.
file(STRINGS ${FOLDER}/played/session.kvs recorded ENCODING UTF-8)
set(actions)
foreach(line IN LISTS recorded)
  if(NOT line MATCHES "^(#|expect )")
    list(APPEND actions "${line}")
  endif()
endforeach()
set(wanted "kvdata session.start.kv" "click ボタンnewgame" "click ボタンabout" "key 38" "click Command1"
           "click ボタンcontinue" "key 40" "click next1" "click next2" "key ctrl 81")
if(NOT actions STREQUAL wanted)
  string(REPLACE ";" "\n" actions "${actions}")
  message(FATAL_ERROR "recorded actions:\n${actions}")
endif()
foreach(check "expect ended" "expect slot 54 0" "expect slot 23 777" "expect slot 34 5")
  if(NOT check IN_LIST recorded)
    message(FATAL_ERROR "the recording does not end with ${check}")
  endif()
endforeach()
if(NOT EXISTS ${FOLDER}/played/session.start.kv)
  message(FATAL_ERROR "the recording kept no copy of the starting save file")
endif()

# The replay on an empty folder repeats the session and its checks hold.
game(0 --dir ${FOLDER}/replayed --script ${FOLDER}/played/session.kvs)

# The checks are real: a replay that starts from other gold fails them.
file(READ ${FOLDER}/played/session.kvs text)
string(REPLACE "kvdata session.start.kv\n" "kvdata ../played/session.start.kv\npoke 23 778\n" text "${text}")
file(WRITE ${FOLDER}/tampered/session.kvs "${text}")
game(1 --dir ${FOLDER}/tampered --script ${FOLDER}/tampered/session.kvs)

# A window closed behind the front one is recorded by its name.
file(MAKE_DIRECTORY ${FOLDER}/behind ${FOLDER}/behind-replayed)
game(0 --dir ${FOLDER}/behind --script ${HERE}/record_prepare.kvs)
game(0 --dir ${FOLDER}/behind --script ${HERE}/record_behind.kvs --record ${FOLDER}/behind/session.kvs)
file(STRINGS ${FOLDER}/behind/session.kvs recorded ENCODING UTF-8)
if(NOT "close タイトル" IN_LIST recorded)
  message(FATAL_ERROR "the close behind the version box was not recorded by name:\n${recorded}")
endif()
game(0 --dir ${FOLDER}/behind-replayed --script ${FOLDER}/behind/session.kvs)

# A recording that cannot be written stops the game before it starts.
game(2 --dir ${FOLDER}/behind --script ${HERE}/record_behind.kvs --record ${FOLDER}/no/such/folder/session.kvs)

# A recording copies beside it only what the game's loader reads: a chosen
# and a dropped file of 100 KB (the game reads at most 64 KB) are named where
# they are, never copied.
file(MAKE_DIRECTORY ${FOLDER}/large)
string(REPEAT "1,1,1\r\n" 15000 large)
file(WRITE ${FOLDER}/large.kv "${large}")
file(WRITE ${FOLDER}/large_session.kvs "\
answer \"保存データを取り込む…\"
choose ${FOLDER}/large.kv
click ボタンcontinue
expect box contains \"が大きすぎます\"
expect kvdata none
dropfile ${FOLDER}/large.kv
expect box contains \"が大きすぎます\"
expect kvdata none
")
game(0 --dir ${FOLDER}/large --script ${FOLDER}/large_session.kvs --record ${FOLDER}/large/session.kvs)
file(GLOB copies RELATIVE ${FOLDER}/large ${FOLDER}/large/session.*)
if(NOT copies STREQUAL "session.kvs")
  message(FATAL_ERROR "beside the recording: ${copies}")
endif()
file(STRINGS ${FOLDER}/large/session.kvs recorded ENCODING UTF-8)
foreach(line "choose \"${FOLDER}/large.kv\"" "dropfile \"${FOLDER}/large.kv\"")
  if(NOT line IN_LIST recorded)
    message(FATAL_ERROR "the recording does not name the file: ${line}\n${recorded}")
  endif()
endforeach()
