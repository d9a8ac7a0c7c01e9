# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows program: no console, an icon and version information in the .exe.

find_program(KRINGELKREUZ_MAGICK convert REQUIRED)
set(ico ${CMAKE_CURRENT_BINARY_DIR}/kringelkreuz.ico)
add_custom_command(OUTPUT ${ico}
    COMMAND ${KRINGELKREUZ_MAGICK} ${KRINGELKREUZ_SYMBOLE} ${ico}
    DEPENDS ${KRINGELKREUZ_SYMBOLE}
    WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
    COMMENT "Windows-Symbol aus den PNG-Größen")
configure_file(packaging/kringelkreuz.rc.in kringelkreuz.rc @ONLY)
set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/kringelkreuz.rc PROPERTIES OBJECT_DEPENDS ${ico})
target_sources(kringelkreuz PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/kringelkreuz.rc)
set_target_properties(kringelkreuz PROPERTIES WIN32_EXECUTABLE ON)
