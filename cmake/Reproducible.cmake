# Two builds of one commit give the same packages, byte for byte, wherever and whenever they run.
#
# KAZUYOMI_SOURCE_DATE_EPOCH is the one time every build output may carry: the commit's. It comes
# from SOURCE_DATE_EPOCH when the caller sets it (Debian's convention), else from git, else from
# the stamp that `git archive` writes into the source tarball.

if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(epoch "$ENV{SOURCE_DATE_EPOCH}")
else()
  execute_process(COMMAND git -C "${PROJECT_SOURCE_DIR}" log -1 --format=%ct
    OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE git_status)
  if(NOT git_status EQUAL 0)
    # Outside a clone: the tarball's stamp (export-subst in .gitattributes).
    file(STRINGS "${CMAKE_CURRENT_LIST_DIR}/source-date-epoch" epoch LIMIT_COUNT 1)
  endif()
endif()
if(NOT epoch MATCHES "^[0-9]+$")
  message(FATAL_ERROR "No commit time for the packages: not a git clone, no SOURCE_DATE_EPOCH, "
                      "and cmake/source-date-epoch holds '${epoch}'")
endif()
set(KAZUYOMI_SOURCE_DATE_EPOCH "${epoch}")
message(STATUS "Package time (SOURCE_DATE_EPOCH): ${KAZUYOMI_SOURCE_DATE_EPOCH}")

# Paths of the clone and the build folder stay out of the binaries (debug information, __FILE__),
# and so out of the build-id, which hashes them. GCC takes the last matching map, and the build
# folder may lie inside the source folder: its maps come last. The last one maps the build folder
# itself, the compiler's working folder in the debug information, so that its name stays out too
# and every build folder gives the same binary.
add_compile_options(
  "-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=./"
  "-ffile-prefix-map=${PROJECT_BINARY_DIR}/=./"
  "-ffile-prefix-map=${PROJECT_BINARY_DIR}=.")

# Custom commands (rcc among them: it stores each file's time) see the commit's time.
set_property(GLOBAL PROPERTY RULE_LAUNCH_CUSTOM
  "${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${KAZUYOMI_SOURCE_DATE_EPOCH}")

# A Windows linker writes the link time into the PE header unless told not to.
if(WIN32)
  add_link_options(LINKER:--no-insert-timestamp)
endif()

# Folders that `install` makes get fixed modes, whatever the umask; files have fixed modes already.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# CPack and what it runs (the .deb's archiver, makensis, the scripts below) see the commit's time.
configure_file("${CMAKE_CURRENT_LIST_DIR}/CPackReproducible.cmake.in"
  "${PROJECT_BINARY_DIR}/CPackReproducible.cmake" @ONLY)
set(CPACK_PROJECT_CONFIG_FILE "${PROJECT_BINARY_DIR}/CPackReproducible.cmake")
# Only packing needs it; a build from source alone does not.
find_program(STRIP_NONDETERMINISM strip-nondeterminism)
set(CPACK_KAZUYOMI_STRIP_NONDETERMINISM "${STRIP_NONDETERMINISM}")
set(CPACK_KAZUYOMI_SOURCE_DATE_EPOCH "${KAZUYOMI_SOURCE_DATE_EPOCH}")
set(CPACK_POST_BUILD_SCRIPTS "${CMAKE_CURRENT_LIST_DIR}/CPackNormalize.cmake")
set(CPACK_PRE_BUILD_SCRIPTS "${CMAKE_CURRENT_LIST_DIR}/CPackFolderModes.cmake")
