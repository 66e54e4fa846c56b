#!/usr/bin/env bash
# Cross-builds the core library, kvadrelon-cli.exe and the test programs for
# 64-bit Windows with Debian's mingw-w64, runs the tests under wine and
# compares what kvadrelon-cli.exe writes for a set of positions with what the
# Linux build writes: reports and metafiles byte for byte, JSON with numbers
# equal to 1e-12 relative, line ends of the text output aside. Then the
# window: Qt for mingw-w64 (scripts/qt-mingw.sh, built once into a cache),
# kvadrelon.exe and its GUI tests run under wine, the installer
# Kvadrelon-<version>-setup.exe (scripts/installer.sh) and its test
# (tests/windows/installer_test.sh).
#
#   scripts/windows.sh [--linux-cli PATH] [--bez-testova] [--samo-izgradnja] [--bez-prozora]
#
# --linux-cli uses an already built Linux kvadrelon-cli instead of building one
# in build-windows/linux; --bez-testova skips building and running the test
# programs (the installer is still made); --samo-izgradnja only builds
# kvadrelon-cli.exe and the installer (for scripts/package.sh); --bez-prozora
# leaves the window out. Everything goes to build-windows/; wine gets a
# prefix of its own there, the installer's test another.
set -euo pipefail
cd "$(dirname "$0")/.."
korijen=$PWD
linux_cli=
testovi=1
samo_izgradnja=0
prozor=1
while [ $# -gt 0 ]; do
  case $1 in
    --bez-prozora) prozor=0; shift ;;
    --linux-cli) linux_cli=$(realpath "$2"); shift 2 ;;
    --bez-testova) testovi=0; shift ;;
    --samo-izgradnja) testovi=0; samo_izgradnja=1; shift ;;
    *) echo "nepoznata opcija: $1" >&2; exit 2 ;;
  esac
done

bash scripts/install-deps.sh windows
jobs=$(nproc)
b=$korijen/build-windows
mkdir -p "$b"

# --- what the cross-build finds: GoogleTest built from Debian's source for
# the cross-compiler, and the CMake files of the header-only libraries, staged
# so that their include folder is not the host's /usr/include.
prefix=$b/prefix
mkdir -p "$prefix/include" "$prefix/share/cmake"
for h in nlohmann; do
  ln -sfn "/usr/include/$h" "$prefix/include/$h"
done
for c in nlohmann_json; do
  rm -rf "$prefix/share/cmake/$c"
  cp -r "/usr/share/cmake/$c" "$prefix/share/cmake/$c"
done
toolchain=$korijen/cmake/mingw-w64.cmake
if [ "$testovi" = 1 ] && [ ! -f "$prefix/lib/cmake/GTest/GTestConfig.cmake" ]; then
  cmake -S /usr/src/googletest -B "$b/googletest" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DKV_MINGW_PREFIX="$prefix" \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_GMOCK=ON -DINSTALL_GTEST=ON >/dev/null
  cmake --build "$b/googletest" -j"$jobs"
  cmake --install "$b/googletest" >/dev/null
fi

# --- the Windows build: no window, and no PDF writer (cairo and Pango are
# not cross-built); asking the Windows program for a PDF is an error.
kv_testovi=OFF
[ "$testovi" = 1 ] && kv_testovi=ON
cmake -S . -B "$b/kvadrelon" -DCMAKE_BUILD_TYPE=Release -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
  -DKV_MINGW_PREFIX="$prefix" -DKV_GUI=OFF -DKV_PDF=OFF -DKV_TESTS=$kv_testovi >/dev/null
ciljevi=(kvadrelon-cli)
[ "$testovi" = 1 ] && ciljevi+=(test_design test_text test_reinforcement test_drawing test_engine test_report test_app test_cli_sustav)
cmake --build "$b/kvadrelon" -j"$jobs" --target "${ciljevi[@]}"
exe=$b/kvadrelon/cli/kvadrelon-cli.exe

# The executables must need nothing but Windows' own DLLs.
for f in "$exe" "$b"/kvadrelon/tests/*.exe "$b"/kvadrelon/tests/*/*.exe; do
  [ -f "$f" ] || continue
  strane=$(x86_64-w64-mingw32-objdump -p "$f" | sed -n 's/^\s*DLL Name: //p' |
    grep -viE '^(kernel32|msvcrt|user32|advapi32|ws2_32|shell32|ole32|bcrypt|api-ms-win-.*)\.dll$' || true)
  if [ -n "$strane" ]; then
    echo "$(basename "$f") needs DLLs besides Windows' own: $strane" >&2
    exit 1
  fi
done

