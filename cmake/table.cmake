# SPDX-License-Identifier: MIT
#
# The code that reads a table of facts about targets, for the two tables that are read so:
# cmake/targets.cmake, what each target is, and tests/binaries/expectations.cmake, what the
# binary and budget checks expect of its binaries. Both are keyed by the same target names.
#
# A table declares each of its keys once: its kind, its default, the kinds of target that it
# applies to, and what it means. Then come its blocks: targets, and bases that families of
# targets share. A block takes the facts of the blocks that it names in LIKE (bases, or earlier
# targets, of its own table) in the order it names them, and then states its own. A block's
# own value wins over its bases'. A later base wins over an earlier one. Lists and values are
# alike: a list that a block adds to, rather than replaces, says so (ALSO_KEY VALUE...). A
# target's facts that no block states are computed (COMPUTED) or the key's default. A base is
# no target. Every block says in one line why it is there (WHY "...").
#
# A fact has one name everywhere: its key, which no other table declares. Target NAME's facts
# are cargf_target_NAME_KEY, and where each came from is cargf_target_NAME_KEY_from, whichever
# table holds it. The facts of the target being built are cargf_fact_KEY in CMake
# (cargf_target_facts) and fact_KEY in the shell checks' facts file (tests/target_facts.sh in
# the build tree), lists as arrays.

get_filename_component(cargf_table_top ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)

# cargf_table(TABLE [OF FIRST]): starts table TABLE, in the file that includes this one (each
# table is read afresh every time that a toolchain file or the build includes it). The table
# without OF names the targets (cargf_targets) and declares the kinds of target
# (cargf_target_kind). A table OF FIRST has a block for each of FIRST's targets and for no
# other, and its keys apply to the kinds that FIRST finds.
macro(cargf_table table)
  cmake_parse_arguments(cargf_table "" "OF" "" ${ARGN})
  set(cargf_${table}_of "${cargf_table_OF}")
  file(RELATIVE_PATH cargf_${table}_file ${cargf_table_top} ${CMAKE_CURRENT_LIST_FILE})
  set(cargf_${table}_keys "")
  set(cargf_${table}_blocks "")
  set(cargf_${table}_bases "")
  if(cargf_${table}_of STREQUAL "")
    set(cargf_targets "")
    set(cargf_kinds "")
    set(cargf_tables ${table})
  elseif(NOT cargf_${table}_of IN_LIST cargf_tables)
    message(FATAL_ERROR "cargf: ${cargf_${table}_file} is a table of the targets of a table "
      "that is not read yet (${cargf_${table}_of}): include cmake/targets.cmake first")
  else()
    list(REMOVE_ITEM cargf_tables ${table})
    list(APPEND cargf_tables ${table})
  endif()
endmacro()

# cargf_target_kind(KIND WHEN CONDITION DOC TEXT...): KIND, a kind of target, is every target
# whose facts make CONDITION true (an if() condition on the target's facts of the table, as
# fact_KEY). A key applies to the kinds that it names (FOR KIND...), or to every target.
function(cargf_target_kind kind)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "WHEN" "DOC")
  if(arg_UNPARSED_ARGUMENTS OR arg_WHEN STREQUAL "" OR NOT arg_DOC)
    message(FATAL_ERROR "cargf: kind ${kind}: cargf_target_kind(KIND WHEN CONDITION DOC ...)")
  endif()
  list(JOIN arg_DOC " " doc)
  set(cargf_kind_${kind}_when "${arg_WHEN}" PARENT_SCOPE)
  set(cargf_kind_${kind}_doc "${doc}" PARENT_SCOPE)
  set(cargf_kinds ${cargf_kinds} ${kind} PARENT_SCOPE)
endfunction()

