; The Windows installer: per user or for all users, a Start menu entry and a
; desktop shortcut, an uninstaller that leaves the data folder (文件\岑禾)
; alone. Given by scripts/build-windows.sh: VERSION, SOURCE (the laid-out
; folder), FILELIST (the uninstaller's Delete lines for that folder) and
; OUTFILE.
; A 64-bit installer for a 64-bit program (and Wine without 32-bit support).
Target amd64-unicode
SetCompressor /SOLID lzma

!define PRODUCT "岑禾"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\cenhe"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
BrandingText "${PRODUCT} ${VERSION}"

!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_INSTDIR "${PRODUCT}"
; A later install or the uninstaller finds the mode and folder used before.
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "InstallLocation"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallLocation"
!define MULTIUSER_INIT_TEXT_ADMINREQUIRED "安裝 ${PRODUCT} 需要系統管理員權限。"
!define MULTIUSER_INIT_TEXT_POWERREQUIRED "安裝 ${PRODUCT} 至少需要 Power Users 權限。"
!define MULTIUSER_INIT_TEXT_ALLUSERSNOTPOSSIBLE "您的帳戶沒有權限為此電腦的所有使用者安裝 ${PRODUCT}。"
!include MultiUser.nsh
!include MUI2.nsh

!define MUI_ICON "${SOURCE}\cenhe.ico"
!define MUI_UNICON "${SOURCE}\cenhe.ico"
!define MUI_FINISHPAGE_RUN "$INSTDIR\cenhe.exe"
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "TradChinese"

Function .onInit
  !insertmacro MULTIUSER_INIT
FunctionEnd

Function un.onInit
  !insertmacro MULTIUSER_UNINIT
FunctionEnd

Section
  SetOutPath "$INSTDIR"
  File /r "${SOURCE}\*"
  WriteUninstaller "$INSTDIR\解除安裝.exe"
  CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\cenhe.exe" "" "$INSTDIR\cenhe.ico"
  CreateShortcut "$DESKTOP\${PRODUCT}.lnk" "$INSTDIR\cenhe.exe" "" "$INSTDIR\cenhe.ico"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\cenhe.ico"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\解除安裝.exe" /$MultiUser.InstallMode'
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; Only what the installer put there: the data folder lives elsewhere, and
; anything a user saved beside the program stays.
Section "Uninstall"
  !include "${FILELIST}"
  Delete "$INSTDIR\解除安裝.exe"
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\${PRODUCT}.lnk"
  Delete "$DESKTOP\${PRODUCT}.lnk"
  DeleteRegKey SHCTX "${UNINSTALL_KEY}"
SectionEnd
