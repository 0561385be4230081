# Installing the game the way a Linux distribution lays out a game (GNUInstallDirs), and the
# .deb package (cpack -G DEB) built from the same rules:
#   bin/quorvex                                the program
#   lib/quorvex/quorvex-sdl.so                 the SDL module, found from the program's place
#   share/quorvex/QUORVEX1.DAT, QUORVEX2.DAT   the game data, found the same way
#   share/applications, share/icons/hicolor, share/metainfo, share/man/man6
include(GNUInstallDirs)

set(QUORVEX_APP_ID org.quorvex.Quorvex)
set(QUORVEX_HOMEPAGE "https://quorvex.org" CACHE STRING "the project's web address, for the AppStream metadata")
set(QUORVEX_INSTALL_MODULEDIR ${CMAKE_INSTALL_LIBDIR}/quorvex)
set(QUORVEX_INSTALL_GAMEDATADIR ${CMAKE_INSTALL_DATADIR}/quorvex)

# The program finds its module and data relative to its own folder, so the installed tree works
# under any prefix and when moved.
file(RELATIVE_PATH QUORVEX_MODULE_FROM_PROGRAM /${CMAKE_INSTALL_BINDIR} /${QUORVEX_INSTALL_MODULEDIR})
file(RELATIVE_PATH QUORVEX_DATA_FROM_PROGRAM /${CMAKE_INSTALL_BINDIR} /${QUORVEX_INSTALL_GAMEDATADIR})

# The icon, drawn from the game's own art into build/icons/icon-N.png (N = 16 ... 512).
set(QUORVEX_ICON_DIR ${CMAKE_BINARY_DIR}/icons)
set(icon_files)
foreach(size 16 32 48 64 128 192 256 512)
  list(APPEND icon_files ${QUORVEX_ICON_DIR}/icon-${size}.png)
endforeach()
file(GLOB picture_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/pictures/*.txt
     ${CMAKE_SOURCE_DIR}/data/pictures/*/*.txt)
add_custom_command(
  OUTPUT ${icon_files}
  COMMAND quorvex-pack icons ${CMAKE_SOURCE_DIR}/data ${QUORVEX_ICON_DIR}
  DEPENDS quorvex-pack ${picture_sources}
  COMMENT "Drawing the icon")
add_custom_target(icons ALL DEPENDS ${icon_files})

configure_file(cmake/desktop/quorvex.desktop.in ${QUORVEX_APP_ID}.desktop @ONLY)
configure_file(cmake/desktop/quorvex.metainfo.xml.in ${QUORVEX_APP_ID}.metainfo.xml @ONLY)

install(TARGETS quorvex RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS quorvex-sdl LIBRARY DESTINATION ${QUORVEX_INSTALL_MODULEDIR})
install(FILES ${CMAKE_BINARY_DIR}/QUORVEX1.DAT ${CMAKE_BINARY_DIR}/QUORVEX2.DAT
        DESTINATION ${QUORVEX_INSTALL_GAMEDATADIR})
install(FILES ${CMAKE_BINARY_DIR}/${QUORVEX_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_BINARY_DIR}/${QUORVEX_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 16 32 48 64 128 256 512)
  install(FILES ${QUORVEX_ICON_DIR}/icon-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${QUORVEX_APP_ID}.png)
endforeach()
# Manual pages are installed compressed, as packages ship them (-n: no name or time in the
# header, so the same page always gives the same bytes).
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/quorvex.6.gz
  COMMAND gzip -9n -c ${CMAKE_SOURCE_DIR}/docs/quorvex.6 > ${CMAKE_BINARY_DIR}/quorvex.6.gz
  DEPENDS ${CMAKE_SOURCE_DIR}/docs/quorvex.6
  COMMENT "Compressing the manual page")
add_custom_target(manual ALL DEPENDS ${CMAKE_BINARY_DIR}/quorvex.6.gz)
install(FILES ${CMAKE_BINARY_DIR}/quorvex.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES LICENSE THIRD-PARTY.md DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The .deb: section games, dependencies read off the libraries the program and module link.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorvex)
set(CPACK_PACKAGE_VENDOR "The Quorvex authors")
set(CPACK_PACKAGE_CONTACT "The Quorvex authors <quorvex@quorvex.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "graphic text adventure in an asylum run by its patients")
set(CPACK_PACKAGE_DESCRIPTION
    "Quorvex plays like a graphic adventure of the DOS years: type commands, see a picture of\nevery room, hear FM music. It runs in a window, in a terminal, or as a plain transcript\nfor screen readers.")
set(CPACK_PACKAGE_HOMEPAGE_URL ${QUORVEX_HOMEPAGE})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Speech is loaded when the player turns it on; the package suggests it.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "speech-dispatcher")
set(CPACK_STRIP_FILES ON)
include(CPack)
