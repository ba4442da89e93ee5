# SPDX-License-Identifier: MIT
#
# Debian packages, made by `cpack -G DEB` in a build tree (see the "deb" preset):
#   libcargf1     the shared library, named after its SONAME
#   libcargf-dev  the archives, the libcargf.so link, pkg-config files, the CMake package
#                 and the manual page
# Configure with CMAKE_INSTALL_PREFIX=/usr so that the libraries land in Debian's
# multiarch directory. And the source tarball, by `cmake --build DIR --target package_source`.

# The Debian revision of this version's packages: here, and nowhere else.
set(cargf_debian_revision 1)
set(cargf_debian_version ${PROJECT_VERSION}-${cargf_debian_revision})
# The package of the target's C library (libc6; libc6.1 on alpha), which both depend on.
set(cargf_debian_libc libc6)
if(cargf_target_libc_package)
  set(cargf_debian_libc ${cargf_target_libc_package})
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME cargf)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
# Empty, so that each package's synopsis is the first line of its own description.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "")
set(CPACK_PACKAGE_CONTACT "cargf developers <cargf@example.org>")
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL runtime development)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Where `cpack` and the workflows' package step put the packages, and the tests read them.
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/packages)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${cargf_debian_revision})
set(CPACK_DEBIAN_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_PACKAGE_SOURCE cargf)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_STRIP_FILES ON)
# CPack adds postinst and postrm scripts that run ldconfig, which the trigger below does
# instead, as Debian asks: they are taken out of the packages once made.
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/debian/finish-packages.cmake)

set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME libcargf${PROJECT_VERSION_MAJOR})
set(CPACK_DEBIAN_RUNTIME_PACKAGE_SECTION libs)
if(NOT CMAKE_CROSSCOMPILING)
  set(CPACK_DEBIAN_RUNTIME_PACKAGE_SHLIBDEPS ON)
else()
  # dpkg-shlibdeps needs the target's libc6 installed as a package, which a cross toolchain
  # does not do; debian/cross-depends.cmake gives the same answer from the library itself.
  set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${CARGF_TARGET})
  set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/debian/cross-depends.cmake)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/debian/cross-depends.cmake.in debian/cross-depends.cmake.in @ONLY)
  file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/debian/cross-depends.cmake
    INPUT ${PROJECT_BINARY_DIR}/debian/cross-depends.cmake.in)
