# SPDX-License-Identifier: MIT
#
# Debian packages, made by `cpack -G DEB` in a build tree (see the "deb" preset):
#   libcargf1     the shared library, named after its SONAME
#   libcargf-dev  the archives, the libcargf.so link, pkg-config files, the CMake package
#                 and the manual page
# Configure with CMAKE_INSTALL_PREFIX=/usr so that the libraries land in Debian's
# multiarch directory. And the source tarball, by `cmake --build DIR --target package_source`.

# The one account of the packages is the source package's, debian/: CPack's packages take
# their names' fields, descriptions, maintainer, version, symbols file, copyright and
# changelog from there, and the tests hold both routes' packages to the same files and
# fields (packaging/debian/check-source-package). CPack's route stays for what a source
# package cannot do here: cross builds from the table's toolchains, with no root.
set(cargf_debian_dir ${PROJECT_SOURCE_DIR}/debian)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  ${cargf_debian_dir}/control ${cargf_debian_dir}/changelog)

# The version of the packages is debian/changelog's first (written from CHANGELOG.md by
# packaging/debian/changelog.cmake), which must be this version's.
file(STRINGS ${cargf_debian_dir}/changelog cargf_debian_heading LIMIT_COUNT 1)
if(NOT cargf_debian_heading MATCHES "^cargf [(]([^)-]+)-([^)]+)[)] ")
  message(FATAL_ERROR "cargf: debian/changelog begins with no version: '${cargf_debian_heading}'")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "cargf: debian/changelog's first version is ${CMAKE_MATCH_1}, not ${PROJECT_VERSION}: "
    "run cmake -P packaging/debian/changelog.cmake")
endif()
set(cargf_debian_revision ${CMAKE_MATCH_2})
set(cargf_debian_version ${PROJECT_VERSION}-${cargf_debian_revision})

# cargf_debian_field(PARAGRAPH FIELD VAR): VAR := FIELD's value in the paragraph of
# debian/control that begins with PARAGRAPH (Source: cargf, or Package: NAME); a value of
# several lines as lines, each without its leading space, as CPack takes a description. A
# field that a package's paragraph does not give is the source paragraph's, as for dpkg.
file(READ ${cargf_debian_dir}/control cargf_debian_control)
# A semicolon would split a line in two as a list element: it is held as the unit separator.
string(ASCII 31 cargf_semicolon)
string(REPLACE ";" "${cargf_semicolon}" cargf_debian_control "${cargf_debian_control}")
string(REPLACE "\n" ";" cargf_debian_control "${cargf_debian_control}")
function(cargf_debian_field paragraph field out)
  set(inside NO)
  set(reading NO)
  set(value "")
  foreach(line IN LISTS cargf_debian_control)
    if(line STREQUAL "")
      set(inside NO)
    elseif(line MATCHES "^(Source|Package): ")
      string(COMPARE EQUAL "${line}" "${paragraph}" inside)
    endif()
    if(reading AND line MATCHES "^ (.*)$")
      string(APPEND value "\n${CMAKE_MATCH_1}")
      continue()
    endif()
    set(reading NO)
    if(inside AND line MATCHES "^${field}: (.*)$")
      set(value "${CMAKE_MATCH_1}")
      set(reading YES)
    endif()
  endforeach()
  if(value STREQUAL "" AND NOT paragraph STREQUAL "Source: cargf")
    cargf_debian_field("Source: cargf" ${field} value)
  elseif(value STREQUAL "")
    message(FATAL_ERROR "cargf: debian/control has no ${field} in the paragraph of ${paragraph}")
  endif()
  string(REPLACE "${cargf_semicolon}" ";" value "${value}")
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

# The package of the target's C library (libc6; libc6.1 on alpha), which both depend on.
set(cargf_debian_libc libc6)
if(cargf_fact_LIBC_PACKAGE)
  set(cargf_debian_libc ${cargf_fact_LIBC_PACKAGE})
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME cargf)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
# Empty, so that each package's synopsis is the first line of its own description.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "")
cargf_debian_field("Source: cargf" Maintainer CPACK_PACKAGE_CONTACT)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL runtime development)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Where `cpack` and the workflows' package step put the packages, and the tests read them.
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/packages)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${cargf_debian_revision})
set(CPACK_DEBIAN_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_PACKAGE_SOURCE cargf)
cargf_debian_field("Source: cargf" Priority CPACK_DEBIAN_PACKAGE_PRIORITY)
set(CPACK_STRIP_FILES ON)
# CPack adds postinst and postrm scripts that run ldconfig, which the trigger below does
# instead, as Debian asks: they are taken out of the packages once made.
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/debian/finish-packages.cmake)

set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME libcargf${PROJECT_VERSION_MAJOR})
cargf_debian_field("Package: libcargf${PROJECT_VERSION_MAJOR}" Section CPACK_DEBIAN_RUNTIME_PACKAGE_SECTION)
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
cargf_debian_field("Package: libcargf${PROJECT_VERSION_MAJOR}" Description CPACK_DEBIAN_RUNTIME_DESCRIPTION)
# The library's files are in ldconfig's directories: have dpkg run it once, after all packages.
file(WRITE ${PROJECT_BINARY_DIR}/debian/runtime/triggers "activate-noawait ldconfig\n")
# The symbols the library exports and the version that first did, for dpkg-shlibdeps.
configure_file(${cargf_debian_dir}/libcargf1.symbols ${PROJECT_BINARY_DIR}/debian/runtime/symbols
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
cargf_debian_field("Package: libcargf-dev" Section CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_DEPENDS "${cargf_debian_libc}-dev | libc-dev")
set(CPACK_COMPONENT_DEVELOPMENT_DEPENDS runtime)
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)
cargf_debian_field("Package: libcargf-dev" Description CPACK_DEBIAN_DEVELOPMENT_DESCRIPTION)

# Each package carries its copyright and changelog where Debian looks for them; these are
# installed only into the packages, not by a plain install.
add_custom_command(OUTPUT debian/changelog.Debian.gz
  COMMAND gzip -9 -n -c ${cargf_debian_dir}/changelog > debian/changelog.Debian.gz
  DEPENDS ${cargf_debian_dir}/changelog
  VERBATIM)
add_custom_target(cargf_debian_changelog ALL DEPENDS debian/changelog.Debian.gz)
foreach(component runtime development)
  string(TOUPPER ${component} COMPONENT)
  install(FILES ${cargf_debian_dir}/copyright ${PROJECT_BINARY_DIR}/debian/changelog.Debian.gz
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
