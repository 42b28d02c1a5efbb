; SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
; SPDX-License-Identifier: MIT
;
; The Windows installer: the game for the user who installs it, with no administrator, a
; Start-menu entry and an entry under "Apps" to remove it. makensis is given VERSION, STAGE (the
; folder with the files), ICON and OUTFILE.
Unicode true
; A 64-bit installer for a 64-bit game: it also runs where only 64-bit programs can.
Target amd64-unicode
!include "MUI2.nsh"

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
!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\znaibor.exe"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Russian"

Section
    SetOutPath "$INSTDIR"
    File "${STAGE}\znaibor.exe"
    File "${STAGE}\README.txt"
    File "${STAGE}\LICENSES.txt"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateShortcut "$SMPROGRAMS\ЗНАЙБОР.lnk" "$INSTDIR\znaibor.exe" "" "$INSTDIR\znaibor.exe" 0
    WriteRegStr HKCU "Software\ZNAIBOR" "InstallDir" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "ЗНАЙБОР"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\znaibor.exe"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "The ЗНАЙБОР developers"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
    Delete "$INSTDIR\znaibor.exe"
    Delete "$INSTDIR\README.txt"
    Delete "$INSTDIR\LICENSES.txt"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    Delete "$SMPROGRAMS\ЗНАЙБОР.lnk"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
    DeleteRegKey HKCU "Software\ZNAIBOR"
SectionEnd