endif()
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")
set(cargf_debian_about "cargf is the C standard's single-precision complex argument, cargf,
answering bit for bit as the platform's atan2f does; cargf(3) states the
whole contract.
.")
set(CPACK_DEBIAN_RUNTIME_DESCRIPTION "single-precision complex argument cargf - shared library
${cargf_debian_about}
This package holds the shared library.")
# The library's files are in ldconfig's directories: have dpkg run it once, after all packages.
file(WRITE ${PROJECT_BINARY_DIR}/debian/runtime/triggers "activate-noawait ldconfig\n")
# The symbols the library exports and the version that first did, for dpkg-shlibdeps.
configure_file(${CMAKE_CURRENT_LIST_DIR}/debian/libcargf1.symbols ${PROJECT_BINARY_DIR}/debian/runtime/symbols
  COPYONLY)
set(CPACK_DEBIAN_RUNTIME_PACKAGE_CONTROL_EXTRA
  ${PROJECT_BINARY_DIR}/debian/runtime/triggers ${PROJECT_BINARY_DIR}/debian/runtime/symbols)
# What lintian is told to accept, each with its reason; the same file on every architecture,
# as a Multi-Arch: same package must have it.
set(cargf_no_relro_architectures "")
foreach(name IN LISTS cargf_targets)
  if(cargf_target_${name}_RELRO STREQUAL "no")
    list(APPEND cargf_no_relro_architectures ${name})
  endif()
endforeach()
list(JOIN cargf_no_relro_architectures " " cargf_no_relro_architectures)
configure_file(${CMAKE_CURRENT_LIST_DIR}/debian/libcargf1.lintian-overrides.in
  debian/libcargf1.lintian-overrides @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/debian/libcargf1.lintian-overrides
  DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides RENAME libcargf${PROJECT_VERSION_MAJOR}
  COMPONENT runtime EXCLUDE_FROM_ALL)

set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME libcargf-dev)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_DEPENDS "${cargf_debian_libc}-dev | libc-dev")
set(CPACK_COMPONENT_DEVELOPMENT_DEPENDS runtime)
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)
set(CPACK_DEBIAN_DEVELOPMENT_DESCRIPTION "single-precision complex argument cargf - development files
${cargf_debian_about}
This package holds the static archive, the profiling archive for gprof,
the header, the pkg-config files, the CMake package and the manual page
cargf(3).")

# Each package carries its copyright and changelog where Debian looks for them; these are
# installed only into the packages, not by a plain install. The changelog is CHANGELOG.md's,
# each version's list an entry, written as Debian writes one.
file(STRINGS ${PROJECT_SOURCE_DIR}/CHANGELOG.md changelog_lines)
# Wraps the pending item (its words in `item`) into debian_changelog at 78 columns.
macro(cargf_debian_item)
  if(item)
    set(wrapped "  *")
    set(width 3)
    foreach(word IN LISTS item)
      string(LENGTH "${word}" length)
      math(EXPR next "${width} + 1 + ${length}")
      if(next GREATER 78)
        string(APPEND wrapped "\n   ")
        math(EXPR next "3 + 1 + ${length}")
      endif()
      string(APPEND wrapped " ${word}")
      set(width ${next})
    endforeach()
    string(APPEND debian_changelog "${wrapped}\n")
    set(item "")
  endif()
endmacro()
set(debian_changelog "")
set(item "")
set(unreleased OFF)
foreach(line IN LISTS changelog_lines)
  if(line MATCHES "^## ([0-9.]+) - ([0-9-]+)$")
    set(unreleased OFF)
    cargf_debian_item()
    if(debian_changelog)
      string(APPEND debian_changelog "\n -- ${CPACK_PACKAGE_CONTACT}  ${entry_date}\n\n")
    endif()
    set(entry_version ${CMAKE_MATCH_1})
    execute_process(COMMAND date -u -R -d "${CMAKE_MATCH_2} 12:00:00"
      OUTPUT_VARIABLE entry_date OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(entry_version STREQUAL PROJECT_VERSION)
      set(entry_revision ${cargf_debian_revision})
    else()
      set(entry_revision 1)
    endif()
    string(APPEND debian_changelog "cargf (${entry_version}-${entry_revision}) unstable; urgency=medium\n\n")
  elseif(line STREQUAL "## Unreleased" OR unreleased)  # in no version's entry yet
    set(unreleased ON)
  elseif(line MATCHES "^- (.*)$")  # an item begins
    set(text "${CMAKE_MATCH_1}")
    cargf_debian_item()
    string(REGEX MATCHALL "[^ ]+" item "${text}")
  elseif(item AND line MATCHES "^  (.*)$")  # it goes on
    string(REGEX MATCHALL "[^ ]+" words "${CMAKE_MATCH_1}")
    list(APPEND item ${words})
  else()
    cargf_debian_item()
  endif()
endforeach()
cargf_debian_item()
if(NOT debian_changelog MATCHES "^cargf [(]${PROJECT_VERSION}-")
  message(FATAL_ERROR "cargf: CHANGELOG.md's first version is not ${PROJECT_VERSION}")
endif()
string(APPEND debian_changelog "\n -- ${CPACK_PACKAGE_CONTACT}  ${entry_date}\n")
file(WRITE ${PROJECT_BINARY_DIR}/debian/changelog.Debian.new "${debian_changelog}")
file(COPY_FILE ${PROJECT_BINARY_DIR}/debian/changelog.Debian.new ${PROJECT_BINARY_DIR}/debian/changelog.Debian
  ONLY_IF_DIFFERENT)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/CHANGELOG.md)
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

# The source tarball: what the repository holds, without build output or version control.
set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_PACKAGE_FILE_NAME ${PROJECT_NAME}-${PROJECT_VERSION})
# Anchored at the source folder; the patterns are read twice (here and in CPackConfig.cmake),
# so they spell special characters as bracket expressions, never with backslashes.
string(REGEX REPLACE "([.+*?()^$|])" "[\\1]" source_dir_pattern "${PROJECT_SOURCE_DIR}")
set(CPACK_SOURCE_IGNORE_FILES "^${source_dir_pattern}/([.]git|build|install|[.]cache)(/|$)" "/gmon[.]out$")

include(CPack)
