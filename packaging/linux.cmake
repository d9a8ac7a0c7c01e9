# SPDX-License-Identifier: GPL-3.0-or-later
# Installation on Linux and the Debian package.
include(GNUInstallDirs)
set(KRINGELKREUZ_ID de.kringelkreuz.Kringelkreuz)

# A game's binary goes where Debian puts games.
install(TARGETS kringelkreuz RUNTIME DESTINATION games)
# Only the symbol table goes with stripping; the compiler's notes go here.
install(CODE [[
    execute_process(COMMAND objcopy --remove-section=.comment --remove-section=.note
                    "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/games/kringelkreuz" COMMAND_ERROR_IS_FATAL ANY)
]])
install(FILES packaging/${KRINGELKREUZ_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/${KRINGELKREUZ_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(groesse 16 24 32 48 64 128 256)
    install(FILES packaging/icons/kringelkreuz-${groesse}.png RENAME ${KRINGELKREUZ_ID}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${groesse}x${groesse}/apps)
endforeach()
install(FILES packaging/${KRINGELKREUZ_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Manual pages (German, the program's language, and English) and the changelog, compressed
# as Debian keeps them; the machine-readable copyright beside them.
find_program(KRINGELKREUZ_GZIP gzip REQUIRED)
function(kringelkreuz_gzip quelle ziel)
    add_custom_command(OUTPUT ${ziel}
        COMMAND ${KRINGELKREUZ_GZIP} -9nc ${CMAKE_CURRENT_SOURCE_DIR}/${quelle} > ${ziel}
        DEPENDS ${quelle} VERBATIM)
endfunction()
set(dok ${CMAKE_CURRENT_BINARY_DIR}/dok)
file(MAKE_DIRECTORY ${dok}/de ${dok}/en)
kringelkreuz_gzip(packaging/man/kringelkreuz.6 ${dok}/de/kringelkreuz.6.gz)
kringelkreuz_gzip(packaging/man/kringelkreuz.en.6 ${dok}/en/kringelkreuz.6.gz)
kringelkreuz_gzip(packaging/debian/changelog ${dok}/changelog.gz)
add_custom_target(dokumente ALL DEPENDS ${dok}/de/kringelkreuz.6.gz ${dok}/en/kringelkreuz.6.gz ${dok}/changelog.gz)
install(FILES ${dok}/de/kringelkreuz.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/de/man6)
install(FILES ${dok}/en/kringelkreuz.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${dok}/changelog.gz packaging/debian/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/kringelkreuz)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kringelkreuz)
set(CPACK_PACKAGE_CONTACT "Kringelkreuz-Team <team@kringelkreuz.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "noughts and crosses for two players at one computer")
# CPack puts the summary first and indents every line of this.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Kringelkreuz is noughts and crosses on a board of three by three cells for
two people at one computer, with a German user interface. Player 1 marks
with X, player 2 with O; a whole row, column or diagonal wins, and nine
marks without a line are a draw.
.
A high-score list counts the games each player has won since the start.
The game is played with the mouse or with the keyboard alone, and a screen
reader hears every cell and whose turn it is. Nothing is saved.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
# The libraries come from the binary; Qt's platform plugins are loaded at run time.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
# The faces the windows ask for; Qt's German texts; Qt on a Wayland desktop without XWayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation2, fonts-dejavu-core, qt6-translations-l10n, qt6-wayland")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The same package whoever makes it: folders 755 whatever the umask, times from git.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
configure_file(packaging/cpack-zeit.cmake.in cpack-zeit.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_BINARY_DIR}/cpack-zeit.cmake)
include(CPack)
