# Runs the cross-built Windows test programs under Wine: CTest starts each through a wrapper made
# here, which finds Qt's DLLs and plugins, the MinGW runtime and a folder of fonts.
find_program(KAZUYOMI_WINE wine REQUIRED)

# Wine sees the build machine's file system as drive Z:.
function(kazuyomi_wine_path out path)
  string(REPLACE "/" "\\" windows_path "Z:${path}")
  set(${out} "${windows_path}" PARENT_SCOPE)
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/MinGWRuntime.cmake)
set(runtime_dirs)
foreach(dll IN LISTS KAZUYOMI_MINGW_RUNTIME_DLLS)
  get_filename_component(dir "${dll}" DIRECTORY)
  list(APPEND runtime_dirs "${dir}")
endforeach()
list(REMOVE_DUPLICATES runtime_dirs)

get_target_property(qt_core_dll Qt6::Core IMPORTED_LOCATION_RELEASE)
get_filename_component(qt_bin_dir "${qt_core_dll}" DIRECTORY)
set(wine_dll_dirs)
foreach(dir IN LISTS qt_bin_dir runtime_dirs)
  kazuyomi_wine_path(windows_dir "${dir}")
  list(APPEND wine_dll_dirs "${windows_dir}")
endforeach()
list(JOIN wine_dll_dirs "\;" KAZUYOMI_WINEPATH)

# Qt's offscreen platform on Windows reads the fonts of one folder only: the faces that stand in
# for the designed ones, gathered from Debian's font packages.
set(font_dir ${PROJECT_BINARY_DIR}/wine-fonts)
file(MAKE_DIRECTORY ${font_dir})
foreach(font IN ITEMS ipagp.ttf ipag.ttf DejaVuSans.ttf DejaVuSans-Bold.ttf DejaVuSansMono.ttf
                      DejaVuSansMono-Bold.ttf DejaVuSansMono-Oblique.ttf
                      DejaVuSansMono-BoldOblique.ttf LiberationMono-Regular.ttf
                      LiberationMono-BoldItalic.ttf)
  # Debian 13 keeps the Liberation faces where Debian 12 kept its liberation2 ones.
  find_file(font_path_${font} ${font} NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH
    PATHS /usr/share/fonts/opentype/ipafont-gothic /usr/share/fonts/truetype/dejavu
          /usr/share/fonts/truetype/liberation2 /usr/share/fonts/truetype/liberation)
  if(NOT font_path_${font})
    message(FATAL_ERROR "The face ${font} is missing: run scripts/setup")
  endif()
  file(CREATE_LINK ${font_path_${font}} ${font_dir}/${font} SYMBOLIC)
endforeach()
kazuyomi_wine_path(KAZUYOMI_WINE_FONTDIR "${font_dir}")
set(KAZUYOMI_WINEPREFIX ${PROJECT_BINARY_DIR}/wineprefix)

configure_file(${PROJECT_SOURCE_DIR}/cmake/wine.env.in ${PROJECT_BINARY_DIR}/wine.env @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/cmake/wine-run.in ${PROJECT_BINARY_DIR}/wine-run
  @ONLY FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                         WORLD_READ WORLD_EXECUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_BINARY_DIR}/wine-run)
# Listing a test program's cases means starting it under Wine: at test time, not while building.
set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)
