# SPDX-License-Identifier: MIT
#
# Shows what the table of targets (cmake/targets.cmake) makes of a target, with no toolchain
# needed: every fact, as the build reads it, and where it came from: the target's own block, a
# base or earlier target that it is LIKE (directly or through another), "A + B" where B adds to
# a list of A's, the key's default, or computed from its other facts.
#
#   cmake -DTARGET=NAME -P cmake/show_target.cmake   one target's facts
#   cmake -P cmake/show_target.cmake                 every target, then every base, a line each
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/targets.cmake)

# cargf_show_origin(FROM OUT): FROM, a block's name, "default", "computed" or "A + B", with each
# block named as what it is to TARGET (its own block, a base or another target).
function(cargf_show_origin from out)
  set(words "")
  string(REPLACE " + " ";" blocks "${from}")
  foreach(block IN LISTS blocks)
    if(block STREQUAL TARGET)
      list(APPEND words "its block")
    elseif(block IN_LIST cargf_bases)
      list(APPEND words "base ${block}")
    elseif(block IN_LIST cargf_targets)
      list(APPEND words "target ${block}")
    else()
      list(APPEND words "${block}")
    endif()
  endforeach()
  list(JOIN words " + " words)
  set(${out} "${words}" PARENT_SCOPE)
endfunction()

# cargf_show_line(NAME LIKE TEXT): a block's line of the list: its name, its LIKE, and TEXT.
function(cargf_show_line name like text)
  string(LENGTH "${name}" length)
  math(EXPR pad "20 - ${length}")
  string(REPEAT " " ${pad} padding)
  if(like)
    list(JOIN like " " like)
    set(like " (LIKE ${like})")
  endif()
  message("${name}${padding}${text}${like}")
endfunction()

if(NOT DEFINED TARGET)
  foreach(name IN LISTS cargf_targets)
    cargf_show_line(${name} "${cargf_block_${name}_like}" "${cargf_target_${name}_DESCRIPTION}")
  endforeach()
  message("\nbases, which are no targets, and the facts each states:")
  foreach(name IN LISTS cargf_bases)
    set(stated "")
    foreach(key IN LISTS cargf_block_${name}_given)
      if(cargf_block_${name}_${key}_from MATCHES "(^| )${name}$")
        string(APPEND stated " ${key}")
      endif()
    endforeach()
    string(STRIP "${stated}" stated)
    cargf_show_line(${name} "${cargf_block_${name}_like}" "${stated}")
  endforeach()
  return()
endif()

cargf_target_facts(${TARGET})
set(like "${cargf_block_${TARGET}_like}")
list(JOIN like " " like)
if(like)
  set(like " LIKE ${like}")
endif()
message("${TARGET}: ${cargf_fact_DESCRIPTION}${like}\n")
# One fact a line, KEY, where it came from and its value; a list one value a line.
foreach(key IN LISTS cargf_target_keys)
  set(from "${cargf_target_${TARGET}_${key}_from}")
  if(from STREQUAL "")
    message(FATAL_ERROR "cargf: ${TARGET}'s ${key} comes from nowhere: cmake/targets.cmake records "
      "where each fact of a target comes from")
  endif()
  cargf_show_origin("${from}" origin)
  string(LENGTH "${key}" length)
  math(EXPR pad "24 - ${length}")
  string(REPEAT " " ${pad} padding)
  set(lead "  ${key}${padding}[${origin}]")
  set(values "${cargf_fact_${key}}")
  if(cargf_key_${key}_kind STREQUAL "list" AND values)
    message("${lead}")
    foreach(value IN LISTS values)
      message("      ${value}")
    endforeach()
  else()
    message("${lead} ${values}")
  endif()
endforeach()
