#!/usr/bin/env bash
# Makes the Windows installer of the window from a cross-build:
#
#   scripts/installer.sh BUILD QT OUT
#
# BUILD is the cross-build folder with gui/kvadrelon.exe (scripts/windows.sh
# makes it), QT the prefix of Qt for mingw-w64 (scripts/qt-mingw.sh), OUT the
# folder for Kvadrelon-<version>-setup.exe. The program is staged in
# BUILD/instalacija/program with every DLL it needs (found from the
# executables themselves: Qt's and mingw's C and C++ runtimes), Qt's Windows
# platform plugin, its styles, its ico reader for the icon, Qt's Croatian
# texts, a qt.conf that finds them there, and the Liberation fonts (2.x,
# SIL Open Font License, from Debian's fonts-liberation2 unpacked here, not
# installed: the host's Liberation 1 stays the fonts of the Linux reports);
# installer/kvadrelon.nsi packs it.
set -euo pipefail
cd "$(dirname "$0")/.."
korijen=$PWD
b=$(realpath "$1")
qt=$(realpath "$2")
mkdir -p "$3"
izlaz=$(realpath "$3")
triplet=x86_64-w64-mingw32

verzija=$(sed -n 's/^project(Kvadrelon VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
[ -n "$verzija" ] || { echo "nema verzije u CMakeLists.txt" >&2; exit 1; }
verzija4=$verzija
while [ "$(tr -cd . <<<"$verzija4" | wc -c)" -lt 3 ]; do verzija4=$verzija4.0; done

d=$b/instalacija
program=$d/program
rm -rf "$d"
mkdir -p "$program/platforms" "$program/styles" "$program/imageformats" "$program/translations" "$program/fonts"

cp "$b/gui/kvadrelon.exe" "$program/"
cp "$qt/plugins/platforms/qwindows.dll" "$program/platforms/"
cp "$qt/plugins/styles/"*.dll "$program/styles/"
cp "$qt/plugins/imageformats/qico.dll" "$program/imageformats/"
# Qt's own texts (standard buttons, file dialogs, context menus) in Croatian.
cp /usr/share/qt6/translations/qtbase_hr.qm "$program/translations/"
# Qt's folders are the program's own folder.
printf '[Paths]\nPrefix = .\nPlugins = .\nTranslations = translations\n' >"$program/qt.conf"
# The fonts the window asks for after Tahoma, Arial and Courier New
# (gui/main.cpp registers them on Windows), with their licence.
lib2=$b/fonts-liberation2
if [ ! -f "$lib2/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf" ]; then
  rm -rf "$lib2"
  mkdir -p "$lib2"
  (cd "$lib2" && apt-get download fonts-liberation2 >&2 && dpkg-deb -x fonts-liberation2_*.deb .)
fi
for f in LiberationSans-Regular LiberationSans-Bold LiberationSans-Italic LiberationSans-BoldItalic \
         LiberationMono-Regular LiberationMono-Bold; do
  cp "$lib2/usr/share/fonts/truetype/liberation2/$f.ttf" "$program/fonts/"
done
cp "$lib2/usr/share/doc/fonts-liberation2/copyright" "$program/fonts/LICENCA-Liberation.txt"

# Every DLL the executables and plugins load, but Windows' own.
mingw_dirs=("$qt/bin" "/usr/lib/gcc/$triplet/12-posix" "/usr/$triplet/lib" "/usr/$triplet/bin")
potrebni() {
  "$triplet-objdump" -p "$1" | sed -n 's/^\s*DLL Name: //p'
}
red=("$program/kvadrelon.exe" "$program"/platforms/*.dll "$program"/styles/*.dll "$program"/imageformats/*.dll)
while [ ${#red[@]} -gt 0 ]; do
  f=${red[0]}
  red=("${red[@]:1}")
  while read -r dll; do
    [ -f "$program/$dll" ] && continue
    for m in "${mingw_dirs[@]}"; do
      if [ -f "$m/$dll" ]; then
        cp "$m/$dll" "$program/"
        red+=("$program/$dll")
        break
      fi
    done
  done < <(potrebni "$f")
done
# Smaller files: no symbols (the build keeps its own).
find "$program" \( -name '*.exe' -o -name '*.dll' \) -exec "$triplet-strip" --strip-unneeded {} +

# The lists of files: installed one by one, removed one by one.
(
  cd "$program"
  find . -type f | sed 's|^\./||' | LC_ALL=C sort >"$d/popis.txt"
  {
    trenutna=
    while read -r f; do
      mapa=$(dirname "$f")
      if [ "$mapa" != "$trenutna" ]; then
        if [ "$mapa" = . ]; then echo 'SetOutPath "$INSTDIR"'; else echo "SetOutPath \"\$INSTDIR\\${mapa//\//\\}\""; fi
        trenutna=$mapa
      fi
      echo "File \"$program/$f\""
    done <"$d/popis.txt"
  } >"$d/datoteke.nsh"
  {
    while read -r f; do echo "Delete \"\$INSTDIR\\${f//\//\\}\""; done <"$d/popis.txt"
    find . -mindepth 1 -type d | sed 's|^\./||' | LC_ALL=C sort -r |
      while read -r m; do echo "RMDir \"\$INSTDIR\\${m//\//\\}\""; done
  } >"$d/brisanje.nsh"
)

setup=$izlaz/Kvadrelon-$verzija-setup.exe
makensis -V2 -DVERZIJA="$verzija" -DVERZIJA4="$verzija4" -DPOPISI="$d" -DIZLAZ="$setup" "$korijen/installer/kvadrelon.nsi" >&2
echo "$setup"
