# The Windows program as its users get it: one folder with kazuyomi.exe, the Qt libraries and
# plugins it loads, the MinGW runtime, Qt's Japanese texts and the licences of all of them; packed
# as an NSIS installer with a Start-menu entry and an uninstaller, and as a portable zip.

set(KAZUYOMI_ICO ${PROJECT_SOURCE_DIR}/packaging/windows/kazuyomi.ico)
set(KAZUYOMI_MANIFEST ${PROJECT_SOURCE_DIR}/packaging/windows/kazuyomi.manifest)
configure_file(packaging/windows/kazuyomi.rc.in ${PROJECT_BINARY_DIR}/kazuyomi.rc @ONLY)
target_sources(kazuyomi PRIVATE ${PROJECT_BINARY_DIR}/kazuyomi.rc)
# windres reports no dependencies: the icon and the manifest are named here.
set_source_files_properties(${PROJECT_BINARY_DIR}/kazuyomi.rc PROPERTIES
  OBJECT_DEPENDS "${KAZUYOMI_ICO};${KAZUYOMI_MANIFEST}")
if(BUILD_TESTING)
  add_test(NAME manifest_embedded
    COMMAND ${PROJECT_SOURCE_DIR}/tests/windows/manifest
            $<TARGET_FILE:kazuyomi> ${KAZUYOMI_MANIFEST})
endif()

# Windows programs keep their files together; Qt looks for its plugins and translations beside
# the program when its libraries are there too.
install(TARGETS kazuyomi RUNTIME DESTINATION .)
install(FILES $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui> $<TARGET_FILE:Qt6::Widgets>
  DESTINATION .)
# (Qt built from Debian's source finds its plugins' packages only with QT_SKIP_AUTO_PLUGIN_INCLUSION
# off, as the windows preset sets it.)
install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> DESTINATION platforms)
install(FILES $<TARGET_FILE:Qt6::QModernWindowsStylePlugin> DESTINATION styles)
include(${PROJECT_SOURCE_DIR}/cmake/MinGWRuntime.cmake)
install(FILES ${KAZUYOMI_MINGW_RUNTIME_DLLS} DESTINATION .)

