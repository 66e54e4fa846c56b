#!/usr/bin/env bash
# Pictures of the Windows window under wine on a virtual X display, to look
# at (not a test: nothing is compared):
#
#   tests/windows/snimke.sh PROGRAM-DIR OUT-DIR
#
# PROGRAM-DIR is the staged program (build-windows/okno/instalacija/program,
# scripts/installer.sh), OUT-DIR gets, at 100 %, 125 % and 200 % (Windows'
# own scale, the display's DPI in wine's registry: wine does not hand
# QT_SCALE_FACTOR on): the window at start-up, after Enter (Proračun), and
# with a two-position project open. wine gets a prefix of its own in OUT-DIR.
set -euo pipefail
program=$(realpath "$1")
mkdir -p "$2"
izlaz=$(realpath "$2")
export WINEPREFIX=$izlaz/wineprefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" WINEARCH=win64 LC_ALL=C.UTF-8
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver64)

for prikaz in $(seq 80 89); do
  [ -e "/tmp/.X$prikaz-lock" ] || break
done
Xvfb ":$prikaz" -screen 0 1920x1080x24 -dpi 96 -nolisten tcp >/dev/null 2>&1 &
xpid=$!
pid=
trap '[ -n "$pid" ] && kill $pid 2>/dev/null; "$wineserver" -k 2>/dev/null; kill $xpid 2>/dev/null || true' EXIT
export DISPLAY=":$prikaz"
for _ in $(seq 20); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.5; done
if [ ! -f "$WINEPREFIX/system.reg" ]; then "$wine" wineboot --init >/dev/null 2>&1 || true; "$wineserver" -w; fi
"$wineserver" -p
"$wine" wineboot </dev/null >/dev/null 2>&1

projekt=$izlaz/'Zgrada Čakovec.kvadrelon'
cp "$(dirname "${BASH_SOURCE[0]}")/Zgrada Čakovec.kvadrelon" "$projekt"

# Starts the program, waits for its window, saves the screen as NAME.png;
# with keys, types them into the window first and saves NAME-KEYS.png too.
snimi() {  # scale name [project] [keys]
  local skala=$1 ime=$2 datoteka=${3:-} tipke=${4:-} prozor=
  local argumenti=()
  [ -n "$datoteka" ] && argumenti=("Z:${datoteka//\//\\}")
  "$wine" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$(awk "BEGIN{print int(96*$skala)}")" /f \
    >/dev/null 2>&1
  "$wine" "$program/kvadrelon.exe" "${argumenti[@]}" >/dev/null 2>&1 &
  pid=$!
  for _ in $(seq 90); do
    prozor=$(xdotool search --name 'Kvadrelon' 2>/dev/null | head -1 || true)
    [ -n "$prozor" ] && break
    sleep 1
  done
  sleep 4
  import -window root "$izlaz/$ime.png"
  if [ -n "$tipke" ] && [ -n "$prozor" ]; then
    xdotool windowfocus --sync "$prozor" 2>/dev/null || true
    xdotool key --delay 200 $tipke
    sleep 3
    import -window root "$izlaz/$ime-tipke.png"
  fi
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  pid=
  sleep 1
}

for skala in 1 1.25 2; do
  snimi "$skala" "pocetak-$skala" "" Return
  snimi "$skala" "projekt-$skala" "$projekt"
done
ls "$izlaz"/*.png
