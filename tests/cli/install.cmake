cmake_minimum_required(VERSION 3.22)
# cmake --install into a fresh prefix: the game, the launcher, the menu entry,
# the icon, the manual page and the AppStream data land there, and the
# installed game runs on its own.
file(REMOVE_RECURSE ${FOLDER})
set(prefix ${FOLDER}/prefix)
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${prefix} RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed with ${rc}")
endif()

foreach(f bin/korvalis bin/korvalis-launch share/applications/korvalis.desktop
          share/icons/hicolor/scalable/apps/korvalis.svg share/korvalis/sample/kv_data
          share/korvalis/fonts/KorvalisMincho.ttf share/korvalis/fonts/KorvalisPMincho.ttf
          share/korvalis/fonts/KorvalisGothic.ttf share/korvalis/fonts/KorvalisPGothic.ttf
          share/man/man6/korvalis.6.gz share/man/man6/korvalis-launch.6.gz)
  if(NOT EXISTS ${prefix}/${f})
    message(FATAL_ERROR "the install has no ${f}")
  endif()
endforeach()
file(GLOB metainfo ${prefix}/share/metainfo/*.metainfo.xml)
list(LENGTH metainfo n)
if(NOT n EQUAL 1)
  message(FATAL_ERROR "the install has ${n} AppStream files in share/metainfo, not one")
endif()
# What only the Debian package carries stays out of a plain install.
foreach(f games share/doc share/lintian)
  if(EXISTS ${prefix}/${f})
    message(FATAL_ERROR "the install has the package's ${f}")
  endif()
endforeach()

# The menu entry: the keys a desktop needs, the launcher by its full path.
file(STRINGS ${prefix}/share/applications/korvalis.desktop entry ENCODING UTF-8)
list(GET entry 0 first)
if(NOT first STREQUAL "[Desktop Entry]")
  message(FATAL_ERROR "the menu entry does not start with [Desktop Entry]: ${first}")
endif()
foreach(line "Type=Application" "Icon=korvalis" "Exec=\"${prefix}/bin/korvalis-launch\"" "Terminal=false")
  if(NOT line IN_LIST entry)
    message(FATAL_ERROR "the menu entry lacks the line ${line}:\n${entry}")
  endif()
endforeach()
if(NOT "${entry}" MATCHES "Name=[^;]+")
  message(FATAL_ERROR "the menu entry has no Name")
endif()

# The icon is the game's own SVG.
file(READ ${prefix}/share/icons/hicolor/scalable/apps/korvalis.svg icon)
if(NOT icon MATCHES "^<svg ")
  message(FATAL_ERROR "the icon is not an SVG")
endif()

# The launcher makes the save folder and starts the installed game on it.
set(home ${FOLDER}/home)
file(MAKE_DIRECTORY ${home})
file(WRITE ${FOLDER}/quit.kvs "expect screen タイトル\nclick ボタンexit\nexpect ended\nexpect kvdata none\n")
execute_process(COMMAND ${CMAKE_COMMAND} -E env HOME=${home} --unset=KORVALIS_DIR QT_QPA_PLATFORM=offscreen
                        ${prefix}/bin/korvalis-launch --script ${FOLDER}/quit.kvs
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0 OR NOT IS_DIRECTORY ${home}/KORVALIS)
  message(FATAL_ERROR "the launcher did not start the game on ~/KORVALIS (status ${rc}):\n${out}")
endif()

# The installed game reads the installed sample hero.
execute_process(COMMAND ${prefix}/bin/korvalis --show --dir ${prefix}/share/korvalis/sample
                RESULT_VARIABLE rc OUTPUT_VARIABLE out)
if(NOT rc EQUAL 0 OR NOT out MATCHES "\nstage: 5, ")
  message(FATAL_ERROR "the installed game cannot read the sample hero (status ${rc}):\n${out}")
endif()
