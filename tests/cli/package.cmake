cmake_minimum_required(VERSION 3.22)
# The Debian package, in three steps over one folder:
#   STEP=build     cpack makes the .deb from the built game; its name, control
#                  fields and files are checked, and it is unpacked into root/
#   STEP=unpacked  the unpacked tree works: the game reads its sample hero, the
#                  launcher starts it, the menu entry, the AppStream data and
#                  the manual page pass their validators
#   STEP=lintian   Debian's package checker finds no error and no warning
#                  (beyond the overrides the package carries)
# Nothing is installed into the system.
set(root ${FOLDER}/root)

function(run)
  cmake_parse_arguments(R "" "" "COMMAND" ${ARGN})
  execute_process(COMMAND ${R_COMMAND} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    list(JOIN R_COMMAND " " shown)
    message(FATAL_ERROR "${shown} failed with ${rc}:\n${out}${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

if(STEP STREQUAL "build")
  file(REMOVE_RECURSE ${FOLDER})
  run(COMMAND cpack --config ${BUILD}/CPackConfig.cmake -B ${FOLDER})
  run(COMMAND dpkg --print-architecture)
  string(STRIP "${out}" arch)
  file(GLOB debs RELATIVE ${FOLDER} ${FOLDER}/*.deb)
  if(NOT debs MATCHES "^korvalis_${VERSION}-[0-9]+_${arch}\\.deb$")
    message(FATAL_ERROR "expected one package korvalis_${VERSION}-REVISION_${arch}.deb, found: ${debs}")
  endif()
  set(deb ${FOLDER}/${debs})

  # Control fields: a game; the libraries found by dpkg-shlibdeps beside the fonts.
  foreach(field Package Section Architecture Depends)
    run(COMMAND dpkg-deb --field ${deb} ${field})
    string(STRIP "${out}" ${field})
  endforeach()
  if(NOT Package STREQUAL "korvalis" OR NOT Section STREQUAL "games" OR NOT Architecture STREQUAL arch)
    message(FATAL_ERROR "wrong control fields: Package ${Package}, Section ${Section}, Architecture ${Architecture}")
  endif()
  foreach(dep libc6 libstdc\\+\\+6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6
              fonts-ipafont-gothic fonts-ipafont-mincho)
    if(NOT Depends MATCHES "(^|, )${dep}( |,|$)")
      message(FATAL_ERROR "Depends lacks ${dep}: ${Depends}")
    endif()
  endforeach()

  # Exactly these files: the game where Debian keeps games, nothing of the
  # bin/ layout of a plain cmake --install.
  run(COMMAND dpkg-deb -x ${deb} ${root})
  file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${root} ${root}/*)
  list(SORT files)
  set(expected
    usr/games/korvalis
    usr/games/korvalis-launch
    usr/share/applications/korvalis.desktop
    usr/share/doc/korvalis/changelog.Debian.gz
    usr/share/doc/korvalis/copyright
    usr/share/icons/hicolor/scalable/apps/korvalis.svg
    usr/share/korvalis/fonts/KorvalisGothic.ttf
    usr/share/korvalis/fonts/KorvalisMincho.ttf
    usr/share/korvalis/fonts/KorvalisPGothic.ttf
    usr/share/korvalis/fonts/KorvalisPMincho.ttf
    usr/share/korvalis/sample/kv_data
    usr/share/lintian/overrides/korvalis
    usr/share/man/man6/korvalis-launch.6.gz
    usr/share/man/man6/korvalis.6.gz
    usr/share/metainfo/${APPSTREAM_ID}.metainfo.xml)
  if(NOT files STREQUAL expected)
    list(JOIN files "\n  " got)
    message(FATAL_ERROR "the package holds other files than expected:\n  ${got}")
  endif()

elseif(STEP STREQUAL "unpacked")
  # The game from the package reads the sample hero from the package (it links
  # only the system's libraries, so it needs no library path of its own).
  run(COMMAND ${root}/usr/games/korvalis --show --dir ${root}/usr/share/korvalis/sample)
  if(NOT out MATCHES "\nstage: 5, ")
    message(FATAL_ERROR "the packaged game does not show the sample hero:\n${out}")
  endif()

  # The menu entry starts the packaged launcher, which starts the game beside it
  # on ~/KORVALIS.
  file(STRINGS ${root}/usr/share/applications/korvalis.desktop entry ENCODING UTF-8)
  if(NOT "Exec=\"/usr/games/korvalis-launch\"" IN_LIST entry)
    message(FATAL_ERROR "the menu entry does not start /usr/games/korvalis-launch:\n${entry}")
  endif()
  set(home ${FOLDER}/home)
  file(REMOVE_RECURSE ${home})
  file(MAKE_DIRECTORY ${home})
  file(WRITE ${FOLDER}/quit.kvs "expect screen タイトル\nclick ボタンexit\nexpect ended\n")
  run(COMMAND ${CMAKE_COMMAND} -E env HOME=${home} XDG_CONFIG_HOME=${home}/.config --unset=KORVALIS_DIR
              QT_QPA_PLATFORM=offscreen ${root}/usr/games/korvalis-launch --script ${FOLDER}/quit.kvs)
  if(NOT IS_DIRECTORY ${home}/KORVALIS)
    message(FATAL_ERROR "the packaged launcher did not make ~/KORVALIS")
  endif()
  # The packaged game finds its cuts of the fonts in the package (Qt's font
  # database names each face it adds).
  run(COMMAND ${CMAKE_COMMAND} -E env HOME=${home} XDG_CONFIG_HOME=${home}/.config QT_QPA_PLATFORM=offscreen
              QT_LOGGING_RULES=qt.text.font.db.debug=true
              ${root}/usr/games/korvalis --dir ${home}/KORVALIS --script ${FOLDER}/quit.kvs)
  foreach(cut KorvalisMincho KorvalisPMincho KorvalisGothic KorvalisPGothic)
    if(NOT err MATCHES "\"${cut}\"")
      message(FATAL_ERROR "the packaged game did not load its ${cut}:\n${err}")
    endif()
  endforeach()

  run(COMMAND desktop-file-validate ${root}/usr/share/applications/korvalis.desktop)
  if(NOT out STREQUAL "")
    message(FATAL_ERROR "desktop-file-validate:\n${out}")
  endif()
  # The metainfo on its own, then beside the menu entry it names as launchable.
  run(COMMAND appstreamcli validate --no-net ${root}/usr/share/metainfo/${APPSTREAM_ID}.metainfo.xml)
  run(COMMAND appstreamcli validate-tree --no-net ${root})
  # Every screenshot it names is one taken from the game, kept in dist/screenshots.
  file(STRINGS ${root}/usr/share/metainfo/${APPSTREAM_ID}.metainfo.xml images REGEX "<image>")
  if(NOT images)
    message(FATAL_ERROR "the AppStream data names no screenshot")
  endif()
  foreach(image IN LISTS images)
    if(NOT image MATCHES "<image>https://[^<]*/screenshots/([a-z_]+\\.png)</image>"
       OR NOT EXISTS ${SOURCE}/dist/screenshots/${CMAKE_MATCH_1})
      message(FATAL_ERROR "a screenshot that dist/screenshots does not hold: ${image}")
    endif()
  endforeach()

  # The manual page renders without a warning, under both names, and explains
  # every option the game's own usage lists.
  foreach(page korvalis korvalis-launch)
    run(COMMAND ${CMAKE_COMMAND} -E env MANWIDTH=80 LC_ALL=C.UTF-8
                man --warnings -l ${root}/usr/share/man/man6/${page}.6.gz)
    if(NOT err STREQUAL "" OR NOT out MATCHES "KORVALIS\\(6\\)")
      message(FATAL_ERROR "man ${page}.6 did not render cleanly:\n${err}${out}")
    endif()
  endforeach()
  set(page "${out}")
  run(COMMAND ${root}/usr/games/korvalis --help)
  string(REGEX MATCHALL "--[a-z]+" options "${out}")
  list(REMOVE_DUPLICATES options)
  foreach(word ${options} kv_data KORVALIS_DIR ~/KORVALIS /usr/share/korvalis/sample/kv_data)
    string(FIND "${page}" "${word}" at)
    if(at LESS 0)
      message(FATAL_ERROR "the manual page does not mention ${word}")
    endif()
  endforeach()

elseif(STEP STREQUAL "lintian")
  file(GLOB deb ${FOLDER}/*.deb)
  run(COMMAND lintian --fail-on error,warning ${deb})
else()
  message(FATAL_ERROR "unknown STEP ${STEP}")
endif()