# cargf_table_key(TABLE), in the function that declares a key of TABLE (cargf_target_key,
# cargf_expect_key), which takes
#   KEY KIND [DEFAULT VALUE...] [COMPUTED CODE] [EXCLUDES KEY...] [SUMMARY TEXT] [FOR KIND...]
#   DOC TEXT...
# and declares KEY, of KIND:
#   value   one value
#   list    values
#   reason  where given, why something is left out or not run there; named for what is
#           missing (NO_..., NOT_...), empty where nothing is
# DEFAULT: its value where no block states it (empty if not given). COMPUTED: CMake code that
# sets fact_KEY from the target's earlier keys instead (keys are completed in the order
# declared). EXCLUDES: keys that tell the same thing the other way (a reason why there is no
# EMULATOR, and an EMULATOR): a block states one or the other, and its statement replaces
# either from its bases. SUMMARY: what docs/targets.md's table of where the tests run says of a target
# that has the fact (cargf_target_runs). FOR: the kinds of target that it applies to; a target
# of another kind shows no such fact, and no block of it may state one.
# (A macro, so that PARSE_ARGV reads the declaring function's arguments as they are written:
# forwarding them would lose empty values and split values at their semicolons.)
macro(cargf_table_key table)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "COMPUTED;SUMMARY" "DEFAULT;EXCLUDES;FOR;DOC")
  if(NOT kind MATCHES "^(value|list|reason)$" OR arg_UNPARSED_ARGUMENTS OR NOT arg_DOC)
    message(FATAL_ERROR "cargf: key ${key}: KEY value|list|reason [DEFAULT ...] "
      "[COMPUTED CODE] [EXCLUDES ...] [SUMMARY TEXT] [FOR KIND...] DOC ...")
  endif()
  if(DEFINED cargf_key_${key}_table AND NOT cargf_key_${key}_table STREQUAL "${table}"
      AND cargf_key_${key}_table IN_LIST cargf_tables)
    message(FATAL_ERROR "cargf: key ${key} of ${cargf_${table}_file} is a key of "
      "${cargf_${cargf_key_${key}_table}_file} too: a fact has one name")
  elseif(key IN_LIST cargf_${table}_keys)
    message(FATAL_ERROR "cargf: key ${key} declared twice in ${cargf_${table}_file}")
  endif()
  foreach(for_kind IN LISTS arg_FOR)
    if(NOT for_kind IN_LIST cargf_kinds)
      message(FATAL_ERROR "cargf: key ${key} is FOR ${for_kind}, which is no kind of target "
        "(cargf_target_kind: ${cargf_kinds})")
    endif()
  endforeach()
  list(JOIN arg_DOC " " doc)
  set(cargf_key_${key}_table ${table} PARENT_SCOPE)
  set(cargf_key_${key}_kind ${kind} PARENT_SCOPE)
  set(cargf_key_${key}_default "${arg_DEFAULT}" PARENT_SCOPE)
  set(cargf_key_${key}_computed "${arg_COMPUTED}" PARENT_SCOPE)
  set(cargf_key_${key}_doc "${doc}" PARENT_SCOPE)
  set(cargf_key_${key}_summary "${arg_SUMMARY}" PARENT_SCOPE)
  set(cargf_key_${key}_excludes "${arg_EXCLUDES}" PARENT_SCOPE)
  set(cargf_key_${key}_for "${arg_FOR}" PARENT_SCOPE)
  # Both ways: each of a pair replaces the other, whichever is declared first.
  set(replaces ${arg_EXCLUDES})
  foreach(other IN LISTS cargf_${table}_keys)
    if(key IN_LIST cargf_key_${other}_excludes)
      list(APPEND replaces ${other})
    elseif(other IN_LIST arg_EXCLUDES)
      set(cargf_key_${other}_replaces ${cargf_key_${other}_replaces} ${key} PARENT_SCOPE)
    endif()
  endforeach()
  set(cargf_key_${key}_replaces ${replaces} PARENT_SCOPE)
  set(cargf_${table}_keys ${cargf_${table}_keys} ${key} PARENT_SCOPE)
endmacro()

