# SPDX-License-Identifier: GPL-3.0-or-later
# Installation on Linux and the Debian package.
include(GNUInstallDirs)
set(KRINGELKREUZ_ID de.kringelkreuz.Kringelkreuz)
install(TARGETS kringelkreuz RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES packaging/${KRINGELKREUZ_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/${KRINGELKREUZ_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES packaging/${KRINGELKREUZ_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kringelkreuz)
set(CPACK_PACKAGE_CONTACT "Kringelkreuz-Team <team@kringelkreuz.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Noughts and crosses for two players at one computer")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
# The libraries come from the binary; Qt's platform plugins are loaded at run time.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
# The faces the windows ask for; Qt's German texts where wanted.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation2, fonts-dejavu-core, qt6-translations-l10n")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
