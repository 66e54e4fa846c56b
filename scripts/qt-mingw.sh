#!/usr/bin/env bash
# Builds Qt 6 base (Core, Gui, Widgets, Test as DLLs, the windows,
# offscreen and minimal platform plugins, the styles) for the mingw-w64
# cross-compiler from Debian's source of the host's Qt, and installs it into a
# cache folder outside the work tree that later runs reuse:
#
#   scripts/qt-mingw.sh          prints the prefix (building it first if needed)
#
# The cache is $KV_QT_MINGW_CACHE, else /var/cache/kvadrelon as root, else
# ${XDG_CACHE_HOME:-~/.cache}/kvadrelon. The prefix is qt6-mingw-<version>
# there; a stamp file in it names the version and the configure options, and
# a prefix whose stamp differs is built again. A cold build takes about
# 45 minutes on two cores (see the README); its output goes to
# <cache>/qt6-mingw-<version>.log. Everything but the prefix's path goes to
# standard error.
set -euo pipefail
cd "$(dirname "$0")/.."
korijen=$PWD

verzija=$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null || true)
verzija=${verzija%%+*}        # 6.4.2+dfsg-10 -> 6.4.2
verzija=${verzija#*:}
[ -n "$verzija" ] || { echo "qt6-base-dev nije instaliran (scripts/install-deps.sh)" >&2; exit 1; }

if [ -n "${KV_QT_MINGW_CACHE:-}" ]; then
  cache=$KV_QT_MINGW_CACHE
elif [ "$(id -u)" = 0 ]; then
  cache=/var/cache/kvadrelon
else
  cache=${XDG_CACHE_HOME:-$HOME/.cache}/kvadrelon
fi
prefix=$cache/qt6-mingw-$verzija
gradnja=$cache/qt6-mingw-$verzija-build
dnevnik=$cache/qt6-mingw-$verzija.log
triplet=x86_64-w64-mingw32

# Features left out: modules the window does not use, and the system
# libraries that are not there for Windows (the bundled ones are built).
# Two are needed by Debian's 6.4.2 source: it leaves out the tablet library
# (src/3rdparty/wintab), and the Windows plugin does not compile without
# OpenGL, which therefore stays on (mingw-w64's opengl32). Direct2D and
# PrintSupport are not needed (the Windows build does not print).
opcije=(
  -DBUILD_SHARED_LIBS=ON -DCMAKE_BUILD_TYPE=Release
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DFEATURE_printsupport=OFF -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_concurrent=OFF
  -DFEATURE_xml=OFF -DFEATURE_icu=OFF -DFEATURE_jpeg=OFF -DFEATURE_direct2d=OFF -DFEATURE_tabletevent=OFF
  -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_freetype=OFF
  -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_png=OFF
)
pecat="qt6-base $verzija for $triplet; ${opcije[*]}"
if [ -f "$prefix/kvadrelon-stamp" ] && [ "$(cat "$prefix/kvadrelon-stamp")" = "$pecat" ]; then
  echo "$prefix"
  exit 0
fi

mkdir -p "$cache"
exec 3>&1 1>&2
echo "Qt $verzija za Windows: gradnja u $gradnja (dnevnik: $dnevnik)"

# --- the source: Debian's, of the host's version (the host's moc, rcc and uic
# generate the code for it)
izvor=$cache/qt6-base-src-$verzija
if [ ! -f "$izvor/CMakeLists.txt" ]; then
  preuzimanje=$cache/qt6-base-deb-src
  mkdir -p "$preuzimanje"
  if ! ls "$preuzimanje"/qtbase*orig*.tar.* >/dev/null 2>&1 &&
     ! ls "$preuzimanje"/qt6-base_*.orig.tar.* >/dev/null 2>&1; then
    # A deb-src entry beside the machine's Debian one (same archive, suites
    # and key), when there is none yet.
    if ! grep -rqs '^Types:.*deb-src\|^deb-src' /etc/apt/sources.list /etc/apt/sources.list.d/; then
      izvorni=/etc/apt/sources.list.d/debian.sources
      [ -f "$izvorni" ] || { echo "nema $izvorni: dodajte deb-src unos za qt6-base ručno" >&2; exit 1; }
      SUDO=; [ "$(id -u)" = 0 ] || SUDO=sudo
      sed 's/^Types: *deb$/Types: deb-src/' "$izvorni" |
        $SUDO tee /etc/apt/sources.list.d/kvadrelon-deb-src.sources >/dev/null
      $SUDO apt-get update -qq
    fi
    (cd "$preuzimanje" && apt-get source --download-only "qt6-base=$(dpkg-query -W -f='${Version}' qt6-base-dev)" \
       || apt-get source --download-only qt6-base)
  fi
  arhiva=$(ls "$preuzimanje"/qt6-base_*.orig.tar.* | head -1)
  rm -rf "$izvor.tmp"
  mkdir -p "$izvor.tmp"
  tar -xf "$arhiva" -C "$izvor.tmp" --strip-components=1
  rm -rf "$izvor"
  mv "$izvor.tmp" "$izvor"
fi
# Without Direct2D (left out: the window does not need it) Qt Gui leaves out
# the DirectWrite font database, which the Windows plugin of 6.4.2 still
# names under the DirectWrite 3 condition alone: it gets Gui's condition.
integracija=$izvor/src/plugins/platforms/windows/qwindowsintegration.cpp
if ! grep -q 'QT_CONFIG(directwrite3) && QT_CONFIG(direct2d)' "$integracija"; then
  sed -i 's/^#if QT_CONFIG(directwrite3)$/#if QT_CONFIG(directwrite3) \&\& QT_CONFIG(direct2d)/' "$integracija"
fi

# --- the toolchain, kept in the cache (the prefix's bin/qt-cmake chains it);
# Kvadrelon itself builds with cmake/mingw-w64.cmake and KV_MINGW_QT. Qt and
# the programs share mingw's C and C++ runtime DLLs (shipped beside them).
mkdir -p "$prefix"
cat >"$cache/qt6-mingw-toolchain.cmake" <<EOF
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER $triplet-gcc-posix)
set(CMAKE_CXX_COMPILER $triplet-g++-posix)
set(CMAKE_RC_COMPILER $triplet-windres)
set(CMAKE_FIND_ROOT_PATH /usr/$triplet)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
EOF