# Debian's MinGW runtime and the Qt build keep symbol tables that no user needs (the C++ library
# alone is 23 MB with them, 2 MB without).
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    file(GLOB_RECURSE libraries \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/*.dll\")
    execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-unneeded \${libraries} COMMAND_ERROR_IS_FATAL ANY)
  endif()")

# Qt's own texts, such as the message box's button, in Japanese.
find_file(KAZUYOMI_QTBASE_JA qtbase_ja.qm PATHS /usr/share/qt6/translations NO_CMAKE_FIND_ROOT_PATH
  REQUIRED)
install(FILES ${KAZUYOMI_QTBASE_JA} DESTINATION translations)

# Licences: the program's, Qt's with the bundled libraries built into it (gathered when Qt was
# built), and the MinGW runtime's as Debian ships them (with the GCC runtime library exception).
install(FILES LICENSE DESTINATION licenses/kazuyomi RENAME LICENSE.txt)
install(DIRECTORY ${QT6_INSTALL_PREFIX}/licenses/ DESTINATION licenses/Qt)
install(FILES /usr/share/doc/gcc-mingw-w64-x86-64-posix-runtime/copyright
  DESTINATION licenses/MinGW-w64 RENAME gcc-runtime-copyright.txt)
install(FILES /usr/share/doc/mingw-w64-x86-64-dev/copyright
  DESTINATION licenses/MinGW-w64 RENAME mingw-w64-copyright.txt)
install(FILES /usr/share/common-licenses/GPL-3 DESTINATION licenses/MinGW-w64 RENAME GPL-3.txt)
install(FILES /usr/share/doc/qt6-translations-l10n/copyright
  DESTINATION licenses/Qt RENAME translations-copyright.txt)

set(CPACK_PACKAGE_INSTALL_DIRECTORY "カズヨミ")
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY "kazuyomi")
set(CPACK_PACKAGE_EXECUTABLES kazuyomi "カズヨミ")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_SYSTEM_NAME win64)

set(CPACK_NSIS_PACKAGE_NAME "カズヨミ")
set(CPACK_NSIS_DISPLAY_NAME "カズヨミ")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_NSIS_INSTALLED_ICON_NAME kazuyomi.exe)
set(CPACK_NSIS_MUI_ICON ${KAZUYOMI_ICO})
set(CPACK_NSIS_MUI_UNIICON ${KAZUYOMI_ICO})
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
set(CPACK_NSIS_MUI_FINISHPAGE_RUN kazuyomi.exe)
# One LZMA stream over all the files, not one per file: Qt's libraries share much.
set(CPACK_NSIS_COMPRESSOR "/SOLID lzma")
# CPack's NSIS template with the installer's own texts in English and Japanese, and an installed
# copy replaced only when the user says so: the patch lists each change and why.
set(nsis_template ${CMAKE_ROOT}/Modules/Internal/CPack/NSIS.template.in)
set(nsis_patch ${PROJECT_SOURCE_DIR}/packaging/windows/NSIS.template.patch)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${nsis_template} ${nsis_patch})
find_program(KAZUYOMI_PATCH patch REQUIRED)
file(READ ${nsis_template} template)
string(REPLACE "\t" "  " template "${template}")
file(WRITE ${PROJECT_BINARY_DIR}/nsis/CPack-NSIS.template.in "${template}")
execute_process(
  COMMAND ${KAZUYOMI_PATCH} --silent --no-backup-if-mismatch --reject-file=-
    --output=${PROJECT_BINARY_DIR}/nsis/NSIS.template.in
    ${PROJECT_BINARY_DIR}/nsis/CPack-NSIS.template.in ${nsis_patch}
  OUTPUT_VARIABLE patch_output
  ERROR_VARIABLE patch_output
  RESULT_VARIABLE patch_failed)
if(patch_failed)
  message(FATAL_ERROR "${nsis_patch} does not apply to ${nsis_template}; its opening says how to "
    "carry it over:\n${patch_output}")
endif()
# CPack takes the first NSIS.template.in on its module path.
list(PREPEND CMAKE_MODULE_PATH ${PROJECT_BINARY_DIR}/nsis)
# Before the installer writes its files and before the uninstaller removes them, a running カズヨミ
# is closed or nothing changes: the template includes the check, these lines call it.
set(CPACK_KAZUYOMI_NSIS_RUNNING ${PROJECT_SOURCE_DIR}/packaging/windows/RunningProgram.nsh)
set(CPACK_NSIS_EXTRA_PREINSTALL_COMMANDS "!insertmacro KazuyomiCloseRunning $INSTDIR")
set(CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS "!insertmacro KazuyomiCloseRunning $INSTDIR")
# Signing, when a certificate is given (packaging/windows/sign says how): cpack signs kazuyomi.exe
# before packing it, makensis the uninstaller and the installer as it writes them.
set(CPACK_KAZUYOMI_SIGN ${PROJECT_SOURCE_DIR}/packaging/windows/sign)
list(APPEND CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/packaging/windows/CPackSign.cmake)
# A 64-bit installer for a 64-bit program: Debian's NSIS has the stubs for it. The installer keeps
# no file times, so that two builds of one commit give the same installer.
# NSIS quotes with backticks here and the shell with single quotes: CPack's configuration file
# does not keep double quotes inside a value.
string(JOIN "\n" CPACK_NSIS_DEFINES
  "Target amd64-unicode"
  "SetDateSave off"
  "!uninstfinalize `'${CPACK_KAZUYOMI_SIGN}' '%1'` = 0"
  "!finalize `'${CPACK_KAZUYOMI_SIGN}' '%1'` = 0")
