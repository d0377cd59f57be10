cmake_minimum_required(VERSION 3.22)
# Bringing a hero in only reads the file the player chose or dropped: after a
# damaged file, a file of the wrong stage, a good one chosen and one dropped
# over the hero it replaces, each is byte for byte as it was and was not
# written to (its time of change is the same).
file(REMOVE_RECURSE ${FOLDER})
file(MAKE_DIRECTORY ${FOLDER}/save ${FOLDER}/chosen)
set(files word.kv stage4.kv hero.kv battle_hero.kv)
foreach(f IN LISTS files)
  file(COPY ${FIXTURES}/${f} DESTINATION ${FOLDER}/chosen)
  file(TIMESTAMP ${FOLDER}/chosen/${f} before_${f} "%s" UTC)
endforeach()
# The times of change are in whole seconds: a write in the same second
# would not show.
execute_process(COMMAND ${CMAKE_COMMAND} -E sleep 1.1)
set(c ${FOLDER}/chosen)
file(WRITE ${FOLDER}/bring_in.kvs "\
answer \"保存データを取り込む…\"
choose ${c}/word.kv
click ボタンcontinue
expect kvdata none
answer \"保存データを取り込む…\"
choose ${c}/stage4.kv
click ボタンcontinue
expect kvdata none
answer \"保存データを取り込む…\"
choose ${c}/hero.kv
click ボタンcontinue
expect screen オープニング
open タイトル
answer yes
dropfile ${c}/battle_hero.kv
expect screen ブリンダル
expect record ${c}/battle_hero.kv
")
execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
                        ${GAME} --dir ${FOLDER}/save --script ${FOLDER}/bring_in.kvs
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the script ended with status ${rc}:\n${out}${err}")
endif()
foreach(f IN LISTS files)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${FIXTURES}/${f} ${c}/${f} RESULT_VARIABLE differs)
  file(TIMESTAMP ${c}/${f} after "%s" UTC)
  if(differs OR NOT after STREQUAL before_${f})
    message(FATAL_ERROR "${f} was changed by bringing it in")
  endif()
endforeach()
file(GLOB left RELATIVE ${FOLDER}/chosen ${FOLDER}/chosen/*)
list(SORT left)
if(NOT left STREQUAL "battle_hero.kv;hero.kv;stage4.kv;word.kv")
  message(FATAL_ERROR "the folder of the chosen files holds ${left}")
endif()
