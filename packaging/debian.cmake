# SPDX-License-Identifier: MIT
#
# Debian packages, made by `cpack -G DEB` in a build tree (see the "deb" preset):
#   libcargf1     the shared library, named after its SONAME
#   libcargf-dev  the archives, the libcargf.so link, pkg-config files, the CMake package
#                 and the manual page
# Configure with CMAKE_INSTALL_PREFIX=/usr so that the libraries land in Debian's
# multiarch directory.

set(cargf_debian_revision 1)
set(cargf_debian_version ${PROJECT_VERSION}-${cargf_debian_revision})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME cargf)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
# Empty, so that each package's synopsis is the first line of its own description.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "")
set(CPACK_PACKAGE_CONTACT "cargf developers <cargf@example.org>")
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL runtime development)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${cargf_debian_revision})
set(CPACK_DEBIAN_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_PACKAGE_SOURCE cargf)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME libcargf${PROJECT_VERSION_MAJOR})
set(CPACK_DEBIAN_RUNTIME_PACKAGE_SECTION libs)
if(NOT CMAKE_CROSSCOMPILING)
  set(CPACK_DEBIAN_RUNTIME_PACKAGE_SHLIBDEPS ON)
else()
  # dpkg-shlibdeps needs the target's libc6 installed as a package, which a cross toolchain
  # does not do; debian/cross-depends.cmake gives the same answer from the library itself.
  set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${cargf_debian_arch})
  set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/debian/cross-depends.cmake)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/debian/cross-depends.cmake.in debian/cross-depends.cmake.in @ONLY)
  file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/debian/cross-depends.cmake
    INPUT ${PROJECT_BINARY_DIR}/debian/cross-depends.cmake.in)
endif()
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")
set(cargf_debian_about "cargf is the C standard's float cargf(float complex z): the argument
of z in radians, within [-pi, +pi], with the branch cut along the negative
real axis. It answers bit for bit what the platform's atan2f(cimag z,
creal z) answers, special values included.
.")
set(CPACK_DEBIAN_RUNTIME_DESCRIPTION "single-precision complex argument cargf - shared library
${cargf_debian_about}
This package holds the shared library.")
# The library's files are in ldconfig's directories: have dpkg run it once, after all packages.
file(WRITE ${PROJECT_BINARY_DIR}/debian/runtime/triggers "activate-noawait ldconfig\n")
set(CPACK_DEBIAN_RUNTIME_PACKAGE_CONTROL_EXTRA ${PROJECT_BINARY_DIR}/debian/runtime/triggers)

set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME libcargf-dev)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_DEPENDS "libc6-dev | libc-dev")
set(CPACK_COMPONENT_DEVELOPMENT_DEPENDS runtime)
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)
set(CPACK_DEBIAN_DEVELOPMENT_DESCRIPTION "single-precision complex argument cargf - development files
${cargf_debian_about}
This package holds the static archive, the profiling archive for gprof,
the pkg-config files, the CMake package and the manual page cargf(3).")

# Each package carries its copyright and changelog where Debian looks for them; these are
# installed only into the packages, not by a plain install.
configure_file(${CMAKE_CURRENT_LIST_DIR}/debian/changelog.in debian/changelog.Debian @ONLY)
add_custom_command(OUTPUT debian/changelog.Debian.gz
  COMMAND gzip -9 -n -c debian/changelog.Debian > debian/changelog.Debian.gz
  DEPENDS ${PROJECT_BINARY_DIR}/debian/changelog.Debian
  VERBATIM)
add_custom_target(cargf_debian_changelog ALL DEPENDS debian/changelog.Debian.gz)
foreach(component runtime development)
  string(TOUPPER ${component} COMPONENT)
  install(FILES ${CMAKE_CURRENT_LIST_DIR}/debian/copyright ${PROJECT_BINARY_DIR}/debian/changelog.Debian.gz
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${CPACK_DEBIAN_${COMPONENT}_PACKAGE_NAME}
    COMPONENT ${component} EXCLUDE_FROM_ALL)
endforeach()

include(CPack)
