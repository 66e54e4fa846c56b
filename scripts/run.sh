#!/usr/bin/env bash
# Installs what is needed, builds Kvadrelon and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh run
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DKV_TESTS=OFF
cmake --build build -j"$(nproc)"
if [ -x build/gui/kvadrelon ]; then
  exec build/gui/kvadrelon "$@"
else
  exec build/cli/kvadrelon-cli "$@"
fi
