#!/usr/bin/env bash
# Installs the Debian packages Kvadrelon needs.
#   scripts/install-deps.sh run    what building and running the program needs
#   scripts/install-deps.sh test   that, plus what the tests and benchmarks need
#   scripts/install-deps.sh windows  the cross-build for Windows and its test run
#                                  under wine (scripts/windows.sh)
#   scripts/install-deps.sh paket  what scripts/package.sh needs besides the above
set -euo pipefail
profil=${1:-run}

paketi=(build-essential cmake g++ pkg-config qt6-base-dev nlohmann-json3-dev fonts-liberation)
if [ "$profil" = test ]; then
  # LibreOffice reads our reports and metafiles back in the tests; clang's
  # runtime brings libFuzzer; GNU time measures the peak memory of the
  # command-line batches in scripts/bench.sh.
  paketi+=(libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev
           libreoffice-writer-nogui libreoffice-draw-nogui poppler-utils time)
fi

if [ "$profil" = windows ]; then
  # mingw-w64's g++ with POSIX threads (std::thread, std::mutex of C++20),
  # wine64 runs the Windows programs, googletest is the GoogleTest source,
  # built for the cross-compiler; JSON is header-only; python3
  # compares the JSON outputs of the two builds number by number.
  paketi=(cmake make googletest g++-mingw-w64-x86-64-posix wine64
          nlohmann-json3-dev python3)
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
[ "$(id -u)" = 0 ] || SUDO=sudo
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${nedostaju[@]}"
