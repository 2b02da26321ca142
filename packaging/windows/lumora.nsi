; The Lumora installer: both programs in Program Files, the saver again in the system folder
; where Screen Saver Settings lists savers, a Start-menu entry for the settings, an uninstaller.
; Each program finds its decoding helper, lumora-decoder.exe, beside itself.
; makensis -DVERSION=1.00 -DSAVER=lumora.scr -DSETUP=lumorasetup.exe -DDECODER=lumora-decoder.exe
;          -DICON=lumora.ico -DOUTFILE=lumora-1.00-setup.exe lumora.nsi
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma

!define PRODUCT "Lumora"
; The Start-menu entry has the name that the programs' messages give it.
!define SHORTCUT "$SMPROGRAMS\${PRODUCT}\Lumora Screen Saver Settings.lnk"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Lumora"

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
Icon "${ICON}"
UninstallIcon "${ICON}"
InstallDir "$PROGRAMFILES64\${PRODUCT}"
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
; Program Files and the system folder need an administrator.
RequestExecutionLevel admin
ShowInstDetails show
VIProductVersion "${VERSION}.0.0"
VIAddVersionKey "ProductName" "${PRODUCT}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "FileDescription" "${PRODUCT} ${VERSION} installer"
VIAddVersionKey "CompanyName" "${PRODUCT}"
VIAddVersionKey "LegalCopyright" "Copyright the ${PRODUCT} developers"

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Function .onInit
  SetRegView 64
FunctionEnd

Function un.onInit
  SetRegView 64
FunctionEnd

Section "Lumora"
  SetShellVarContext all
  SetOutPath "$INSTDIR"
  File "/oname=lumora.scr" "${SAVER}"
  File "/oname=lumorasetup.exe" "${SETUP}"
  File "/oname=lumora-decoder.exe" "${DECODER}"
  ; The 64-bit saver belongs in the 64-bit system folder, which Screen Saver Settings reads.
  SetOutPath "$SYSDIR"
  File "/oname=lumora.scr" "${SAVER}"
  File "/oname=lumora-decoder.exe" "${DECODER}"
  SetOutPath "$INSTDIR"

  CreateDirectory "$SMPROGRAMS\${PRODUCT}"
  ; The name the programs' messages give it.
  CreateShortcut "${SHORTCUT}" "$INSTDIR\lumorasetup.exe"

  WriteUninstaller "$INSTDIR\uninstall.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PRODUCT}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\lumorasetup.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  SetShellVarContext all
  Delete "$SYSDIR\lumora.scr"
  Delete "$SYSDIR\lumora-decoder.exe"
  Delete "$INSTDIR\lumora.scr"
  Delete "$INSTDIR\lumorasetup.exe"
  Delete "$INSTDIR\lumora-decoder.exe"
  Delete "$INSTDIR\uninstall.exe"
  ; A lumora.ini an administrator saved beside the programs stays, as the user's settings do.
  RMDir "$INSTDIR"
  Delete "${SHORTCUT}"
  RMDir "$SMPROGRAMS\${PRODUCT}"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
