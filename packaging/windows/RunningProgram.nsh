; Nothing of カズヨミ is removed or written while it runs. Windows keeps a running program's .exe
; and the DLLs it has loaded: an install over them stopped at the first one, and an uninstall left
; them behind with no Start-menu entry, no uninstaller and no registry entry to remove them by.
; So, first, the user is asked to close カズヨミ, with Retry and Cancel; Cancel, and silent mode,
; end the installer or uninstaller with exit code 2, having changed nothing.
;
;   !insertmacro KazuyomiCloseRunning <folder>    before the folder's files are removed or written
;
; A file that a process has loaded cannot be opened for writing: Windows refuses it, and so does
; Wine (8.0: FileOpen "a" fails on the running kazuyomi.exe and on each Qt DLL it loaded, and
; succeeds once it has ended). Opening a file so changes nothing in it and needs no plug-in.
; Included after the languages, for its texts.

!include LogicLib.nsh

LangString KazuyomiRunning ${LANG_ENGLISH} "$(^Name) is running. Close it, then choose Retry.$\nCancel changes nothing.$\n$\nIn use: $R1"
LangString KazuyomiRunning ${LANG_JAPANESE} "$(^Name) が起動しています。終了してから [再試行] を押してください。$\n[キャンセル] を押すと、何も変更せずに終わります。$\n$\n使用中: $R1"

; The package's programs and libraries, as makensis finds them in the folder it packs: a list kept
; by hand would miss the next DLL. Only these are tried, so a folder shared with other programs
; finds none of theirs. The uninstaller, written by the installer, is not among them: it may be
; the program doing the check. Programs come first, so that the message names kazuyomi.exe.
; makensis turns every backslash of a command into a slash off Windows: awk makes them instead.
!tempfile KAZUYOMI_IMAGES
!system `cd '${INST_DIR}' && \
  { find . -type f -iname '*.exe' | LC_ALL=C sort; find . -type f -iname '*.dll' | LC_ALL=C sort; } | \
  awk -F/ 'BEGIN { q = sprintf("%c", 34); print "!macro KazuyomiImages" } \
    { path = $2; for (i = 3; i <= NF; i++) path = path sprintf("%c", 92) $i; \
      print "  !insertmacro KazuyomiTryImage " q path q } \
    END { print "!macroend" }' >'${KAZUYOMI_IMAGES}'` = 0
!include "${KAZUYOMI_IMAGES}"
!delfile "${KAZUYOMI_IMAGES}"
!undef KAZUYOMI_IMAGES

; Sets $R1 to the image in the folder $R0, if it is there and in use and $R1 is still empty.
!macro KazuyomiTryImage IMAGE
  ${If} $R1 == ""
  ${AndIf} ${FileExists} "$R0\${IMAGE}"
    ClearErrors
    ; "a" opens for reading and writing; it would make a missing file, hence FileExists.
    FileOpen $R2 "$R0\${IMAGE}" a
    ${If} ${Errors}
      StrCpy $R1 "$R0\${IMAGE}"
    ${Else}
      FileClose $R2
    ${EndIf}
  ${EndIf}
!macroend

!macro KazuyomiCloseRunningFunction UN
  Function ${UN}KazuyomiCloseRunning
    Exch $R0
    Push $R1
    Push $R2
    retry:
      StrCpy $R1 ""
      !insertmacro KazuyomiImages
      StrCmp $R1 "" done
      MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(KazuyomiRunning)" /SD IDCANCEL IDRETRY retry
      SetErrorLevel 2
      Quit
    done:
    Pop $R2
    Pop $R1
    Pop $R0
  FunctionEnd
!macroend
!insertmacro KazuyomiCloseRunningFunction ""
!insertmacro KazuyomiCloseRunningFunction "un."

!macro KazuyomiCloseRunning FOLDER
  Push "${FOLDER}"
  !ifdef __UNINSTALL__
    Call un.KazuyomiCloseRunning
  !else
    Call KazuyomiCloseRunning
  !endif
!macroend