# --- the window: kvadrelon.exe against Qt for mingw-w64, with mingw's C and
# C++ runtime DLLs as Qt's DLLs have them; no PDF writer (the report opens
# in the word processor, which prints) and no Qt SVG. Its installer packs
# it with every DLL, plugin and translation it loads.
izgradi_prozor() {
  qt=$(bash scripts/qt-mingw.sh)
  local kv_testovi=OFF ciljevi=(kvadrelon)
  if [ "$testovi" = 1 ]; then
    kv_testovi=ON
    ciljevi+=(test_gui)
  fi
  cmake -S . -B "$b/okno" -DCMAKE_BUILD_TYPE=Release -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DKV_MINGW_PREFIX="$prefix" -DKV_MINGW_QT="$qt" -DKV_GUI=ON -DKV_PDF=OFF -DKV_TESTS=$kv_testovi >/dev/null
  cmake --build "$b/okno" -j"$jobs" --target "${ciljevi[@]}"
  setup=$(bash scripts/installer.sh "$b/okno" "$qt" "$b")
}
if [ "$prozor" = 1 ]; then
  izgradi_prozor
fi

[ "$samo_izgradnja" = 1 ] && exit 0

# --- wine, headless, with a prefix of its own in the build folder
export WINEPREFIX=$b/wineprefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" WINEARCH=win64
# wine turns arguments and file names into Unix ones with the locale's
# character set; C would lose every letter beyond ASCII.
export LC_ALL=C.UTF-8
unset DISPLAY WAYLAND_DISPLAY
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver64)
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  "$wine" wineboot --init >/dev/null 2>&1
fi
# One wine server for the whole run: left to itself it exits a few seconds
# after each program, and a program started while it shuts down fails with
# "recvmsg: Connection reset by peer". Windows' background services then
# live as long as the server: they are started here, away from the output of
# the tests, which they would otherwise hold open (ctest would wait for ever).
"$wineserver" -w
"$wineserver" -p
trap '"$wineserver" -k 2>/dev/null || true' EXIT
"$wine" wineboot </dev/null >/dev/null 2>&1

neuspjesi=0
if [ "$testovi" = 1 ]; then
  (cd "$b/kvadrelon" && ctest --output-on-failure) || neuspjesi=1
fi

# --- the same positions through the Linux and the Windows program
if [ -z "$linux_cli" ]; then
  cmake -S . -B "$b/linux" -DCMAKE_BUILD_TYPE=Release -DKV_GUI=OFF -DKV_TESTS=OFF >/dev/null
  cmake --build "$b/linux" -j"$jobs" --target kvadrelon-cli
  linux_cli=$b/linux/cli/kvadrelon-cli
fi
usporedba=$b/usporedba
rm -rf "$usporedba"
mkdir -p "$usporedba/linux" "$usporedba/windows"

# name | options (one per line after the name, so that titles keep blanks)
pozicije=(
  "greda|--naslov|Greda 101|--beton|C30/37|--med|150|--ved|150"
  "ploca-sipke|--naslov|Ploča P1|--element|1|--h|20|--med|30|--ved|40"
  "ploca-mreze|--naslov|Ploča P2|--element|Ploča - mreže|--h|20|--med|30|--ved|40"
  "ploca-mreza-sipke|--naslov|Ploča P3 čćđšž|--element|3|--beton|C25/30|--h|20|--med|30|--ved|40"
  "greda-dvostruko|--naslov|Greda 102|--med|500|--ved|150"
  "greda-posmik-ne|--naslov|Greda 103|--med|150|--ved|900"
  "greda-savijanje-ne|--naslov|Greda 104|--med|2000|--ved|150|--armatura|0"
  "greda-vlak|--naslov|Greda 105|--b|25|--h|40|--d1|4|--med|250|--ned|-100|--nagib|60"
  "zarez|--naslov|Greda 106|--decimalni-znak|,|--alfa-cc|0,85|--h|45,5|--med|123,4|--ved|98,7"
  "odbijeno|--naslov|Greda 107|--h|abc"
)
pokreni() {  # system name option...
  local sustav=$1 ime=$2; shift 2
  local d=$usporedba/$sustav
  local prog=("$linux_cli")
  [ "$sustav" = windows ] && prog=(env LC_ALL="$lokal_windows" "$wine" "$exe")
  local kod=0
  (cd "$d" && "${prog[@]}" "$@" --datum 15.12.2026 >"$ime.txt" 2>"$ime.err") || kod=$?
  echo "$kod" >"$d/$ime.kod"
  kod=0
  (cd "$d" && "${prog[@]}" "$@" --datum 15.12.2026 --json --izvjestaj "$ime.rtf" --skica "$ime.wmf" \
     >"$ime.json" 2>/dev/null) || kod=$?
  echo "$kod" >>"$d/$ime.kod"
}
lokal_windows=C.UTF-8
for p in "${pozicije[@]}"; do
  IFS='|' read -r -a dijelovi <<<"$p"
  ime=${dijelovi[0]}
  pokreni linux "$ime" "${dijelovi[@]:1}"
  pokreni windows "$ime" "${dijelovi[@]:1}"
