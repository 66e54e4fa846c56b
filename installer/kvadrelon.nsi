; The Windows installer of the window: Kvadrelon-<version>-setup.exe.
; scripts/installer.sh stages the program with Qt's DLLs, plugins,
; translations and fonts in a folder, writes the lists of its files
; (datoteke.nsh installs them, brisanje.nsh removes them) and runs
; (VERZIJA4 the version in four numbers)
;   makensis -DVERZIJA=<version> -DVERZIJA4=<a.b.c.d> -DPOPISI=<folder of the lists> -DIZLAZ=<setup.exe> kvadrelon.nsi
;
; An administrator installs into Program Files for all users, anyone else
; into their own programs folder (%LOCALAPPDATA%\Programs); /KORISNIK installs
; for the current user only even as an administrator, /S silently, /D=<folder>
; elsewhere. The installer adds a Start-menu entry with the program's icon,
; opens .kvadrelon projects with the program and registers its uninstaller,
; which removes exactly what was installed (the user's settings and recovery
; files stay).

Unicode true
; A 64-bit installer for the 64-bit program.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel highest
ManifestDPIAware true

!include MUI2.nsh
!include LogicLib.nsh
!include x64.nsh
!include FileFunc.nsh

!define IME "Kvadrelon"
!define KLJUC_UKLONI "Software\Microsoft\Windows\CurrentVersion\Uninstall\Kvadrelon"
!define VRSTA_PROJEKTA "Kvadrelon.Projekt"
!define SHCNE_ASSOCCHANGED 0x08000000

Name "${IME} ${VERZIJA}"
OutFile "${IZLAZ}"
InstallDir ""
BrandingText "${IME} ${VERZIJA}"

VIProductVersion "${VERZIJA4}"
VIAddVersionKey /LANG=0 "ProductName" "${IME}"
VIAddVersionKey /LANG=0 "FileDescription" "${IME} - instalacija"
VIAddVersionKey /LANG=0 "FileVersion" "${VERZIJA}"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERZIJA}"
VIAddVersionKey /LANG=0 "LegalCopyright" "${IME}"

!define MUI_ICON "${__FILEDIR__}/../gui/kvadrelon.ico"
!define MUI_UNICON "${__FILEDIR__}/../gui/kvadrelon.ico"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\kvadrelon.exe"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Croatian"

Function .onInit
  ${IfNot} ${RunningX64}
    MessageBox MB_OK|MB_ICONSTOP "${IME} radi samo na 64-bitnom Windowsu." /SD IDOK
    Abort
  ${EndIf}
  SetRegView 64
  ${GetParameters} $0
  ClearErrors
  ${GetOptions} $0 "/KORISNIK" $1
  ${If} ${Errors}
    UserInfo::GetAccountType
    Pop $1
  ${Else}
    StrCpy $1 "Korisnik"
  ${EndIf}
  ${If} $1 == "Admin"
    SetShellVarContext all
    StrCpy $2 "$PROGRAMFILES64\${IME}"
  ${Else}
    SetShellVarContext current
    StrCpy $2 "$LOCALAPPDATA\Programs\${IME}"
  ${EndIf}
  ; /D=<folder> has set $INSTDIR already.
  ${If} $INSTDIR == ""
    StrCpy $INSTDIR $2
  ${EndIf}
FunctionEnd

Var NovaMapa

