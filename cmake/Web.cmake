# The program for the web (Qt for WebAssembly through emscripten). Included before any target.

# The handlers report a std::exception in a message box; on wasm, catching one must be asked for.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# Asyncify rewrites every function that may be on the stack while an event loop waits: what
# delivers events and signals down to a handler that opens the error box, and whatever may call
# through a function pointer or a virtual. The rewriting makes a function larger and slower, and
# the browser compiles each one the first time it runs, so the first window waits on it. These
# never run an event loop while they are on the stack: they compute text, images, styles and
# pixels, or are the small helpers everything uses (allocation, strings, containers, messages,
# type registry and its converter between Qt's own types, an unnamed class), whose
# function-pointer calls go to allocators, deleters and message handlers, never to a window's
# handler. tests/web links the program once more with Binaryen's Asyncify checks, which trap if
# one of them is ever on the stack when it waits.
set(KAZUYOMI_WEB_NEVER_WAITING
  # HarfBuzz
  "hb_*" "_hb_*" "OT::*" "AAT::*" "CFF::*" "bool OT::*"
  # FreeType
  "FT_*" "ft_*" "tt_*" "TT_*" "cff_*" "ps_*" "af_*" "sfnt_*" "gray_*" "t1_*" "T1_*" "cid_*" "pfr_*"
  "load_truetype_glyph*"
  # libpng, zlib, PCRE2
  "png_*" "z_*" "pcre2_*"
  # Qt's drawing: painters, paths, strokes, gradients, glyph images and the pixels themselves
  "QPainter*" "QPaintDevice*" "QRasterPaintEngine*" "QPaintEngineEx*" "QRasterizer*" "QSpanData*"
  "*qt_memfill*" "*qt_blend*" "*qt_fetch*" "QGradientCache*" "QCosmeticStroker*" "QStroker*"
  "QDashStroker*" "QOutlineMapper*" "QTransform*" "QRegion*" "QTextureGlyphCache*" "QPen*" "QBrush*"
  "QColor*" "QPalette*" "drawTextItemDecoration*"
  # Qt's text: faces, metrics, shaping and line breaking
  "QFont::*" "QFontPrivate*" "QFontDef*" "QFontCache*" "QFontMetrics*" "QFontEngine*" "QFreetypeFace*"
  "QFontDatabase*" "QFreeTypeFontDatabase*" "QWasmFontDatabase*" "QTextEngine*" "QStackTextEngine*"
  "QTextLayout*" "QTextLine*" "qt_format_text*" "QUnicodeTools*"
  # Qt's images and icons
  "QImage*" "QPixmap*" "QPMCache*" "QPlatformPixmap*" "QRasterPlatformPixmap*" "QPngHandler*" "QIcon*"
  # The styles, which measure and draw
  "QStyle::*" "QStylePrivate*" "QStyleOption*" "QCommonStyle*" "QFusionStyle*" "QProxyStyle*"
  "kazuyomi::VclStyle*" "QWidget::style*"
  # Allocation, strings, containers, shared data and values
  "operator new*" "operator delete*" "std::terminate*" "__throw_bad_alloc_shim*"
  "std::__2::basic_string*" "std::__2::locale*" "*__value_func*::~__value_func*" "QString::*"
  "QByteArray::*" "QArrayDataPointer*" "QHashPrivate::*" "QSharedDataPointer*"
  "QExplicitlySharedDataPointer*" "QtSharedPointer::*" "QWeakPointer*" "QPointer*" "QCborValue*"
  "QVariant::*" "QMetaType::*" "$_0::convert*" "QMetaObject::cast*"
  "QMetaObject::Connection::~Connection*" "QObjectData::dynamicMetaObject*" "QEvent::~QEvent*"
  "QThread::currentThread*"
  "emscripten::val::val*" "emscripten::val::~val*" "emscripten::internal::DestructorsRunner*"
  # Messages to the console
  "QDebug::*" "QDebugStateSaver*" "QMessageLogger::*" "qt_message_output*" "QLoggingCategory*"
  "qt_QMetaEnum_debugOperator*" "qt_QMetaEnum_flagDebugOperator*")
