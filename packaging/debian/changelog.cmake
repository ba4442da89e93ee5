# SPDX-License-Identifier: MIT
#
# Writes debian/changelog from CHANGELOG.md: each released version's list an entry, each
# item a "*" paragraph wrapped at 78 columns, signed by debian/control's Maintainer at noon
# of the version's date. An "## Unreleased" section is left out until it has a version.
# dpkg reads debian/changelog before anything is configured, so the file is kept in the
# tree; CPack's packages ship it too (packaging/debian.cmake). With -DCHECK=ON it writes
# nothing and fails if debian/changelog is not what CHANGELOG.md makes, as CI runs it.
#
#   cmake -P packaging/debian/changelog.cmake              (after changing CHANGELOG.md)
#   cmake -DCHECK=ON -P packaging/debian/changelog.cmake   (CI: .ci/lint)
cmake_minimum_required(VERSION 3.25)
get_filename_component(top ${CMAKE_CURRENT_LIST_DIR}/../.. ABSOLUTE)

# The Debian revision of the latest version's packages: here, and nowhere else. Earlier
# versions were each packaged once.
set(cargf_debian_revision 1)

file(STRINGS ${top}/debian/control maintainer REGEX "^Maintainer: " LIMIT_COUNT 1)
string(REGEX REPLACE "^Maintainer: " "" maintainer "${maintainer}")
if(NOT maintainer)
  message(FATAL_ERROR "cargf: debian/control names no Maintainer")
endif()

# CHANGELOG.md as a list of lines. A semicolon would split a line in two as a list element:
# it is held as the unit separator, one character as it is, until the text is written.
string(ASCII 31 semicolon)
file(READ ${top}/CHANGELOG.md text)
string(REPLACE ";" "${semicolon}" text "${text}")
string(REPLACE "\n" ";" lines "${text}")

set(changelog "")
set(item "")    # the words of the item being read
set(entry "")   # the version of the entry being written; empty outside a released version
# Appends the pending item to the changelog, wrapped at 78 columns, and empties it.
macro(write_item)
  if(item AND entry)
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
    string(APPEND changelog "${wrapped}\n")
  endif()
  set(item "")
endmacro()
# Ends the entry being written with its trailer line.
macro(end_entry)
  write_item()
  if(entry)
    string(APPEND changelog "\n -- ${maintainer}  ${entry_date}\n")
  endif()
  set(entry "")
endmacro()

foreach(line IN LISTS lines)
  if(line MATCHES "^## ([0-9.]+) - ([0-9-]+)$")
    end_entry()
    if(changelog)
      string(APPEND changelog "\n")
      set(revision 1)
    else()
      set(revision ${cargf_debian_revision})
    endif()
    set(entry ${CMAKE_MATCH_1})
    execute_process(COMMAND date -u -R -d "${CMAKE_MATCH_2} 12:00:00"
      OUTPUT_VARIABLE entry_date OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    string(APPEND changelog "cargf (${entry}-${revision}) unstable; urgency=medium\n\n")
  elseif(line MATCHES "^## ")  # a section of no released version (Unreleased)
    end_entry()
  elseif(line MATCHES "^- (.*)$")  # an item begins
    set(text "${CMAKE_MATCH_1}")
    write_item()
    string(REGEX MATCHALL "[^ ]+" item "${text}")
  elseif(item AND line MATCHES "^  (.*)$")  # it goes on
    string(REGEX MATCHALL "[^ ]+" words "${CMAKE_MATCH_1}")
    list(APPEND item ${words})
  else()
    write_item()
  endif()
endforeach()
end_entry()
if(NOT changelog)
  message(FATAL_ERROR "cargf: CHANGELOG.md has no \"## VERSION - DATE\" heading")
endif()
string(REPLACE "${semicolon}" ";" changelog "${changelog}")

set(file ${top}/debian/changelog)
if(CHECK)
  file(READ ${file} current)
  if(NOT current STREQUAL changelog)
    file(WRITE ${top}/build/changelog.expected "${changelog}")
    message(FATAL_ERROR "cargf: debian/changelog is not what CHANGELOG.md makes (that is in "
      "build/changelog.expected): run cmake -P packaging/debian/changelog.cmake")
  endif()
else()
  file(WRITE ${file} "${changelog}")
endif()
