#!/usr/bin/env bash
# Builds the packages into packages/:
#   kvadrelon_<version>_amd64.deb                 the window and kvadrelon-cli for Debian 12
#   kvadrelon-cli-<version>-windows-x86_64.zip    kvadrelon-cli.exe for 64-bit Windows
#   Kvadrelon-<version>-setup.exe                 the window's installer for 64-bit Windows
# Install the Debian package with  apt install ./packages/kvadrelon_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh paket
jobs=$(nproc)
mkdir -p packages

cmake -S . -B build-paket -DCMAKE_BUILD_TYPE=Release -DKV_TESTS=OFF -DCMAKE_INSTALL_PREFIX=/usr
cmake --build build-paket -j"$jobs"
(cd build-paket && cpack -G DEB -B "$PWD/../packages")

bash scripts/windows.sh --samo-izgradnja
(cd build-windows/kvadrelon && cpack -G ZIP -B "$PWD/../../packages")
cp build-windows/Kvadrelon-*-setup.exe packages/

rm -rf packages/_CPack_Packages
ls -l packages
