#!/usr/bin/env bash
# Makes gui/kvadrelon.ico, the Windows icon, from gui/kvadrelon.svg: the
# drawing rendered at 16, 32, 48, 64 and 256 pixels. Run it after changing
# the drawing; it needs librsvg2-bin and imagemagick (not build dependencies:
# the .ico is kept in the repository).
set -euo pipefail
cd "$(dirname "$0")/.."
t=$(mktemp -d)
trap 'rm -rf "$t"' EXIT
for s in 256 64 48 32 16; do
  rsvg-convert -w "$s" -h "$s" gui/kvadrelon.svg -o "$t/$s.png"
done
convert "$t/256.png" "$t/64.png" "$t/48.png" "$t/32.png" "$t/16.png" gui/kvadrelon.ico