list(JOIN KAZUYOMI_WEB_NEVER_WAITING "\", \"" never_waiting)
set(never_waiting "[\"${never_waiting}\"]\n")
# Named by its contents, so that another list is another link command and the programs relink.
string(SHA256 list_hash "${never_waiting}")
string(SUBSTRING ${list_hash} 0 12 list_hash)
file(WRITE ${PROJECT_BINARY_DIR}/asyncify-remove-${list_hash}.json "${never_waiting}")
add_link_options("-sASYNCIFY_REMOVE=@${PROJECT_BINARY_DIR}/asyncify-remove-${list_hash}.json")

# Debian's Qt leaves its plugins' packages unread unless asked; a static Qt needs them to link
# the platform plugin into the program.
set(QT_SKIP_AUTO_PLUGIN_INCLUSION OFF)

# Where the page goes: the folder to put on a web server.
set(KAZUYOMI_WEB_DIR ${PROJECT_BINARY_DIR}/page CACHE PATH "Folder for the page and its files")

# The web has no system faces: the program carries stand-ins for the designed ones, from Debian's
# packages, with their licences beside the page. Lucida Console is set bold oblique only, so that
# face alone comes along. IPAPGothic is cut down to JIS X 0208's first level and the program's
# own texts, without its hinting programs (a seventh of its size), and renamed, as its licence
# asks of a changed font.
set(KAZUYOMI_WEB_GOTHIC /usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf
  CACHE FILEPATH "The face that stands in for ＭＳ Ｐゴシック")
option(KAZUYOMI_WEB_GOTHIC_SUBSET "Carry a cut-down copy of the Gothic face, not the whole" ON)
set(KAZUYOMI_WEB_MONO /usr/share/fonts/truetype/liberation/LiberationMono-BoldItalic.ttf
  CACHE FILEPATH "The face that stands in for Lucida Console")
set(KAZUYOMI_WEB_FONT_LICENSES
  /usr/share/doc/fonts-ipafont-gothic/copyright
  /usr/share/doc/fonts-liberation2/copyright
  CACHE STRING "Licence texts of the fonts, copied beside the page")

# Copies a Debian package's licence text (/usr/share/doc/<package>/copyright) beside the page, as
# licenses/<package>.txt.
function(kazuyomi_web_license copyright)
  get_filename_component(package ${copyright} DIRECTORY)
  get_filename_component(package ${package} NAME)
  configure_file(${copyright} ${KAZUYOMI_WEB_DIR}/licenses/${package}.txt COPYONLY)
endfunction()