pocetak=$(date +%s)
# Each step only after the one before it succeeded (a chain: errexit does
# not hold in a block whose failure is handled).
# Two jobs at a low priority: the machine is shared.
cmake -S "$izvor" -B "$gradnja" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$cache/qt6-mingw-toolchain.cmake" \
    -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    "${opcije[@]}" >"$dnevnik" 2>&1 &&
  nice -n "${KV_QT_MINGW_NICE:-15}" cmake --build "$gradnja" -j2 >>"$dnevnik" 2>&1 &&
  rm -rf "$prefix" &&
  cmake --install "$gradnja" >>"$dnevnik" 2>&1 ||
  { echo "Gradnja Qt-a nije uspjela: $dnevnik" >&2; tail -30 "$dnevnik" >&2; exit 1; }
# Qt's own texts in Croatian (Debian's binary package; its source answers
# 404), where the GUI tests look for them.
mkdir -p "$prefix/translations"
cp /usr/share/qt6/translations/qtbase_hr.qm "$prefix/translations/"
for f in bin/Qt6Core.dll bin/Qt6Gui.dll bin/Qt6Widgets.dll bin/Qt6Test.dll plugins/platforms/qwindows.dll \
         plugins/platforms/qoffscreen.dll plugins/styles/qwindowsvistastyle.dll plugins/imageformats/qico.dll; do
  [ -f "$prefix/$f" ] || { echo "Gradnja Qt-a nije dala $f: $dnevnik" >&2; exit 1; }
done
echo "$pecat" >"$prefix/kvadrelon-stamp"
echo "Qt $verzija za Windows izgrađen za $(( ($(date +%s) - pocetak) / 60 )) min"
# The build folder (about 1 GB) is not needed any more.
[ -n "${KV_QT_MINGW_ZADRZI:-}" ] || rm -rf "$gradnja"
echo "$prefix" >&3