# cargf_table_block(TABLE ROLE), in the function that makes a block of TABLE (cargf_target,
# cargf_base, cargf_expect, cargf_expect_base), which takes
#   NAME [LIKE BLOCK...] WHY TEXT KEY VALUE... [ALSO_KEY VALUE...]
# (a macro, as cargf_table_key is). Of ROLE `base`, it records what the block gives the blocks
# LIKE it, as cargf_TABLE_block_NAME_KEY, cargf_TABLE_block_NAME_KEY_from and
# cargf_TABLE_block_NAME_given, with cargf_TABLE_block_NAME_like, _why and _role. Of ROLE
# `target`, it records the same, and target NAME's every fact of the table, as
# cargf_target_NAME_KEY, and where that came from, as cargf_target_NAME_KEY_from: the block
# that states it, "BLOCK + NAME" where NAME adds to a list of BLOCK's, or "computed" or
# "default" where no block states it. In the table without OF, the target's kinds too, as
# cargf_target_NAME_kinds.
macro(cargf_table_block table role)
  set(values WHY)
  set(lists LIKE)
  foreach(key IN LISTS cargf_${table}_keys)
    if(cargf_key_${key}_kind STREQUAL "list")
      list(APPEND lists ${key} ALSO_${key})
    else()
      list(APPEND values ${key})
    endif()
  endforeach()
  cmake_parse_arguments(PARSE_ARGV 1 stated "" "${values}" "${lists}")
  set(block "block ${name} of ${cargf_${table}_file}")
  if(stated_UNPARSED_ARGUMENTS)
    list(GET stated_UNPARSED_ARGUMENTS 0 word)
    string(REGEX REPLACE "^ALSO_" "" word "${word}")
    if(DEFINED cargf_key_${word}_table AND cargf_key_${word}_table IN_LIST cargf_tables)
      message(FATAL_ERROR "cargf: ${block} states ${word}, a key of "
        "${cargf_${cargf_key_${word}_table}_file}: the target's block there states it")
    endif()
    message(FATAL_ERROR "cargf: ${block}: unknown facts ${stated_UNPARSED_ARGUMENTS}")
  elseif(name IN_LIST cargf_${table}_blocks)
    message(FATAL_ERROR "cargf: a second block named ${name} in ${cargf_${table}_file}")
  elseif(NOT DEFINED stated_WHY OR stated_WHY STREQUAL "")
    message(FATAL_ERROR "cargf: ${block} says not why it is there: WHY \"...\", one line")
  endif()
  if("${role}" STREQUAL "target" AND NOT cargf_${table}_of STREQUAL "")
    if(NOT name IN_LIST cargf_targets)
      message(FATAL_ERROR "cargf: ${block} names no target of "
        "${cargf_${cargf_${table}_of}_file}; its targets: ${cargf_targets}")
    endif()
    set(kinds ${cargf_target_${name}_kinds})
  endif()
  # What its bases give, in the order it names them, each replacing the one before.
  set(given "")
  foreach(base IN LISTS stated_LIKE)
    if(NOT base IN_LIST cargf_${table}_blocks)
      message(FATAL_ERROR "cargf: ${block} is LIKE ${base}, which no earlier block of it is")
    endif()
    foreach(key IN LISTS cargf_${table}_block_${base}_given)
      list(REMOVE_ITEM given ${key} ${cargf_key_${key}_replaces})
      list(APPEND given ${key})
      set(fact_${key} "${cargf_${table}_block_${base}_${key}}")
      set(from_${key} "${cargf_${table}_block_${base}_${key}_from}")
    endforeach()
  endforeach()
  # Then its own statements, each replacing what its bases give.
  set(stated "")
  foreach(key IN LISTS cargf_${table}_keys)
    if(DEFINED stated_ALSO_${key})
      if(DEFINED stated_${key} OR NOT key IN_LIST given)
        message(FATAL_ERROR "cargf: ${block} adds to ${key} (ALSO_${key}), which it "
          "states itself, or none of its bases does")
      endif()
      set(stated_${key} ${fact_${key}} ${stated_ALSO_${key}})
      set(from_${key} "${from_${key}} + ${name}")
    elseif(DEFINED stated_${key})
      set(from_${key} ${name})
    else()
      continue()
    endif()
    foreach(other IN LISTS cargf_key_${key}_replaces)
      if(other IN_LIST stated)
        message(FATAL_ERROR "cargf: ${block} states ${key} and ${other}, which say the same "
          "thing the other way: one or the other")
      endif()
    endforeach()
    list(APPEND stated ${key})
    list(REMOVE_ITEM given ${key} ${cargf_key_${key}_replaces})
    list(APPEND given ${key})
    set(fact_${key} "${stated_${key}}")
  endforeach()
  foreach(key IN LISTS given)
    set(cargf_${table}_block_${name}_${key} "${fact_${key}}" PARENT_SCOPE)
    set(cargf_${table}_block_${name}_${key}_from "${from_${key}}" PARENT_SCOPE)
  endforeach()
  set(cargf_${table}_block_${name}_given "${given}" PARENT_SCOPE)
  set(cargf_${table}_block_${name}_like "${stated_LIKE}" PARENT_SCOPE)
  set(cargf_${table}_block_${name}_why "${stated_WHY}" PARENT_SCOPE)
  set(cargf_${table}_block_${name}_role ${role} PARENT_SCOPE)
  set(cargf_${table}_blocks ${cargf_${table}_blocks} ${name} PARENT_SCOPE)
  if("${role}" STREQUAL "base")
    set(cargf_${table}_bases ${cargf_${table}_bases} ${name} PARENT_SCOPE)
  else()
    # Its facts that no block states: computed, or the key's default.
    foreach(key IN LISTS cargf_${table}_keys)
      if(key IN_LIST given)
        continue()
      elseif(cargf_key_${key}_computed)
        cmake_language(EVAL CODE "${cargf_key_${key}_computed}")
        set(from_${key} computed)
      else()
        set(fact_${key} "${cargf_key_${key}_default}")
        set(from_${key} default)
      endif()
    endforeach()
    if(cargf_${table}_of STREQUAL "")
      set(kinds "")
      foreach(kind IN LISTS cargf_kinds)
        cmake_language(EVAL CODE "if(${cargf_kind_${kind}_when})\nlist(APPEND kinds ${kind})\nendif()")
      endforeach()
      set(cargf_target_${name}_kinds "${kinds}" PARENT_SCOPE)
      set(cargf_targets ${cargf_targets} ${name} PARENT_SCOPE)
    endif()
    # No block of it states a fact that does not apply to its kinds.
    foreach(key IN LISTS given)
      cargf_key_applies_to(${key} "${kinds}" applies)
      if(NOT applies)
        string(REPLACE " + " " and " blocks "${from_${key}}")
        string(REPLACE ";" ", " kinds_text "${kinds}")
        string(REPLACE ";" ", " for_text "${cargf_key_${key}_for}")
        message(FATAL_ERROR "cargf: target ${name} is ${kinds_text}: ${key} applies to "
          "${for_text} alone, and ${cargf_${table}_file}'s block ${blocks} states it")
      endif()
    endforeach()
    foreach(key IN LISTS cargf_${table}_keys)
      set(cargf_target_${name}_${key} "${fact_${key}}" PARENT_SCOPE)
      set(cargf_target_${name}_${key}_from "${from_${key}}" PARENT_SCOPE)
    endforeach()
  endif()
