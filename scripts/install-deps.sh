#!/usr/bin/env bash
# Installs the Debian packages Kvadrelon needs.
#   scripts/install-deps.sh run    what building and running the program needs
#   scripts/install-deps.sh test   that, plus what the tests and benchmarks need
#   scripts/install-deps.sh windows  the cross-build for Windows and its test run
#                                  under wine (scripts/windows.sh)
#   scripts/install-deps.sh paket  what scripts/package.sh needs besides the above
set -euo pipefail
profil=${1:-run}

# cairo and Pango write the PDF report (text laid out in Liberation Sans); Qt
# SVG writes the sketch as SVG; Qt's translations give its own texts (context
# menus, standard buttons, file dialogs) in Croatian.
paketi=(build-essential cmake g++ pkg-config qt6-base-dev qt6-svg-dev qt6-translations-l10n nlohmann-json3-dev
        fonts-liberation libcairo2-dev libpango1.0-dev)
if [ "$profil" = test ]; then
  # LibreOffice reads our reports and metafiles back in the tests; clang's
  # runtime brings libFuzzer; GNU time measures the peak memory of the
  # command-line batches in scripts/bench.sh, valgrind's callgrind the
  # instructions in scripts/instructions.sh.
  paketi+=(libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev
           libreoffice-writer-nogui libreoffice-draw-nogui poppler-utils time valgrind)
fi

if [ "$profil" = windows ]; then
  # mingw-w64's g++ with POSIX threads (std::thread, std::mutex of C++20),
  # wine64 runs the Windows programs, googletest is the GoogleTest source,
  # built for the cross-compiler; JSON is header-only; python3
  # compares the JSON outputs of the two builds number by number. The
  # window: Qt's source comes from Debian's archive (scripts/qt-mingw.sh),
  # built with Ninja; the host's Qt gives moc, rcc and uic and Qt's Croatian
  # texts; NSIS makes the installer; Xvfb, xdotool and xdpyinfo show the
  # installed program on a virtual display, ImageMagick's import saves it.
  paketi=(cmake make googletest g++-mingw-w64-x86-64-posix wine64
          nlohmann-json3-dev python3 ninja-build qt6-base-dev qt6-translations-l10n
          nsis xvfb xdotool x11-utils imagemagick)
fi
if [ "$profil" = paket ]; then
  # What running the program needs, plus dpkg-shlibdeps and file, with which
  # cpack finds the Debian package's dependencies (cpack zips by itself).
  paketi+=(dpkg-dev file)
fi

nedostaju=()
for p in "${paketi[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || nedostaju+=("$p")
done
[ ${#nedostaju[@]} -eq 0 ] && exit 0

SUDO=
if [ "$(id -u)" != 0 ]; then
  if ! command -v sudo >/dev/null 2>&1; then
    echo "Nedostaju paketi: ${nedostaju[*]}" >&2
    echo "sudo nije instaliran; kao root pokrenite:" >&2
    echo "  apt-get update && apt-get install -y --no-install-recommends ${nedostaju[*]}" >&2
    echo "ili: su -c 'bash $(realpath "$0") $profil'" >&2
    exit 1
  fi
  SUDO=sudo
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${nedostaju[@]}"