done
# The user's decimal separator as Windows reads it (wine takes the user's
# locale from LC_ALL): a Croatian locale without --decimalni-znak must give
# what the Linux build gives with --decimalni-znak ,.
lokal=(--naslov "Greda 108" --h 45,5 --med 123.4 --ved 98,7)
pokreni linux lokal-hr "${lokal[@]}" --decimalni-znak ,
lokal_windows=hr_HR.UTF-8
pokreni windows lokal-hr "${lokal[@]}"
python3 - "$usporedba" <<'PY' || neuspjesi=1
import json, math, os, sys
d = sys.argv[1]
lin, win = os.path.join(d, "linux"), os.path.join(d, "windows")
def procitaj(p):
    with open(p, "rb") as f:
        return f.read()
def jednako(a, b, put):
    if isinstance(a, float) or isinstance(b, float):
        if isinstance(a, (int, float)) and isinstance(b, (int, float)) and \
           (a == b or abs(a - b) <= 1e-12 * max(abs(a), abs(b))):
            return []
        return [f"{put}: {a!r} / {b!r}"]
    if isinstance(a, dict) and isinstance(b, dict):
        if a.keys() != b.keys():
            return [f"{put}: keys differ"]
        return [r for k in a for r in jednako(a[k], b[k], f"{put}.{k}")]
    if isinstance(a, list) and isinstance(b, list):
        if len(a) != len(b):
            return [f"{put}: lengths differ"]
        return [r for i, (x, y) in enumerate(zip(a, b)) for r in jednako(x, y, f"{put}[{i}]")]
    return [] if a == b else [f"{put}: {a!r} / {b!r}"]
razlike = []
imena = sorted(f[:-4] for f in os.listdir(lin) if f.endswith(".kod"))
for ime in imena:
    r = []
    for nastavak in (".kod", ".txt", ".err"):
        a = procitaj(os.path.join(lin, ime + nastavak)).replace(b"\r\n", b"\n")
        b = procitaj(os.path.join(win, ime + nastavak)).replace(b"\r\n", b"\n")
        if a != b:
            r.append(f"{nastavak} differs")
    for nastavak in (".rtf", ".wmf"):
        pa, pb = os.path.join(lin, ime + nastavak), os.path.join(win, ime + nastavak)
        if os.path.exists(pa) != os.path.exists(pb):
            r.append(f"{nastavak} written by one only")
        elif os.path.exists(pa) and procitaj(pa) != procitaj(pb):
            a, b = procitaj(pa), procitaj(pb)
            i = next((k for k in range(min(len(a), len(b))) if a[k] != b[k]), min(len(a), len(b)))
            r.append(f"{nastavak} differs first at byte {i} (sizes {len(a)} / {len(b)})")
    try:
        r += jednako(json.loads(procitaj(os.path.join(lin, ime + ".json"))),
                     json.loads(procitaj(os.path.join(win, ime + ".json"))), "json")
    except ValueError as e:
        r.append(f".json unreadable: {e}")
    print(f"{ime:22} {'equal' if not r else 'DIFFERENT'}")
    for x in r:
        print("    " + x)
    razlike += r
sys.exit(1 if razlike else 0)
PY

# --- the window's GUI tests under wine (offscreen), Qt's and mingw's DLLs
# found through WINEPATH; then the installer, in a wine prefix of its own
# with a virtual X display.
if [ "$prozor" = 1 ]; then
  winput() { local p; p=$(realpath "$1"); echo "Z:${p//\//\\}"; }
  if [ "$testovi" = 1 ]; then
    # Qt's offscreen platform on Windows finds no fonts at all (the real
    # window does, see the installer's test): the three tests of the fonts
    # and of the places that follow the text's size stay Linux's. A test
    # program that wine fails to start (it ends at once with no output, one
    # run in a few dozen) is started once more; a test that fails fails twice.
    (cd "$b/okno" && GTEST_FILTER='-Prozor.ControlsAreLaidOutForTheUser:Prozor.ControlsHaveTheirKindsFontsAndStates:CanvasCrtac.TextIsAlignedOnXAndCentredOnY' WINEPATH="$(winput "$qt/bin");$(winput /usr/lib/gcc/x86_64-w64-mingw32/12-posix);$(winput /usr/x86_64-w64-mingw32/lib)" \
       ctest --output-on-failure --repeat until-pass:2 -R '^(test_gui|ProzorNaMalomEkranu)') || neuspjesi=1
  fi
  "$wineserver" -k 2>/dev/null || true
  WINEPREFIX=$b/wine-instalacija bash tests/windows/installer_test.sh "$setup" "$b/okno/instalacija/popis.txt" \
    "$b/okno/snimke" || neuspjesi=1
fi

if [ "$neuspjesi" = 0 ]; then
  echo "Windows build: tests pass under wine, kvadrelon-cli.exe writes what the Linux build writes."
  [ "$prozor" = 1 ] && echo "The window: its tests pass under wine; $(basename "$setup") installs, runs and uninstalls."
else
  echo "Windows build: FAILED (see above; outputs in $usporedba)" >&2
fi
exit "$neuspjesi"
