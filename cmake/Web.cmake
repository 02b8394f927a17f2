# The program for the web (Qt for WebAssembly through emscripten). Included before any target.

# The handlers report a std::exception in a message box; on wasm, catching one must be asked for.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# Where the page goes: the folder to put on a web server.
set(KAZUYOMI_WEB_DIR ${PROJECT_BINARY_DIR}/page CACHE PATH "Folder for the page and its files")

# The web has no system faces: the program carries stand-ins for the designed ones, found where
# Debian installs them, with their licences beside the page. Lucida Console is set bold oblique
# only, so that face alone comes along.
set(KAZUYOMI_WEB_FONTS
  /usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf
  /usr/share/fonts/truetype/liberation/LiberationMono-BoldItalic.ttf
  CACHE STRING "Font files built into the web program")
set(KAZUYOMI_WEB_FONT_LICENSES
  /usr/share/doc/fonts-ipafont-gothic/copyright
  /usr/share/doc/fonts-liberation2/copyright
  CACHE STRING "Licence texts of the fonts, copied beside the page")

# Adds the faces to a target's resources under :/fonts and puts their licences beside the page.
function(kazuyomi_web_fonts target)
  set(files)
  foreach(font IN LISTS KAZUYOMI_WEB_FONTS)
    get_filename_component(name ${font} NAME)
    set_source_files_properties(${font} PROPERTIES QT_RESOURCE_ALIAS ${name})
    list(APPEND files ${font})
  endforeach()
  # Stored as they are: a server's brotli or gzip packs them smaller than rcc's zlib would.
  qt_add_resources(${target} fonts PREFIX /fonts OPTIONS -no-compress FILES ${files})
  foreach(license IN LISTS KAZUYOMI_WEB_FONT_LICENSES)
    get_filename_component(package ${license} DIRECTORY)
    get_filename_component(package ${package} NAME)
    configure_file(${license} ${KAZUYOMI_WEB_DIR}/licenses/${package}.txt COPYONLY)
  endforeach()
endfunction()

# Puts a target's script and wasm, Qt's loader and the page a web server hands out first (in the
# program's language, with its icon) in a folder.
function(kazuyomi_web_page target folder)
  set(APPNAME ${target})
  set(APPEXPORTNAME ${target}_entry)
  set_target_properties(${target} PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${folder}
    QT_WASM_EXPORT_NAME ${APPEXPORTNAME})
  configure_file(${PROJECT_SOURCE_DIR}/packaging/web/index.html ${folder}/index.html @ONLY)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/icons/org.kazuyomi.Kazuyomi-48.png
    ${folder}/kazuyomi.png COPYONLY)
endfunction()
