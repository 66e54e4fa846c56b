#!/usr/bin/env bash
# The Windows installer under wine, as an engineer uses it:
#
#   tests/windows/installer_test.sh SETUP.exe STAGED-LIST [SCREENSHOTS-DIR]
#
# SETUP.exe is Kvadrelon-<version>-setup.exe, STAGED-LIST the list of the
# files it installs (popis.txt of scripts/installer.sh). WINEPREFIX names the
# test's own wine prefix (made when missing); its wine server runs on a
# virtual X display (Xvfb) for the whole test. The test
#
# - installs silently (/S) for all users (wine's user is an administrator):
#   every listed file and the uninstaller in Program Files, the Start-menu
#   entry, the .kvadrelon association and the entry in the list of
#   installed programs;
# - starts the installed program with a
#   project whose name has Croatian letters on its command line, as Explorer
#   does for a double-clicked project, and waits for its window, whose
#   caption names the project: the program found its DLLs, Qt's Windows
#   platform plugin and read the project; with SCREENSHOTS-DIR it saves the
#   screen there;
# - uninstalls silently and requires every file, folder, shortcut and
#   registry key it installed to be gone, and nothing else new on drive C:
#   but the program's own settings;
# - installs and uninstalls once more for the current user only (/KORISNIK)
#   into the user's programs folder, with the same checks.
set -euo pipefail
ovdje=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
setup=$(realpath "$1")
popis=$(realpath "$2")
snimke=${3:-}
[ -n "$snimke" ] && mkdir -p "$snimke" && snimke=$(realpath "$snimke")
: "${WINEPREFIX:?WINEPREFIX nije zadan}"
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver64)
neuspjesi=0
greska() { echo "INSTALACIJA: $*" >&2; neuspjesi=1; }
trap 'echo "INSTALACIJA: the test stopped at line $LINENO" >&2' ERR

radna=$(mktemp -d)
xpid=
program_pid=
pocisti() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
  "$wineserver" -k 2>/dev/null || true
  [ -n "$xpid" ] && kill "$xpid" 2>/dev/null || true
  rm -rf "$radna"
}
trap pocisti EXIT

# The display first: wine's desktop process, started with the server, picks
# the X driver only when there is a display.
for prikaz in $(seq 90 99); do
  [ -e "/tmp/.X$prikaz-lock" ] || break
done
Xvfb ":$prikaz" -screen 0 1280x800x24 -dpi 96 -nolisten tcp >/dev/null 2>&1 &
xpid=$!
export DISPLAY=":$prikaz"
for _ in $(seq 20); do
  xdpyinfo >/dev/null 2>&1 && break
  sleep 0.5
done
"$wineserver" -k 2>/dev/null || true
"$wineserver" -w
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  "$wine" wineboot --init >/dev/null 2>&1 || true
  "$wineserver" -w
fi
"$wineserver" -p
"$wine" wineboot </dev/null >/dev/null 2>&1 || true
c=$WINEPREFIX/drive_c
korisnik=$(ls "$c/users" | grep -vx Public | head -1)

# What drive C: holds but Windows' own folder and the temporary folders
# (the installer unpacks itself there) and the program's own settings.
stanje() {
  (cd "$c" && find . -path ./windows -prune -o -path "./users/$korisnik/Temp" -prune \
     -o -path "./users/$korisnik/AppData/Local/Temp" -prune \
     -o -path "./users/$korisnik/AppData/Roaming/Kvadrelon" -prune -o -print) | LC_ALL=C sort
}
# Whether a registry key is there.
kljuc() { "$wine" reg query "$1" >/dev/null 2>&1; }
vrijednost() {
  "$wine" reg query "$1" /ve 2>/dev/null | tr -d '\r' | sed -n 's/.*REG_SZ\s*//p'
}
# Waits (at most 90 s) until the uninstaller, which runs from a copy in the
# temporary folder, has removed the program's folder.
cekaj_uklonjeno() {
  for _ in $(seq 90); do
    [ -e "$1" ] || return 0
    sleep 1
  done
  return 1
}

