# SPDX-License-Identifier: MIT
# Run by cpack after it has made the packages (CPACK_POST_BUILD_SCRIPTS), for what CPack
# cannot say itself: takes out the postinst and postrm scripts that CPack adds to run
# ldconfig, which the ldconfig trigger does instead, and fails on any other maintainer
# script, which nothing here should add; and marks both packages Multi-Arch: same, since
# each architecture's files lie in its own multiarch directory and the rest are the same
# bytes on every architecture, so that they install side by side as Debian's libraries do.
foreach(deb IN LISTS CPACK_PACKAGE_FILES)
  if(NOT deb MATCHES "[.]deb$")
    continue()
  endif()
  set(tree ${deb}.tree)
  file(REMOVE_RECURSE ${tree})
  execute_process(COMMAND dpkg-deb --raw-extract ${deb} ${tree} RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "cargf: dpkg-deb cannot take ${deb} apart")
  endif()
  foreach(script postinst postrm)
    if(EXISTS ${tree}/DEBIAN/${script})
      file(READ ${tree}/DEBIAN/${script} body)
      string(REGEX REPLACE "#[^\n]*\n|set -e\n|ldconfig\n|if \\[ \"\\$1\" = \"(configure|remove)\" \\]; then\n|fi\n|[ \t\n]" "" rest "${body}")
      if(NOT rest STREQUAL "")
        message(FATAL_ERROR "cargf: ${deb}'s ${script} does more than run ldconfig:\n${body}")
      endif()
      file(REMOVE ${tree}/DEBIAN/${script})
    endif()
  endforeach()
  file(READ ${tree}/DEBIAN/control control)
  if(NOT control MATCHES "(^|\n)Multi-Arch:")
    # CPack ends the control file with a blank line, which would begin a second paragraph.
    string(STRIP "${control}" control)
    file(WRITE ${tree}/DEBIAN/control "${control}\nMulti-Arch: same\n")
  endif()
  execute_process(COMMAND dpkg-deb --root-owner-group --build ${tree} ${deb} RESULT_VARIABLE status OUTPUT_QUIET)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "cargf: dpkg-deb cannot put ${deb} back together")
  endif()
  file(REMOVE_RECURSE ${tree})
endforeach()
