#!/usr/bin/env bash
# Installs what is needed, builds Kvadrelon and runs every test: once in a
# release build, once under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh test
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DKV_TESTS=ON -DKV_WERROR=ON
cmake --build build -j"$jobs"
(cd build && ctest --output-on-failure -j"$jobs")

# The sanitizer build leaves the Qt window out: its tests add nothing the
# release run has not covered, and Qt's own allocations would drown the report.
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DKV_SANITIZE=ON -DKV_GUI=OFF -DKV_TESTS=ON -DKV_WERROR=ON
cmake --build build-asan -j"$jobs"
(cd build-asan && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
   LSAN_OPTIONS=suppressions="$PWD/../scripts/lsan.supp" \
   ctest --output-on-failure -j"$jobs")

if [ -f scripts/fuzz.sh ]; then
  bash scripts/fuzz.sh --kratko
fi

# The core and the command line cross-built for Windows, their tests run
# under wine, and their outputs compared with this build's.
bash scripts/windows.sh --linux-cli build/cli/kvadrelon-cli
