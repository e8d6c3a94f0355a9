# The Debian package "ostrilo": everything the install rules place under the
# prefix (the desktop program with its desktop entry and icon, ostrilo-convert
# with its manual page). Built by scripts/package, or by `cpack -G DEB` in a
# Release build. Only for the top-level project with its install rules: a
# project that adds Ostrilo with add_subdirectory packages itself.
if(NOT OSTRILO_TOP_LEVEL OR NOT OSTRILO_INSTALL)
  return()
endif()

set(CPACK_GENERATOR DEB)
# The programs and their files only: the library for other projects
# (component Development) stays out of the package.
set(CPACK_INSTALL_CMAKE_PROJECTS "${PROJECT_BINARY_DIR};${PROJECT_NAME};Unspecified;/")
set(CPACK_PACKAGE_NAME ostrilo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Ostrilo developers")
set(CPACK_PACKAGE_CONTACT "Ostrilo developers <ostrilo@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION
    "Ostrilo shows one number at a time as a Roman numeral, in English words and in
decimal digits, and converts between decimal and Roman numbers in a quick query
dialog. The command-line program ostrilo-convert writes Roman numerals, reads
them back leniently, and speaks numbers in US or British English or in Serbian.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# Directories as dpkg expects them, whatever the umask of the build.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                               WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Ostrilo developers <ostrilo@example.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The libraries the programs link come from dpkg-shlibdeps (package dpkg-dev).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The pictures of the windows are SVG, drawn through Qt's SVG image-format and
# icon-engine plugins, which are loaded at run time and so escape
# dpkg-shlibdeps.
if(OSTRILO_BUILD_UI)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6 (>= ${Qt6_VERSION})")
endif()
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
