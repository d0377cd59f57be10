# extracted.py finds the texts that never reach lupdate: on planted/, written
# the way the title once wrote them, it fails, naming each lost text and the
# list's row that matches nothing, and none of the texts that are extracted.
execute_process(COMMAND python3 ${SOURCE}/tests/translations/extracted.py --lupdate ${LUPDATE} --work ${FOLDER}
                        --allow ${SOURCE}/tests/translations/planted/planted.tsv ${SOURCE}/tests/translations planted
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_QUIET)
message("${out}")
if(rc EQUAL 0)
  message(FATAL_ERROR "the check passed over lost texts")
endif()
foreach(wanted "TitleTexts.cpp:12: not extracted by lupdate: '「%1」（レベル%2）：lost'"
               "TitleTexts.cpp:16: not extracted by lupdate: '何も変えていません：lost'"
               "planted.tsv:3: no such literal left in planted/TitleTexts.cpp: '消えた名前'")
  string(FIND "${out}" "${wanted}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "not reported: ${wanted}")
  endif()
endforeach()
if(out MATCHES "kept|ボタンnewgame'")
  message(FATAL_ERROR "an extracted or listed text was reported")
endif()