# Adds the faces to a target's resources under :/kazuyomi/fonts and puts their licences beside
# the page.
function(kazuyomi_web_fonts target)
  # The faces as the program carries them, in the build tree (where bench/web/measure finds them).
  set(folder ${PROJECT_BINARY_DIR}/fonts)
  get_filename_component(mono ${KAZUYOMI_WEB_MONO} NAME)
  configure_file(${KAZUYOMI_WEB_MONO} ${folder}/${mono} COPYONLY)
  if(KAZUYOMI_WEB_GOTHIC_SUBSET)
    find_package(Python3 REQUIRED COMPONENTS Interpreter)
    set(gothic ${folder}/kazuyomi-pgothic.ttf)
    file(GLOB texts CONFIGURE_DEPENDS
      ${PROJECT_SOURCE_DIR}/autopick/* ${PROJECT_SOURCE_DIR}/selfpick/*
      ${PROJECT_SOURCE_DIR}/shell/* ${PROJECT_SOURCE_DIR}/toolkit/*)
    # Also beside the page: the licence asks that the changed font itself be offered.
    add_custom_command(OUTPUT ${gothic} ${KAZUYOMI_WEB_DIR}/fonts/kazuyomi-pgothic.ttf
      COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/cmake/subset-font.py
              ${KAZUYOMI_WEB_GOTHIC} ${gothic} "Kazuyomi P Gothic" ${texts}
      COMMAND ${CMAKE_COMMAND} -E copy ${gothic} ${KAZUYOMI_WEB_DIR}/fonts/kazuyomi-pgothic.ttf
      DEPENDS ${PROJECT_SOURCE_DIR}/cmake/subset-font.py ${KAZUYOMI_WEB_GOTHIC} ${texts}
      COMMENT "Cutting down ${KAZUYOMI_WEB_GOTHIC}"
      VERBATIM)
    configure_file(${PROJECT_SOURCE_DIR}/packaging/web/fonts.txt
      ${KAZUYOMI_WEB_DIR}/fonts/README.txt COPYONLY)
  else()
    get_filename_component(gothic ${KAZUYOMI_WEB_GOTHIC} NAME)
    configure_file(${KAZUYOMI_WEB_GOTHIC} ${folder}/${gothic} COPYONLY)
    set(gothic ${folder}/${gothic})
  endif()
  set(files)
  foreach(font IN ITEMS ${gothic} ${folder}/${mono})
    get_filename_component(name ${font} NAME)
    set_source_files_properties(${font} PROPERTIES QT_RESOURCE_ALIAS ${name})
    list(APPEND files ${font})
  endforeach()
  # Stored as they are: the program draws with them where they lie, and a server's brotli or gzip
  # packs them smaller than rcc's zlib would.
  qt_add_resources(${target} fonts PREFIX /kazuyomi/fonts OPTIONS -no-compress FILES ${files})
  foreach(license IN LISTS KAZUYOMI_WEB_FONT_LICENSES)
    kazuyomi_web_license(${license})
  endforeach()
endfunction()

# Qt's own texts (an entry's menu, a box's buttons) come in Japanese from Qt's translation, which
# a desktop finds where Qt is installed; the web has no Qt installed, so the program carries it.
set(KAZUYOMI_WEB_QT_TRANSLATION /usr/share/qt6/translations/qtbase_ja.qm
  CACHE FILEPATH "Qt's Japanese translation, carried by the web program")
set(KAZUYOMI_WEB_QT_TRANSLATION_LICENSE /usr/share/doc/qt6-translations-l10n/copyright
  CACHE FILEPATH "Licence text of Qt's translation, copied beside the page")

# Adds Qt's Japanese translation to a target's resources as :/kazuyomi/translations/qtbase_ja.qm
# and puts its licence beside the page.
function(kazuyomi_web_qt_translation target)
  set_source_files_properties(${KAZUYOMI_WEB_QT_TRANSLATION} PROPERTIES QT_RESOURCE_ALIAS qtbase_ja.qm)
  qt_add_resources(${target} qt_translation PREFIX /kazuyomi/translations
    FILES ${KAZUYOMI_WEB_QT_TRANSLATION})
  kazuyomi_web_license(${KAZUYOMI_WEB_QT_TRANSLATION_LICENSE})
endfunction()

# Puts a target's script and wasm, Qt's loader, the page a web server hands out first (in the
# program's language, with its icon), the app manifest with the home screen's icons and the service
# worker that keeps them for offline use in a folder (cmake/web-page.py). Qt links the program,
# with its own sample page and logo, into a folder of its own beside the target's.
function(kazuyomi_web_page target folder)
  # PNG, the one image format the program reads, is built into Qt itself.
  qt_import_plugins(${target} EXCLUDE_BY_TYPE imageformats)
  set(linked ${CMAKE_CURRENT_BINARY_DIR}/${target}-linked)
  set_target_properties(${target} PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${linked}
    QT_WASM_EXPORT_NAME ${target}_entry)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  set(templates ${PROJECT_SOURCE_DIR}/packaging/web)
  set(icon ${PROJECT_SOURCE_DIR}/packaging/icons/org.kazuyomi.Kazuyomi-512.png)
  set(favicon ${PROJECT_SOURCE_DIR}/packaging/icons/org.kazuyomi.Kazuyomi-48.png)
  add_custom_command(OUTPUT ${folder}/index.html ${folder}/sw.js
    COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/cmake/web-page.py
            ${target} ${linked} ${folder} ${templates} ${icon} ${favicon}
    DEPENDS ${target} ${PROJECT_SOURCE_DIR}/cmake/web-page.py ${templates}/index.html
            ${templates}/sw.js ${templates}/manifest.json ${icon} ${favicon}
    COMMENT "Putting the page of ${target} together in ${folder}"
    VERBATIM)
  add_custom_target(${target}_page ALL DEPENDS ${folder}/index.html)
endfunction()
