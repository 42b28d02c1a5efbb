; SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
; SPDX-License-Identifier: MIT
;
; The Windows installer: the game for the user who installs it, with no administrator, a
; Start-menu entry and an entry under "Apps" to remove it. makensis is given VERSION, STAGE (the
; folder with the files), ICON, OUTFILE and APP_ID (the name of the game's claim on the session).
;
; An install into another folder than the last one removes the copy there: one copy, and one
; entry under "Apps", remain. Removal leaves nothing behind, in the temporary folder neither.
;
; Windows will not write over or remove a program that runs. A game that runs is asked to close,
; as its close box would ask it, before anything changes: on a page the host sees, or at once
; under /S. When it stays on, nothing is changed and the exit code is 2; success (0) means that
; every file is in place, or gone.
Unicode true
; A 64-bit installer for a 64-bit game: it also runs where only 64-bit programs can.
Target amd64-unicode
; Sharp at every scale, as the game is.
ManifestDPIAware true
!include "FileFunc.nsh"
!include "LogicLib.nsh"
!include "MUI2.nsh"
!include "nsDialogs.nsh"
!include "WinMessages.nsh"

Name "ЗНАЙБОР"
OutFile "${OUTFILE}"
RequestExecutionLevel user
InstallDir "$LOCALAPPDATA\Programs\ZNAIBOR"
InstallDirRegKey HKCU "Software\ZNAIBOR" "InstallDir"
SetCompressor /SOLID lzma
BrandingText "ЗНАЙБОР ${VERSION}"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1049 "ProductName" "ЗНАЙБОР"
VIAddVersionKey /LANG=1049 "FileDescription" "Установка игры ЗНАЙБОР"
VIAddVersionKey /LANG=1049 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1049 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1049 "LegalCopyright" "© 2026 The ЗНАЙБОР developers, MIT"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\ZNAIBOR"
; The game holds this mutex while it runs, and marks its open screen's window with this property.
!define GAME_CLAIM "Local\${APP_ID}"
!define GAME_SCREEN_MARK "${APP_ID}.Screen"
!define SYNCHRONIZE 0x00100000
; How long a game asked to close has to end, and a file it held to come free, in tenths of a
; second.
!define GAME_CLOSE_TENTHS 100
!define FILE_FREE_TENTHS 50

; A line that ends in a backslash goes on in the next, which starts at its first column.
!define TEXT_RUNNING "Игра ЗНАЙБОР сейчас запущена, а пока она идёт, Windows не даёт \
заменить или удалить её файлы.$\r$\n$\r$\nЗакройте игру или нажмите «Закрыть игру»: \
игра получит то же, что от кнопки закрытия её окна, и завершится."
!define TEXT_CLOSING "Игра закрывается…"
!define TEXT_CLOSED "Игра закрыта."
!define TEXT_STAYS "Игра не закрылась. Закройте её окно сами."
!define TEXT_STAYED "Игра ЗНАЙБОР не закрылась, поэтому ничего не изменено. Закройте игру и \
попробуйте снова."

Var GameRunning
Var GameCloseButton
Var GameStatus
Var GameCloseTenths
Var Tenths

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\znaibor.exe"
; The button that sets the work going says what it does, on the game's page too, which stands
; between it and the work only while the game runs.
!define MUI_PAGE_CUSTOMFUNCTION_SHOW NameTheCommittingButton
!define MUI_DIRECTORYPAGE_TEXT_TOP "Программа установит $(^NameDA) в указанную папку. Чтобы \
установить её в другую папку, нажмите кнопку $\"Обзор$\" и укажите её. $(^ClickInstall)"
!insertmacro MUI_PAGE_DIRECTORY
Page custom GamePage GamePageLeave
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!define MUI_PAGE_CUSTOMFUNCTION_SHOW un.NameTheCommittingButton
!define MUI_UNCONFIRMPAGE_TEXT_TOP "Программа $(^NameDA) будет удалена из вашего ПК. \
$(^ClickUninstall)"
!insertmacro MUI_UNPAGE_CONFIRM
UninstPage custom un.GamePage un.GamePageLeave
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Russian"

; What the installer and the uninstaller each need to know the game by, once for each (the
; uninstaller's functions are its own, named un.*).
!macro GAME_FUNCTIONS UN COMMITTING
Function ${UN}NameTheCommittingButton
    Push $0
    GetDlgItem $0 $HWNDPARENT 1
    SendMessage $0 ${WM_SETTEXT} 0 "STR:${COMMITTING}"
    Pop $0
FunctionEnd

; Sets $GameRunning to 1 while the game runs in this session, else 0.
Function ${UN}CheckGame
    Push $0
    System::Call 'kernel32::OpenMutexW(i ${SYNCHRONIZE}, i 0, w "${GAME_CLAIM}") p .r0'
    ${If} $0 == 0
        StrCpy $GameRunning 0
    ${Else}
        System::Call 'kernel32::CloseHandle(p r0)'
        StrCpy $GameRunning 1
    ${EndIf}
    Pop $0
FunctionEnd

; Sends every window the game marked as its screen the message its close box sends.
Function ${UN}AskGameToClose
    Push $0
    Push $1
    StrCpy $0 0
    next:
        FindWindow $0 "" "" 0 $0
        StrCmp $0 0 done
        System::Call 'user32::GetPropW(p r0, w "${GAME_SCREEN_MARK}") p .r1'
        StrCmp $1 0 next
        System::Call 'user32::PostMessageW(p r0, i ${WM_CLOSE}, p 0, p 0)'
        Goto next
    done:
    Pop $1
    Pop $0
FunctionEnd

; Before anything changes: a game that runs is asked to close, and one that stays on after a few
; seconds stops the setup. A host who sees this is asked first: the game may have been started
; after its page.
Function ${UN}EndTheGame
    Call ${UN}CheckGame
    StrCmp $GameRunning 0 done
    MessageBox MB_OKCANCEL|MB_ICONEXCLAMATION "${TEXT_RUNNING}" /SD IDOK IDOK close
    Abort "${TEXT_STAYED}"
    close:
    DetailPrint "${TEXT_CLOSING}"
    Call ${UN}AskGameToClose
    StrCpy $Tenths ${GAME_CLOSE_TENTHS}
    wait:
        Sleep 100
        Call ${UN}CheckGame
        StrCmp $GameRunning 0 done
        IntOp $Tenths $Tenths - 1
        IntCmp $Tenths 0 0 0 wait
    Abort "${TEXT_STAYED}"
    done:
FunctionEnd

; The page shown only while the game runs: what to do, a button that asks the game to close, and
; the next step held until the game has ended, when it follows at once.
Function ${UN}GamePage
    Call ${UN}CheckGame
    ${If} $GameRunning == 0
        Abort
    ${EndIf}
    !insertmacro MUI_HEADER_TEXT "Игра ЗНАЙБОР запущена" "Закройте её, чтобы продолжить."
    nsDialogs::Create 1018
    Pop $0
    ${NSD_CreateLabel} 0 0 100% 52u "${TEXT_RUNNING}"
    Pop $0
    ${NSD_CreateButton} 0 60u 110u 16u "Закрыть игру"
    Pop $GameCloseButton
    ${NSD_OnClick} $GameCloseButton ${UN}GameCloseClicked
    ; The default button: Enter presses it, as Space does.
    SendMessage $GameCloseButton ${BM_SETSTYLE} ${BS_DEFPUSHBUTTON} 1
    ${NSD_CreateLabel} 0 86u 100% 24u ""
    Pop $GameStatus
    Call ${UN}NameTheCommittingButton
    GetDlgItem $0 $HWNDPARENT 1
    EnableWindow $0 0
    StrCpy $GameCloseTenths 0
    ${NSD_CreateTimer} ${UN}GamePageTick 100
    ; Enter or Space asks the game to close, the one thing to do here.
    ${NSD_SetFocus} $GameCloseButton
    nsDialogs::Show
FunctionEnd

Function ${UN}GameCloseClicked
    Pop $0
    EnableWindow $GameCloseButton 0
    ${NSD_SetText} $GameStatus "${TEXT_CLOSING}"
    StrCpy $GameCloseTenths ${GAME_CLOSE_TENTHS}
    Call ${UN}AskGameToClose
FunctionEnd

Function ${UN}GamePageTick
    Call ${UN}CheckGame
    ; Once the game has ended, however, the setup goes on by itself.
    ${If} $GameRunning == 0
        ${NSD_KillTimer} ${UN}GamePageTick
        EnableWindow $GameCloseButton 0
        ${NSD_SetText} $GameStatus "${TEXT_CLOSED}"
        GetDlgItem $0 $HWNDPARENT 1
        EnableWindow $0 1
        SendMessage $HWNDPARENT ${WM_COMMAND} 1 0
    ${ElseIf} $GameCloseTenths > 0
        IntOp $GameCloseTenths $GameCloseTenths - 1
        ${If} $GameCloseTenths == 0
            ${NSD_SetText} $GameStatus "${TEXT_STAYS}"
            EnableWindow $GameCloseButton 1
        ${EndIf}
    ${EndIf}
FunctionEnd

Function ${UN}GamePageLeave
    Call ${UN}CheckGame
    ${If} $GameRunning == 1
        Abort
    ${EndIf}
    ${NSD_KillTimer} ${UN}GamePageTick
FunctionEnd
!macroend
!insertmacro GAME_FUNCTIONS "" "$(^InstallBtn)"
!insertmacro GAME_FUNCTIONS "un." "$(^UninstallBtn)"

; Writes one file, or removes it (DELETE): one that a game that is ending still holds is tried
; again for a few seconds, and then the setup stops, with the files written or removed before it.
!macro PUT_FILE NAME
    !insertmacro TRY_FILE `File "${STAGE}\${NAME}"` "Не удалось записать $INSTDIR\${NAME}"
!macroend
!macro REMOVE_FILE NAME
    !insertmacro REMOVE_FILE_FROM "$INSTDIR" ${NAME}
!macroend
!macro REMOVE_FILE_FROM FOLDER NAME
    !insertmacro TRY_FILE `Delete "${FOLDER}\${NAME}"` "Не удалось удалить ${FOLDER}\${NAME}"
!macroend
!macro TRY_FILE COMMAND FAILURE
    !define TRY_ID ${__COUNTER__}
    StrCpy $Tenths ${FILE_FREE_TENTHS}
    try_${TRY_ID}:
        ClearErrors
        ${COMMAND}
        IfErrors 0 done_${TRY_ID}
        IntOp $Tenths $Tenths - 1
        IntCmp $Tenths 0 0 0 again_${TRY_ID}
        Abort "${FAILURE}"
    again_${TRY_ID}:
        Sleep 100
        Goto try_${TRY_ID}
    done_${TRY_ID}:
    !undef TRY_ID
!macroend

Section
    Call EndTheGame
    SetOutPath "$INSTDIR"
    SetOverwrite try
    ; The program first: it is the file a game holds, and nothing else changes until it is in.
    !insertmacro PUT_FILE znaibor.exe
    !insertmacro PUT_FILE README.txt
    !insertmacro PUT_FILE LICENSES.txt
    WriteUninstaller "$INSTDIR\uninstall.exe"
    ; The copy installed before in another folder goes, once this one is in.
    ReadRegStr $0 HKCU "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $0 != ""
    ${AndIf} $0 != $INSTDIR
        !insertmacro REMOVE_FILE_FROM $0 znaibor.exe
        !insertmacro REMOVE_FILE_FROM $0 README.txt
        !insertmacro REMOVE_FILE_FROM $0 LICENSES.txt
        !insertmacro REMOVE_FILE_FROM $0 uninstall.exe
        RMDir $0
    ${EndIf}
    CreateShortcut "$SMPROGRAMS\ЗНАЙБОР.lnk" "$INSTDIR\znaibor.exe" "" "$INSTDIR\znaibor.exe" 0
    WriteRegStr HKCU "Software\ZNAIBOR" "InstallDir" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "ЗНАЙБОР"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\znaibor.exe"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "The ЗНАЙБОР developers"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    ; Run in place (_?=), so that a tool that removes the game silently waits for the uninstaller
    ; and gets its exit code.
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" \
        '"$INSTDIR\uninstall.exe" /S _?=$INSTDIR'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
    ; The size that Settings → Apps shows, in KiB, of what is installed.
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

; The sweeper: a copy of the uninstaller in the temporary folder, given /AFTER=PROCESS /FILE=NAME
; _?=FOLDER. Once that process has ended, it removes FOLDER\NAME, the program that process ran,
; and FOLDER where it is empty. The command that started it removes the sweeper itself.
Function un.onInit
    ${GetOptions} $CMDLINE "/AFTER=" $0
    ${If} ${Errors}
        Return
    ${EndIf}
    ${GetOptions} $CMDLINE "/FILE=" $2
    System::Call 'kernel32::OpenProcess(i ${SYNCHRONIZE}, i 0, i r0) p .r1'
    ${If} $1 != 0
        System::Call 'kernel32::WaitForSingleObject(p r1, i -1)'
        System::Call 'kernel32::CloseHandle(p r1)'
    ${EndIf}
    Delete "$INSTDIR\$2"
    RMDir "$INSTDIR"
    Quit
FunctionEnd

; A program cannot remove itself while it runs: the sweeper removes FOLDER\NAME once this
; uninstaller has ended, and cmd, which waits for it (start /wait: cmd waits for no program with
; windows of its own), removes the sweeper.
!macro SWEEP_AFTER_US FOLDER NAME
    GetTempFileName $0
    Delete $0
    StrCpy $0 "$0.exe"
    CopyFiles /SILENT "$EXEPATH" $0
    System::Call 'kernel32::GetCurrentProcessId() i .r1'
    ; Started in the temporary folder: no folder that goes may be a program's working folder.
    SetOutPath $TEMP
    ; _?= is the last argument, unquoted, and ends where cmd's next command begins.
    ExecShell "" "$SYSDIR\cmd.exe" \
        '/c start "" /wait "$0" /AFTER=$1 /FILE=${NAME} _?=${FOLDER}& del "$0"' SW_HIDE
!macroend

Section "Uninstall"
    Call un.EndTheGame
    ; The program first: while it is there, the entry under Apps stays to remove it.
    !insertmacro REMOVE_FILE znaibor.exe
    !insertmacro REMOVE_FILE README.txt
    !insertmacro REMOVE_FILE LICENSES.txt
    Delete "$SMPROGRAMS\ЗНАЙБОР.lnk"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
    DeleteRegKey HKCU "Software\ZNAIBOR"
    ${If} $EXEDIR == $INSTDIR
        ; Run in place, the uninstaller holds itself open.
        !insertmacro SWEEP_AFTER_US $INSTDIR uninstall.exe
    ${Else}
        !insertmacro REMOVE_FILE uninstall.exe
        RMDir "$INSTDIR"
        ; Run as it lies, the uninstaller ran this copy of itself in a folder of its own in the
        ; temporary folder, which Windows would remove only at the next start.
        ${GetParent} $EXEDIR $0
        ${If} $0 == $TEMP
            !insertmacro SWEEP_AFTER_US $EXEDIR $EXEFILE
        ${EndIf}
    ${EndIf}
SectionEnd
