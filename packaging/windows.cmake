# SPDX-License-Identifier: MIT
#
# For Windows, a ZIP of the install tree, made by `cpack` in a build tree (the Windows presets'
# package step): bin/libcargf-1.dll, lib/ with the import library, the archives, the
# pkg-config files and the CMake package, include/cargf.h, the manual page, and at the top
# LICENSE.txt and a README.txt (packaging/windows/README.txt.in). Windows has no
# package manager that takes Debian's packages; none are made for it.
set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME cargf)
set(CPACK_PACKAGE_VENDOR "cargf")
# Its name says its C runtime, which a program must share with its DLL: the target's name where
# that says it (windows-x64-ucrt), else the target's name and the runtime (windows-x64-msvcrt).
set(cargf_zip_target ${CARGF_TARGET})
if(NOT CARGF_TARGET MATCHES "(^|-)${cargf_fact_C_LIBRARY}(-|$)")
  string(APPEND cargf_zip_target -${cargf_fact_C_LIBRARY})
endif()
set(CPACK_PACKAGE_FILE_NAME cargf-${PROJECT_VERSION}-${cargf_zip_target})
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/packages)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
# One archive of the whole tree, every component in it.
set(CPACK_ARCHIVE_COMPONENT_INSTALL OFF)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
include(CPack)