krug() {  # all|korisnik
  local nacin=$1 mapa start klasa opcije=(/S)
  if [ "$nacin" = all ]; then
    mapa="$c/Program Files/Kvadrelon"
    start="$c/ProgramData/Microsoft/Windows/Start Menu/Programs/Kvadrelon.lnk"
    klasa='HKLM\Software\Classes'
  else
    opcije+=(/KORISNIK)
    mapa="$c/users/$korisnik/AppData/Local/Programs/Kvadrelon"
    start="$c/users/$korisnik/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Kvadrelon.lnk"
    klasa='HKCU\Software\Classes'
  fi
  local uklanjanje='Software\Microsoft\Windows\CurrentVersion\Uninstall\Kvadrelon'
  local hive=HKLM
  [ "$nacin" = korisnik ] && hive=HKCU

  stanje >"$radna/prije.txt"
  "$wine" "$setup" "${opcije[@]}" </dev/null || { greska "$nacin: the installer failed ($?)"; return; }

  # Everything listed, and the uninstaller.
  while read -r f; do
    [ -f "$mapa/$f" ] || greska "$nacin: not installed: $f"
  done <"$popis"
  [ -f "$mapa/ukloni.exe" ] || greska "$nacin: no uninstaller"
  [ -f "$start" ] || greska "$nacin: no Start-menu entry ($start)"
  [ "$(vrijednost "$klasa\\.kvadrelon")" = Kvadrelon.Projekt ] || greska "$nacin: .kvadrelon is not associated"
  local naredba
  naredba=$(vrijednost "$klasa\\Kvadrelon.Projekt\\shell\\open\\command")
  case $naredba in
    \"*'\kvadrelon.exe" "%1"') ;;
    *) greska "$nacin: the projects' open command is '$naredba'" ;;
  esac
  kljuc "$hive\\$uklanjanje" || greska "$nacin: not in the list of installed programs"

  if [ "$nacin" = all ]; then
    pokreni_program "$mapa"
  fi

  "$wine" "$mapa/ukloni.exe" /S </dev/null || greska "$nacin: the uninstaller failed ($?)"
  cekaj_uklonjeno "$mapa" || greska "$nacin: the program's folder is still there: $(cd "$mapa" && find . -type f | head -5 | tr '\n' ' ')"
  [ -e "$start" ] && greska "$nacin: the Start-menu entry is still there"
  for k in "$klasa\\.kvadrelon" "$klasa\\Kvadrelon.Projekt" "$hive\\$uklanjanje"; do
    kljuc "$k" && greska "$nacin: the registry key $k is still there"
  done
  stanje >"$radna/poslije.txt"
  local novo
  novo=$(comm -13 "$radna/prije.txt" "$radna/poslije.txt")
  [ -z "$novo" ] || greska "$nacin: left on drive C: $(echo "$novo" | head -10 | tr '\n' ' ')"
}

# The installed program with a project on its command line, on a virtual X
# display: its window must come up with the project's name in its caption.
pokreni_program() {
  local mapa=$1 ime=$radna/'Zgrada Čakovec.kvadrelon'
  cp "$ovdje/Zgrada Čakovec.kvadrelon" "$ime"
  local winime
  winime="Z:${ime//\//\\}"
  (cd "$radna" && exec "$wine" "$mapa/kvadrelon.exe" "$winime") >/dev/null 2>&1 &
  program_pid=$!
  local prozor=
  for _ in $(seq 120); do
    prozor=$(xdotool search --name 'Zgrada Čakovec' 2>/dev/null | head -1 || true)
    [ -n "$prozor" ] && break
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 1
  done
  if [ -z "$prozor" ]; then
    greska "the installed program showed no window with the project's name"
  else
    local naslov
    naslov=$(xdotool getwindowname "$prozor")
    echo "installed program's window: $naslov"
    if [ -n "$snimke" ]; then
      sleep 3
      import -window root "$snimke/instalirani-program.png"
    fi
  fi
  kill "$program_pid" 2>/dev/null || true
  wait "$program_pid" 2>/dev/null || true
  program_pid=
  # The program is gone before its files are removed.
  sleep 2
}

krug all
krug korisnik
if [ "$neuspjesi" = 0 ]; then
  echo "Installer: installs, starts the program with a project, uninstalls without a trace (all users and one user)."
fi
exit "$neuspjesi"
