# Installing the game, in two layouts that share everything under share/:
#   cmake --install [--prefix P]   bin/korvalis and bin/korvalis-launch, the menu
#                                  entry naming the launcher under P (component "plain")
#   the Debian package (cpack)     games/korvalis and games/korvalis-launch under
#                                  /usr, the menu entry naming /usr/games, the
#                                  copyright and changelog in share/doc/korvalis
#                                  (component "debian", left out of cmake --install)
# Both carry the icon, the sample hero, the game's cuts of the IPA fonts, the
# manual page and the AppStream data (component "data").
include(GNUInstallDirs)

set(KORVALIS_APPSTREAM_ID "org.example.korvalis" CACHE STRING
    "The AppStream id of the game (reverse domain name of its home)")
set(KORVALIS_HOMEPAGE "https://korvalis.example.org/" CACHE STRING
    "The game's web page, ending in /; software centres find the screenshots in its screenshots/")

# The package's version history is dist/changelog, in Debian's format: its
# newest entry gives the package revision, the maintainer and the release date,
# and must be for the version the project declares.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/dist/changelog)
file(STRINGS ${CMAKE_CURRENT_SOURCE_DIR}/dist/changelog changelog ENCODING UTF-8)
list(GET changelog 0 newest)
if(NOT newest MATCHES "^korvalis \\(([^)-]+)-([^)]+)\\) ")
  message(FATAL_ERROR "dist/changelog does not start with an entry 'korvalis (VERSION-REVISION) ...': ${newest}")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "dist/changelog's newest entry is for ${CMAKE_MATCH_1}, the game is ${PROJECT_VERSION}")
endif()
set(KORVALIS_DEBIAN_REVISION ${CMAKE_MATCH_2})
set(KORVALIS_MAINTAINER "")
foreach(line IN LISTS changelog)
  if(line MATCHES "^ -- (.+>)  [A-Z][a-z][a-z], ([0-9]+) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
    set(KORVALIS_MAINTAINER ${CMAKE_MATCH_1})
    set(day ${CMAKE_MATCH_2})
    set(year ${CMAKE_MATCH_4})
    set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    list(FIND months ${CMAKE_MATCH_3} month)
    math(EXPR month "${month} + 1")
    string(REGEX REPLACE "^([0-9])$" "0\\1" month ${month})
    string(REGEX REPLACE "^([0-9])$" "0\\1" day ${day})
    set(KORVALIS_RELEASE_DATE ${year}-${month}-${day})
    break()
  endif()
endforeach()
if(NOT KORVALIS_MAINTAINER OR month EQUAL 0)
  message(FATAL_ERROR "dist/changelog's newest entry has no valid line ' -- NAME <ADDRESS>  DATE'")
endif()

# The manual page and the changelog are shipped compressed, as Debian's tools
# expect (-n: no name or time in the header, so builds are reproducible).
find_program(GZIP gzip REQUIRED)
set(dist ${CMAKE_CURRENT_BINARY_DIR}/dist)
configure_file(dist/korvalis.6.in ${dist}/man/korvalis.6 @ONLY)
configure_file(dist/korvalis.metainfo.xml.in ${dist}/${KORVALIS_APPSTREAM_ID}.metainfo.xml @ONLY)
file(CREATE_LINK korvalis.6.gz ${dist}/man/korvalis-launch.6.gz SYMBOLIC)
add_custom_command(OUTPUT ${dist}/man/korvalis.6.gz
  COMMAND ${GZIP} -9nkf ${dist}/man/korvalis.6
  DEPENDS ${dist}/man/korvalis.6 COMMENT "Compressing the manual page")
add_custom_command(OUTPUT ${dist}/debian/changelog.Debian.gz
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/dist/changelog ${dist}/debian/changelog.Debian
  COMMAND ${GZIP} -9nf ${dist}/debian/changelog.Debian
  DEPENDS dist/changelog COMMENT "Compressing the package's changelog")
add_custom_target(korvalis_dist ALL DEPENDS ${dist}/man/korvalis.6.gz ${dist}/debian/changelog.Debian.gz)

# Shared files.
install(FILES assets/art/title/version_icon.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME korvalis.svg COMPONENT data)
install(FILES saves/kv_data DESTINATION ${CMAKE_INSTALL_DATADIR}/korvalis/sample COMPONENT data)
install(FILES ${KORVALIS_FONTS} DESTINATION ${CMAKE_INSTALL_DATADIR}/korvalis/fonts COMPONENT data)
install(FILES ${dist}/${KORVALIS_APPSTREAM_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT data)
install(FILES ${dist}/man/korvalis.6.gz ${dist}/man/korvalis-launch.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6
        COMPONENT data)

# cmake --install: the menu entry names the launcher by its full path under the
# prefix the install is given (cmake --install --prefix), so it is written at
# install time.
install(TARGETS korvalis RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT plain)
install(PROGRAMS dist/korvalis-launch DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT plain)
install(CODE "
  set(KORVALIS_LAUNCHER \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/korvalis-launch\")
  configure_file(\"${CMAKE_CURRENT_SOURCE_DIR}/dist/korvalis.desktop.in\" \"${dist}/korvalis.desktop\" @ONLY)
" COMPONENT plain)
install(FILES ${dist}/korvalis.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT plain)

# The Debian package: Debian keeps games in /usr/games.
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(KORVALIS_LAUNCHER ${CPACK_PACKAGING_INSTALL_PREFIX}/games/korvalis-launch)
configure_file(dist/korvalis.desktop.in ${dist}/debian/korvalis.desktop @ONLY)
install(TARGETS korvalis RUNTIME DESTINATION games COMPONENT debian EXCLUDE_FROM_ALL)
install(PROGRAMS dist/korvalis-launch DESTINATION games COMPONENT debian EXCLUDE_FROM_ALL)
install(FILES ${dist}/debian/korvalis.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications
        COMPONENT debian EXCLUDE_FROM_ALL)
install(FILES dist/copyright ${dist}/debian/changelog.Debian.gz DESTINATION ${CMAKE_INSTALL_DOCDIR}
        COMPONENT debian EXCLUDE_FROM_ALL)
install(FILES dist/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME korvalis
        COMPONENT debian EXCLUDE_FROM_ALL)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME korvalis)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "role-playing game: KORVALIS Scenario 3, The Forgotten Fort")
set(CPACK_PACKAGE_DESCRIPTION [=[
The third scenario of the KORVALIS role-playing series, "The Forgotten Fort".
Your hero comes from the save file of Scenario 2 and investigates Brindal,
the underground fortress on the border, drowned by a magic flood and taken
by an army of monsters: six floors drawn as a text map, turn-based battles
whose skills you compose by dragging icons, and Elsana Castle Town with its
inn, item shop and temple. At the end the save file carries the hero on to
Scenario 4.

The game speaks Japanese, its original language, and English; a button on
the title switches between them. A sample hero comes with it.]=])
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${KORVALIS_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_RELEASE ${KORVALIS_DEBIAN_REVISION})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${KORVALIS_HOMEPAGE})
# The libraries come from dpkg-shlibdeps; the fonts are loaded by name, so no
# library links them and they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic, fonts-ipafont-mincho")
# SDL, for gamepads, is loaded by name when the pads start; without it the
# game plays without pads.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libsdl2-2.0-0")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL data debian)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
include(CPack)
