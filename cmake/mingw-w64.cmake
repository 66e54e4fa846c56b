# Cross-compiling for 64-bit Windows with Debian's mingw-w64 g++ (POSIX
# threads), e.g.
#   cmake -S . -B build-windows/kvadrelon \
#         -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake -DKV_MINGW_PREFIX=/path/to/prefix
# KV_MINGW_PREFIX is a folder with what was built or staged for Windows
# (GoogleTest, the CMake files of the header-only libraries); scripts/windows.sh
# makes it. The programs link the C and C++ runtimes statically, so they need
# no DLL beside them.
#
# With KV_MINGW_QT, the prefix of Qt built for mingw-w64 (scripts/qt-mingw.sh),
# the window builds too; then every program links mingw's C and C++ runtime
# DLLs, which Qt's DLLs use, and they go beside the programs with Qt's.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(KV_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${KV_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${KV_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${KV_MINGW_TRIPLET}-windres)

# The prefix passes on to try_compile and to GoogleTest's own build.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES KV_MINGW_PREFIX KV_MINGW_QT)
set(CMAKE_FIND_ROOT_PATH /usr/${KV_MINGW_TRIPLET} ${KV_MINGW_PREFIX} ${KV_MINGW_QT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

if(KV_MINGW_QT)
  # Qt's moc, rcc and uic are the host's (the same version).
  set(QT_HOST_PATH /usr)
  set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)
else()
  set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
endif()

# Programs of the build (tests) run under wine.
find_program(KV_WINE NAMES wine64 wine PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(KV_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${KV_WINE})
endif()