Section "Kvadrelon"
  ; The folder that holds the program's folder, when the installer makes it
  ; (a user's programs folder on a new account), goes with the program.
  ${GetParent} "$INSTDIR" $0
  StrCpy $NovaMapa ""
  ${IfNot} ${FileExists} "$0\*.*"
    StrCpy $NovaMapa $0
  ${EndIf}
  SetOutPath "$INSTDIR"
  !include "${POPISI}/datoteke.nsh"
  WriteUninstaller "$INSTDIR\ukloni.exe"

  ; The Start-menu entry.
  SetOutPath "$INSTDIR"
  CreateShortcut "$SMPROGRAMS\${IME}.lnk" "$INSTDIR\kvadrelon.exe" "" "$INSTDIR\kvadrelon.exe" 0

  ; .kvadrelon projects open in the program.
  WriteRegStr SHCTX "Software\Classes\.kvadrelon" "" "${VRSTA_PROJEKTA}"
  WriteRegStr SHCTX "Software\Classes\${VRSTA_PROJEKTA}" "" "Kvadrelon projekt"
  WriteRegStr SHCTX "Software\Classes\${VRSTA_PROJEKTA}\DefaultIcon" "" '"$INSTDIR\kvadrelon.exe",0'
  WriteRegStr SHCTX "Software\Classes\${VRSTA_PROJEKTA}\shell\open\command" "" '"$INSTDIR\kvadrelon.exe" "%1"'
  System::Call 'shell32::SHChangeNotify(i ${SHCNE_ASSOCCHANGED}, i 0, p 0, p 0)'

  ; Windows' list of installed programs.
  WriteRegStr SHCTX "${KLJUC_UKLONI}" "DisplayName" "${IME}"
  WriteRegStr SHCTX "${KLJUC_UKLONI}" "DisplayVersion" "${VERZIJA}"
  WriteRegStr SHCTX "${KLJUC_UKLONI}" "Publisher" "${IME}"
  WriteRegStr SHCTX "${KLJUC_UKLONI}" "DisplayIcon" '"$INSTDIR\kvadrelon.exe",0'
  WriteRegStr SHCTX "${KLJUC_UKLONI}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${KLJUC_UKLONI}" "UninstallString" '"$INSTDIR\ukloni.exe"'
  WriteRegStr SHCTX "${KLJUC_UKLONI}" "QuietUninstallString" '"$INSTDIR\ukloni.exe" /S'
  WriteRegDWORD SHCTX "${KLJUC_UKLONI}" "NoModify" 1
  WriteRegDWORD SHCTX "${KLJUC_UKLONI}" "NoRepair" 1
  ${If} $NovaMapa != ""
    WriteRegStr SHCTX "${KLJUC_UKLONI}" "KvadrelonNovaMapa" "$NovaMapa"
  ${EndIf}
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  IntFmt $0 "0x%08X" $0
  WriteRegDWORD SHCTX "${KLJUC_UKLONI}" "EstimatedSize" "$0"
SectionEnd

Function un.onInit
  SetRegView 64
  ; Installed for all users when the machine's list of programs names this
  ; folder.
  ReadRegStr $0 HKLM "${KLJUC_UKLONI}" "InstallLocation"
  ${If} $0 == $INSTDIR
    SetShellVarContext all
  ${Else}
    SetShellVarContext current
  ${EndIf}
FunctionEnd

Section "Uninstall"
  Delete "$SMPROGRAMS\${IME}.lnk"
  ReadRegStr $1 SHCTX "${KLJUC_UKLONI}" "KvadrelonNovaMapa"

  ; The association only while it is still this program's.
  ReadRegStr $0 SHCTX "Software\Classes\.kvadrelon" ""
  ${If} $0 == "${VRSTA_PROJEKTA}"
    DeleteRegValue SHCTX "Software\Classes\.kvadrelon" ""
  ${EndIf}
  DeleteRegKey /ifempty SHCTX "Software\Classes\.kvadrelon"
  DeleteRegKey SHCTX "Software\Classes\${VRSTA_PROJEKTA}"
  System::Call 'shell32::SHChangeNotify(i ${SHCNE_ASSOCCHANGED}, i 0, p 0, p 0)'
  DeleteRegKey SHCTX "${KLJUC_UKLONI}"

  ; The installed files one by one, their folders only when empty.
  !include "${POPISI}/brisanje.nsh"
  Delete "$INSTDIR\ukloni.exe"
  RMDir "$INSTDIR"
  ${If} $1 != ""
    RMDir "$1"
  ${EndIf}
SectionEnd
