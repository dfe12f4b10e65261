# The Debian package of what `cmake --install` installs: `cpack -G DEB` in the build folder makes
# voltige_<version>_amd64.deb, its dependencies found by dpkg-shlibdeps.
include(GNUInstallDirs)

# The documentation a Debian package carries: its copyright and its changelog, compressed as
# Debian wants it (gzip -9, no name nor time inside, so that builds give the same file).
# The manual page goes the same way.
set(voltige_paquet ${CMAKE_BINARY_DIR}/paquet)
foreach(fichier changelog voltige.1)
  add_custom_command(OUTPUT ${voltige_paquet}/${fichier}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${voltige_paquet}
    COMMAND sh -c "gzip -9nc '${PROJECT_SOURCE_DIR}/paquet/${fichier}' > '${voltige_paquet}/${fichier}.gz'"
    DEPENDS ${PROJECT_SOURCE_DIR}/paquet/${fichier}
    VERBATIM)
endforeach()
add_custom_target(voltige_paquet ALL DEPENDS ${voltige_paquet}/changelog.gz ${voltige_paquet}/voltige.1.gz)
install(FILES ${PROJECT_SOURCE_DIR}/paquet/copyright ${voltige_paquet}/changelog.gz
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/voltige)
install(FILES ${voltige_paquet}/voltige.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME voltige)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Voltige")
set(CPACK_PACKAGE_CONTACT "Voltige <voltige@voltige.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "editor of routines for a team of sport kites")
set(CPACK_PACKAGE_DESCRIPTION "Voltige draws the trajectory of each kite of a team of up to six
sport kites as a chain of flight elements on numbered sheets, times and
synchronises them, prints the sheets, and plays the routine back as a 3D
animation in step with its music.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://voltige.org")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt finds its platform plugin and its French texts in packages the libraries do not name.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libgl1-mesa-dri")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