endmacro()

# cargf_table_complete(TABLE): at the end of a table OF another, stops unless it has a block
# for each of the targets, and where a list of a target's, of any table, holds a key's name: a
# key of one table written in a block of the other reads as a value of the list before it.
function(cargf_table_complete table)
  set(keys "")
  foreach(each IN LISTS cargf_tables)
    list(APPEND keys ${cargf_${each}_keys})
  endforeach()
  foreach(name IN LISTS cargf_targets)
    if(NOT name IN_LIST cargf_${table}_blocks OR NOT cargf_${table}_block_${name}_role STREQUAL "target")
      message(FATAL_ERROR "cargf: target ${name} has no block in ${cargf_${table}_file}: "
        "every target has one, if only a LIKE")
    endif()
    foreach(key IN LISTS keys)
      if(NOT cargf_key_${key}_kind STREQUAL "list")
        continue()
      endif()
      foreach(value IN LISTS cargf_target_${name}_${key})
        string(REGEX REPLACE "^ALSO_" "" value "${value}")
        if(value IN_LIST keys)
          message(FATAL_ERROR "cargf: target ${name}'s ${key} holds ${value}, a key of "
            "${cargf_${cargf_key_${value}_table}_file}: the target's block there states it")
        endif()
      endforeach()
    endforeach()
  endforeach()
endfunction()

# cargf_key_applies_to(KEY KINDS OUT): OUT := whether KEY applies to a target of KINDS (a list).
function(cargf_key_applies_to key kinds out)
  set(applies TRUE)
  if(NOT cargf_key_${key}_for STREQUAL "")
    set(applies FALSE)
    foreach(kind IN LISTS kinds)
      if(kind IN_LIST cargf_key_${key}_for)
        set(applies TRUE)
      endif()
    endforeach()
  endif()
  set(${out} ${applies} PARENT_SCOPE)
endfunction()

# cargf_target_facts(NAME): cargf_fact_KEY for every fact of target NAME, of every table
# read, in the caller's scope.
function(cargf_target_facts name)
  if(NOT name IN_LIST cargf_targets)
    message(FATAL_ERROR "cargf: unknown target '${name}'; known: ${cargf_targets}")
  endif()
  foreach(table IN LISTS cargf_tables)
    foreach(key IN LISTS cargf_${table}_keys)
      set(cargf_fact_${key} "${cargf_target_${name}_${key}}" PARENT_SCOPE)
    endforeach()
  endforeach()
endfunction()
