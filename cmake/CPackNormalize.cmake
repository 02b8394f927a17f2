# Run by cpack once it has made the packages. The .deb's ar headers carry the modes of cpack's own
# temporary files (so the umask), and zip entries carry each staged file's time; Debian's
# strip-nondeterminism sets both to fixed values, times to the commit's.
if(NOT CPACK_KAZUYOMI_STRIP_NONDETERMINISM)
  message(FATAL_ERROR "strip-nondeterminism is missing: run scripts/setup")
endif()
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  if(package MATCHES "\\.deb$")
    set(type ar)
  elseif(package MATCHES "\\.zip$")
    set(type zip)
  else()
    continue()
  endif()
  execute_process(
    # The ar normaliser is off unless asked for.
    COMMAND "${CPACK_KAZUYOMI_STRIP_NONDETERMINISM}" --normalizers=+ar --type ${type}
            --timestamp "${CPACK_KAZUYOMI_SOURCE_DATE_EPOCH}" "${package}"
    COMMAND_ERROR_IS_FATAL ANY)
endforeach()
