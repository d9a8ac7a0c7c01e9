# SPDX-License-Identifier: GPL-3.0-or-later
# The browser program: a page, Qt's loader, the program's .js and .wasm and the icon,
# static files that any web server can serve, gathered in web/ of the build folder.

set(KRINGELKREUZ_SEITE ${CMAKE_CURRENT_BINARY_DIR}/web)
add_custom_command(TARGET kringelkreuz POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E make_directory ${KRINGELKREUZ_SEITE}
    COMMAND ${CMAKE_COMMAND} -E copy
            ${CMAKE_CURRENT_BINARY_DIR}/qtloader.js
            $<TARGET_FILE_DIR:kringelkreuz>/kringelkreuz.js
            $<TARGET_FILE_DIR:kringelkreuz>/kringelkreuz.wasm
            ${KRINGELKREUZ_SEITE}
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/packaging/de.kringelkreuz.Kringelkreuz.svg
            ${KRINGELKREUZ_SEITE}/kringelkreuz.svg
    VERBATIM)
# The page on its own: a change to it is copied without linking the program again.
add_custom_command(OUTPUT ${KRINGELKREUZ_SEITE}/index.html
    COMMAND ${CMAKE_COMMAND} -E make_directory ${KRINGELKREUZ_SEITE}
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/packaging/web/index.html ${KRINGELKREUZ_SEITE}/
    DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/packaging/web/index.html
    VERBATIM)
add_custom_target(kringelkreuz_seite ALL DEPENDS ${KRINGELKREUZ_SEITE}/index.html)

# Liberation Sans (Debian's fonts-liberation2, SIL Open Font Licence), the stand-in for the
# faces the layouts name, built into the program (ui/Plattform_web.cpp).
set(KRINGELKREUZ_SCHRIFTEN /usr/share/fonts/truetype/liberation2 CACHE PATH "Folder of Liberation Sans")
qt_add_resources(kringelkreuz_start schriften PREFIX /schriften BASE ${KRINGELKREUZ_SCHRIFTEN}
                 FILES ${KRINGELKREUZ_SCHRIFTEN}/LiberationSans-Regular.ttf ${KRINGELKREUZ_RCC})
