# SPDX-License-Identifier: MIT
#
# Shows what the two tables make of a target, with no toolchain needed: what it is
# (cmake/targets.cmake), and what its checks expect of its binaries
# (tests/binaries/expectations.cmake). For each table: the reason of the target's block and of
# each block that it is LIKE, directly or through another; then each fact that applies to the
# target's kinds, as the build reads it: its key, its value, where it came from (the target's
# own block, a base or earlier target that it is LIKE, "A + B" where B adds to a list of A's,
# the key's default, or computed from its other facts) and what the key means. Last, what
# the targets' reference (docs/targets.md) says of it, which is derived from those facts.
#
#   cmake -DTARGET=NAME -P cmake/show_target.cmake   one target
#   cmake -P cmake/show_target.cmake                 every target, then every base, a line each
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/targets.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../tests/binaries/expectations.cmake)

# cargf_show_origin(TABLE FROM OUT): FROM, a block's name, "default", "computed" or "A + B", with
# each block named as what it is to TARGET in TABLE (its own block, a base or another target).
function(cargf_show_origin table from out)
  set(words "")
  string(REPLACE " + " ";" blocks "${from}")
  foreach(block IN LISTS blocks)
    if(block STREQUAL TARGET)
      list(APPEND words "its block")
    elseif(block IN_LIST cargf_${table}_bases)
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

# cargf_show_wrapped(TEXT INDENT OUT): TEXT as lines of at most 100 characters, each after
# INDENT spaces and "# ", as a comment reads.
function(cargf_show_wrapped text indent out)
  string(REPEAT " " ${indent} lead)
  string(APPEND lead "# ")
  string(LENGTH "${lead}" width)
  math(EXPR room "100 - ${width}")
  # A semicolon would split a word in two as a list element: it is held as the unit
  # separator, one character as it is, until the lines are made.
  string(ASCII 31 semicolon)
  string(REPLACE ";" "${semicolon}" text "${text}")
  string(REPLACE " " ";" words "${text}")
  set(lines "")
  set(line "")
  foreach(word IN LISTS words)
    string(LENGTH "${line} ${word}" length)
    if(NOT line STREQUAL "" AND length GREATER room)
      string(APPEND lines "${lead}${line}\n")
      set(line "${word}")
    elseif(line STREQUAL "")
      set(line "${word}")
    else()
      string(APPEND line " ${word}")
    endif()
  endforeach()
  string(APPEND lines "${lead}${line}\n")
  string(REPLACE "${semicolon}" ";" lines "${lines}")
  set(${out} "${lines}" PARENT_SCOPE)
endfunction()

# cargf_show_block(TABLE NAME TEXT OUT): a block's line of the list: its name, TEXT and its LIKE.
function(cargf_show_block table name text out)
  cargf_show_padded(${name} 24 line)
  string(APPEND line "${text}")
  if(cargf_${table}_block_${name}_like)
    string(REPLACE ";" " " like "${cargf_${table}_block_${name}_like}")
    string(APPEND line " (LIKE ${like})")
  endif()
  set(${out} "${line}\n" PARENT_SCOPE)
endfunction()

# cargf_show_bases(TABLE OUT): TABLE's bases, a line each, with the facts that each states.
function(cargf_show_bases table out)
  set(shown "")
  foreach(name IN LISTS cargf_${table}_bases)
    set(stated "")
    foreach(key IN LISTS cargf_${table}_block_${name}_given)
      if(cargf_${table}_block_${name}_${key}_from MATCHES "(^| )${name}$")
        list(APPEND stated ${key})
      endif()
    endforeach()
    list(JOIN stated " " stated)
    cargf_show_block(${table} ${name} "${stated}" line)
    string(APPEND shown "${line}")
  endforeach()
  set(${out} "${shown}" PARENT_SCOPE)
endfunction()

# cargf_show_reasons(TABLE NAME DEPTH OUT): the reason of block NAME of TABLE (WHY), and below
# it, further in, those of the blocks that it is LIKE, in the order it names them.
function(cargf_show_reasons table name depth out)
  math(EXPR indent "2 + 2 * ${depth}")
  string(REPEAT " " ${indent} lead)
  set(role "${cargf_${table}_block_${name}_role}")
  if(name STREQUAL TARGET)
    set(role "its block")
  endif()
  set(shown "${lead}${name} (${role}): ${cargf_${table}_block_${name}_why}\n")
  math(EXPR depth "${depth} + 1")
  foreach(base IN LISTS cargf_${table}_block_${name}_like)
    cargf_show_reasons(${table} ${base} ${depth} below)
    string(APPEND shown "${below}")
  endforeach()
  set(${out} "${shown}" PARENT_SCOPE)
endfunction()

# cargf_show_facts(TABLE OUT): target TARGET's blocks' reasons in TABLE, and each of its facts
# of TABLE that applies to its kinds: the key, where it came from, its value (a list's, one a
# line) and the key's meaning. A key that does not apply is left out.
function(cargf_show_facts table out)
  cargf_show_reasons(${table} ${TARGET} 0 shown)
  string(APPEND shown "\n")
  foreach(key IN LISTS cargf_${table}_keys)
    cargf_key_applies_to(${key} "${cargf_target_${TARGET}_kinds}" applies)
    if(NOT applies)
      continue()
    endif()
    set(from "${cargf_target_${TARGET}_${key}_from}")
    if(from STREQUAL "")
      message(FATAL_ERROR "cargf: ${TARGET}'s ${key} comes from nowhere: ${cargf_${table}_file} "
        "records where each fact of a target comes from")
    endif()
    cargf_show_origin(${table} "${from}" origin)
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
    cargf_show_wrapped("${cargf_key_${key}_doc}" 4 meaning)
    string(APPEND shown "${meaning}")
  endforeach()
  set(${out} "${shown}" PARENT_SCOPE)
endfunction()

# What it shows is gathered here and written to standard output at the end (message() writes
# to standard error), for a pager or grep.
set(shown "")
if(NOT DEFINED TARGET)
  foreach(name IN LISTS cargf_targets)
    cargf_show_block(target ${name} "${cargf_target_${name}_DESCRIPTION}" line)
    string(APPEND shown "${line}")
  endforeach()
  cargf_show_bases(target target_bases)
  cargf_show_bases(expect expect_bases)
  string(APPEND shown "\nbases, which are no targets, and the facts each states:\n${target_bases}"
    "\nbases of the checks' expectations (${cargf_expect_file}), and the expectations each states:\n"
    "${expect_bases}")
else()
  cargf_target_facts(${TARGET})
  list(JOIN cargf_target_${TARGET}_kinds ", " kinds)
  string(APPEND shown "${TARGET}: ${cargf_fact_DESCRIPTION}\nits kinds: ${kinds}\n")
  cargf_show_facts(target facts)
  string(APPEND shown "\nwhat it is (${cargf_target_file}):\n${facts}")
  cargf_show_facts(expect facts)
  string(APPEND shown "\nwhat its checks expect of its binaries (${cargf_expect_file}):\n${facts}")
  cargf_target_figure(${TARGET} figure)
  cargf_target_runs(${TARGET} run packages left_out)
  if(left_out STREQUAL "")
    set(left_out "nothing")
  endif()
  string(APPEND shown "\nthe instruction figure: ${figure}\n"
    "docs/targets.md: its test programs run: ${run}; packages: ${packages}; "
    "left out or done otherwise: ${left_out}\n")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E echo_append "${shown}")
