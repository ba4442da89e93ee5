# SPDX-License-Identifier: MIT
#
# Shows what the table of targets (cmake/targets.cmake) makes of a target, with no toolchain
# needed: every fact, as the build reads it, and where it came from: the target's own block, a
# base or earlier target that it is LIKE (directly or through another), "A + B" where B adds to
# a list of A's, the key's default, or computed from its other facts; then what the
# BUILDING.md's tables say of it, which is derived from those facts.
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

# cargf_show_padded(TEXT WIDTH OUT): TEXT, and spaces after it up to WIDTH characters.
function(cargf_show_padded text width out)
  string(LENGTH "${text}" length)
  set(padding "")
  if(length LESS width)
    math(EXPR pad "${width} - ${length}")
    string(REPEAT " " ${pad} padding)
  endif()
  set(${out} "${text}${padding}" PARENT_SCOPE)
endfunction()

# cargf_show_block(NAME TEXT OUT): a block's line of the list: its name, TEXT and its LIKE.
function(cargf_show_block name text out)
  cargf_show_padded(${name} 24 line)
  string(APPEND line "${text}")
  if(cargf_block_${name}_like)
    string(REPLACE ";" " " like "${cargf_block_${name}_like}")
    string(APPEND line " (LIKE ${like})")
  endif()
  set(${out} "${line}\n" PARENT_SCOPE)
endfunction()

# What it shows is gathered here and written to standard output at the end (message() writes
# to standard error), for a pager or grep.
set(shown "")
if(NOT DEFINED TARGET)
  foreach(name IN LISTS cargf_targets)
    cargf_show_block(${name} "${cargf_target_${name}_DESCRIPTION}" line)
    string(APPEND shown "${line}")
  endforeach()
  string(APPEND shown "\nbases, which are no targets, and the facts each states:\n")
  foreach(name IN LISTS cargf_bases)
    set(stated "")
    foreach(key IN LISTS cargf_block_${name}_given)
      if(cargf_block_${name}_${key}_from MATCHES "(^| )${name}$")
        list(APPEND stated ${key})
      endif()
    endforeach()
    list(JOIN stated " " stated)
    cargf_show_block(${name} "${stated}" line)
    string(APPEND shown "${line}")
  endforeach()
else()
  cargf_target_facts(${TARGET})
  set(like "")
  if(cargf_block_${TARGET}_like)
    string(REPLACE ";" " " like " LIKE ${cargf_block_${TARGET}_like}")
  endif()
  string(APPEND shown "${TARGET}: ${cargf_fact_DESCRIPTION}${like}\n\n")
  # One fact a line: KEY, where it came from, and its value; a list one value a line.
  foreach(key IN LISTS cargf_target_keys)
    set(from "${cargf_target_${TARGET}_${key}_from}")
    if(from STREQUAL "")
      message(FATAL_ERROR "cargf: ${TARGET}'s ${key} comes from nowhere: cmake/targets.cmake "
        "records where each fact of a target comes from")
    endif()
    cargf_show_origin("${from}" origin)
    cargf_show_padded(${key} 24 lead)
    string(APPEND shown "  ${lead}[${origin}]")
    if(cargf_key_${key}_kind STREQUAL "list" AND cargf_fact_${key})
      foreach(value IN LISTS cargf_fact_${key})
        string(APPEND shown "\n      ${value}")
      endforeach()
      string(APPEND shown "\n")
    else()
      string(APPEND shown " ${cargf_fact_${key}}\n")
    endif()
  endforeach()
  cargf_target_figure(${TARGET} figure)
  cargf_target_runs(${TARGET} run packages left_out)
  if(left_out STREQUAL "")
    set(left_out "nothing")
  endif()
  string(APPEND shown "\nthe instruction figure: ${figure}\n"
    "BUILDING.md's table: its test programs run: ${run}; packages: ${packages}; "
    "left out or done otherwise: ${left_out}\n")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E echo_append "${shown}")
