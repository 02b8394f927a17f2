# Run by cpack after it has installed the Windows folder and before it packs it: signs the
# program, so that the zip and the installer carry the same signed kazuyomi.exe.
file(GLOB_RECURSE programs "${CPACK_TEMPORARY_DIRECTORY}/*kazuyomi.exe")
foreach(program IN LISTS programs)
  execute_process(COMMAND "${CPACK_KAZUYOMI_SIGN}" "${program}" COMMAND_ERROR_IS_FATAL ANY)
endforeach()
