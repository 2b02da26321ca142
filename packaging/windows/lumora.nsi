; The Lumora installer: both programs in Program Files, the saver again in the system folder
; where Screen Saver Settings lists savers, sample pictures and a starter lumora.ini that lists
; them, the help text and its translations, the programs' texts in other languages (Qt's too),
; a Start-menu entry for the settings, an uninstaller.
; Each program finds its decoding helper, lumora-decoder.exe, beside itself. The installed
; copies know they are installed by this installer's entry in Apps and Features (its
; InstallLocation): they share the user's %APPDATA%\Lumora\lumora.ini, made from the starter.
; makensis -DVERSION=1.00 -DSAVER=lumora.scr -DSETUP=lumorasetup.exe -DDECODER=lumora-decoder.exe
;          -DICON=lumora.ico -DHELP=FOLDER-OF-lumorahlp*.txt -DTRANSLATIONS=FOLDER-OF-*.qm
;          -DSAMPLES=samples.nsh
;          -DOUTFILE=lumora-1.00-setup.exe lumora.nsi
Unicode true
Target amd64-unicode
; The three programs share most of their code: a dictionary that spans them finds it.
SetCompressor /SOLID lzma
SetCompressorDictSize 64

!include MUI2.nsh
!include FileFunc.nsh
!include "${SAMPLES}"

!define PRODUCT "Lumora"
; The Start-menu entry has the name that the programs' messages give it.
!define SHORTCUT "$SMPROGRAMS\${PRODUCT}\Lumora Screen Saver Settings.lnk"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Lumora"

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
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

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_TEXT "$(OpenSettings)"
!define MUI_FINISHPAGE_RUN_FUNCTION OpenSettings
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
; In the user's display language where Windows offers one of these, as the programs speak: the
; first is the one for any other language.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "German"
!insertmacro MUI_LANGUAGE "French"
!insertmacro MUI_LANGUAGE "Spanish"
!insertmacro MUI_LANGUAGE "Italian"
!insertmacro MUI_LANGUAGE "PortugueseBR"
!insertmacro MUI_LANGUAGE "Dutch"
!insertmacro MUI_LANGUAGE "Polish"
!insertmacro MUI_LANGUAGE "Japanese"
!insertmacro MUI_LANGUAGE "SimpChinese"
LangString OpenSettings ${LANG_ENGLISH} "Open Lumora settings"
LangString OpenSettings ${LANG_GERMAN} "Lumora-Einstellungen öffnen"
LangString OpenSettings ${LANG_FRENCH} "Ouvrir les réglages de Lumora"
LangString OpenSettings ${LANG_SPANISH} "Abrir la configuración de Lumora"
LangString OpenSettings ${LANG_ITALIAN} "Apri le impostazioni di Lumora"
LangString OpenSettings ${LANG_PORTUGUESEBR} "Abrir as configurações do Lumora"
LangString OpenSettings ${LANG_DUTCH} "Lumora-instellingen openen"
LangString OpenSettings ${LANG_POLISH} "Otwórz ustawienia Lumora"
LangString OpenSettings ${LANG_JAPANESE} "Lumora の設定を開く"
LangString OpenSettings ${LANG_SIMPCHINESE} "打开 Lumora 设置"

Function .onInit
  SetRegView 64
FunctionEnd

Function un.onInit
  SetRegView 64
FunctionEnd

Function OpenSettings
  ; Started as the Start-menu entry starts it, in its own folder.
  SetOutPath "$INSTDIR"
  Exec '"$INSTDIR\lumorasetup.exe"'
FunctionEnd

Section "Lumora"
  SetShellVarContext all
  SetOutPath "$INSTDIR"
  File "/oname=lumora.scr" "${SAVER}"
  File "/oname=lumorasetup.exe" "${SETUP}"
  File "/oname=lumora-decoder.exe" "${DECODER}"
  File "${HELP}/lumorahlp*.txt"
  ; Ours and Qt's, lumora_LANGUAGE.qm and qtbase_LANGUAGE.qm; the saver in the system folder
  ; finds them here too.
  SetOutPath "$INSTDIR\translations"
  File "${TRANSLATIONS}/*.qm"
  SetOutPath "$INSTDIR\samples"
  !insertmacro LumoraSampleFiles
  ; The 64-bit saver belongs in the 64-bit system folder, which Screen Saver Settings reads.
  SetOutPath "$SYSDIR"
  File "/oname=lumora.scr" "${SAVER}"
  File "/oname=lumora-decoder.exe" "${DECODER}"
  SetOutPath "$INSTDIR"

  ; The starter settings: each user's own lumora.ini starts as a copy of it. One that is there
  ; already (an earlier installation's, perhaps saved by an administrator) is kept.
  IfFileExists "$INSTDIR\lumora.ini" starter_done
  ; FileWrite writes the system's ANSI code page, as the programs read it.
  FileOpen $0 "$INSTDIR\lumora.ini" w
  !insertmacro LumoraStarterLines $0
  FileClose $0
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "StarterWritten" 1
  starter_done:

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
  ; In kB, as Apps and Features shows it: the programs' folder and the copies in the system's.
  ${GetSize} "$INSTDIR" "/S=0K" $1 $2 $3
  ${GetSize} "$SYSDIR" "/M=lumora*.* /S=0K /G=0" $4 $2 $3
  IntOp $1 $1 + $4
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $1
SectionEnd

Section "Uninstall"
  SetShellVarContext all
  Delete "$SYSDIR\lumora.scr"
  Delete "$SYSDIR\lumora-decoder.exe"
  Delete "$INSTDIR\lumora.scr"
  Delete "$INSTDIR\lumorasetup.exe"
  Delete "$INSTDIR\lumora-decoder.exe"
  Delete "$INSTDIR\lumorahlp*.txt"
  Delete "$INSTDIR\translations\*.qm"
  RMDir "$INSTDIR\translations"
  !insertmacro LumoraSampleRemoval
  RMDir "$INSTDIR\samples"
  ; The starter goes if this installer wrote it; each user's own settings stay.
  ReadRegDWORD $0 HKLM "${UNINSTALL_KEY}" "StarterWritten"
  StrCmp $0 1 0 +2
    Delete "$INSTDIR\lumora.ini"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  Delete "${SHORTCUT}"
  RMDir "$SMPROGRAMS\${PRODUCT}"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
