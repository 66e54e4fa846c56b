# Packages made by cpack from a build folder (scripts/package.sh):
#   Linux    a Debian package of the window and kvadrelon-cli, with the
#            .desktop entry and the icon; the libraries it needs are found by
#            dpkg-shlibdeps from the programs themselves
#   Windows  a zip of kvadrelon-cli.exe (the window has its own installer,
#            scripts/installer.sh)
set(CPACK_PACKAGE_NAME kvadrelon)
set(CPACK_PACKAGE_VENDOR Kvadrelon)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Kvadrelon <kvadrelon@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Dimenzioniranje pravokutnog AB presjeka prema HRN EN 1992-1-1 s hrvatskim NA")
set(CPACK_PACKAGE_DESCRIPTION
    "Kvadrelon dimenzionira jedan pravokutni armiranobetonski presjek na granično stanje nosivosti: savijanje s uzdužnom silom, poprečnu silu, praktične rasporede šipki i mreža, skicu presjeka i izvještaj proračuna (RTF). Prozor (kvadrelon) i naredbeni redak (kvadrelon-cli).")
set(CPACK_STRIP_FILES ON)

if(WIN32)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_PACKAGE_FILE_NAME kvadrelon-cli-${PROJECT_VERSION}-windows-x86_64)
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
else()
  set(CPACK_GENERATOR DEB)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SECTION science)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  # Not found from the programs' libraries: the fonts of the window and the
  # sketch, the folder of the icon, Qt's plugin that draws the SVG icon, and
  # Qt's Croatian translations of its own texts.
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, hicolor-icon-theme")
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libqt6svg6, qt6-translations-l10n")
endif()
include(CPack)
