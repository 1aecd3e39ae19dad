# Installing CORVALE under a prefix P, and the Debian package of the same tree:
#   P/bin/corvale                                  the one command on PATH
#   P/lib/corvale/launcher, Z61SEG1.EXE, Z61SEG2.EXE  the programs it starts (not on PATH)
#   P/share/corvale/*.hlp                          the help pages
#   P/share/man/man1/corvale.1, P/share/doc/corvale/{README.md,COPYING}
# The directories are fixed (not GNUInstallDirs' multiarch lib): corvale finds the launcher at
# ../lib/corvale from its own directory, and the programs find the help at ../../share/corvale.
install(TARGETS corvale RUNTIME DESTINATION bin)
install(TARGETS launcher z61seg1 z61seg2 RUNTIME DESTINATION lib/corvale)
install(FILES ${help_files} DESTINATION share/corvale)
# The manual page names the installed folders under the prefix of the install (cmake --install
# --prefix P, or /usr for the Debian package): @CORVALE_PREFIX@ is put in when installing.
install(CODE "
  file(READ \"${CMAKE_SOURCE_DIR}/cli/corvale.1\" page)
  string(REPLACE \"@CORVALE_PREFIX@\" \"\${CMAKE_INSTALL_PREFIX}\" page \"\${page}\")
  file(WRITE \"${CMAKE_BINARY_DIR}/installed/corvale.1\" \"\${page}\")")
install(FILES ${CMAKE_BINARY_DIR}/installed/corvale.1 DESTINATION share/man/man1)
install(FILES ${CMAKE_SOURCE_DIR}/README.md ${CMAKE_SOURCE_DIR}/COPYING DESTINATION share/doc/corvale)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME corvale)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "CORVALE developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "keyboard-driven clinical statistics in a terminal")
set(CPACK_PACKAGE_DESCRIPTION "Biostatistics, decision analysis, clinical trials, meta-analysis and literature
searching on an 80 x 25 text screen, with CSV import and export of the data sets.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "CORVALE developers <corvale@localhost>")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg-shlibdeps (dpkg-dev) reads the libraries the programs are linked with; without it the
# packages of an ordinary build are named by hand. The figures need cairo and the DejaVu fonts
# they name, whichever way: fonts are no library dpkg-shlibdeps could find, and cairo is named
# here too so that the package asks for it before any installed program links it (cpack appends
# what dpkg-shlibdeps finds to these). The trial files' hash chain needs libcrypto (libssl3),
# named here as cairo is.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libcairo2 (>= 1.16.0), libssl3 (>= 3.0.0), fonts-dejavu-core")
find_program(CORVALE_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(CORVALE_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS
    ", libc6 (>= 2.34), libstdc++6 (>= 12), libgcc-s1 (>= 3.0), libtinfo6 (>= 6), libpng16-16 (>= 1.6)")
endif()
include(CPack)
