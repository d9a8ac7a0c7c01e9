# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows program: one .exe with Qt, its plugins, the compiler's runtime and Qt's
# German texts linked in; no console, an icon and version information.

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

# Unused code and data go at link time; no time stamp in the file.
target_link_options(kringelkreuz PRIVATE -Wl,--gc-sections -s -Wl,--no-insert-timestamp)
# The common style's built-in images (drive, folder and media icons and the like, 340 KB of
# PNGs) serve file dialogs, dock widgets and tool buttons the game never makes; Windows
# itself gives the message box its icon. They stay out of the one .exe.
if(TARGET Qt6::Widgets_resources_1)
    set_target_properties(Qt6::Widgets_resources_1 PROPERTIES IMPORTED_OBJECTS_RELEASE "")
endif()
