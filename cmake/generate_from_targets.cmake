# SPDX-License-Identifier: MIT
#
# Writes what comes from the table of targets (cmake/targets.cmake) and the table of the
# checks' expectations (tests/binaries/expectations.cmake): the presets of every target but the
# machine's own (cmake/presets/targets.json, which CMakePresets.json includes), the reference
# of the targets (docs/targets.md: two tables of targets and the two tables' keys), the firmware
# recipe's table
# of flags (in firmware_document, docs/firmware.md), the Debian packages of every target's
# toolchain and emulator (.ci/target-packages, which .ci/install-debian-packages installs), the
# list of workflow presets that .ci/run reads (.ci/workflow-presets), and the hosted CI's
# workflow, a job for each stage of .ci/run (.github/workflows/ci.yml, by .ci/github-workflow).
# With -DCHECK=ON it writes nothing and fails if any is not what the tables make, as CI runs it.
#
#   cmake -P cmake/generate_from_targets.cmake              (after changing a table)
#   cmake -DCHECK=ON -P cmake/generate_from_targets.cmake   (CI)
cmake_minimum_required(VERSION 3.25)
get_filename_component(top ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)
include(${top}/cmake/targets.cmake)
include(${top}/tests/binaries/expectations.cmake)
# The document that holds the firmware recipe's table of flags, and the targets' reference.
set(firmware_document ${top}/docs/firmware.md)
set(targets_document ${top}/docs/targets.md)

# The presets of one target NAME: configure, build, package, test, and the workflow of all
# four, which `cmake --workflow --preset NAME` runs. A native-toolchain target (PRESET) is
# configured with its own toolchain file (TOOLCHAIN), for this machine, and makes no Debian
# packages: configure, build and test.
set(configure "")
set(build "")
set(test "")
set(package "")
set(workflow "")
foreach(name IN LISTS cargf_targets)
  set(shape "${cargf_target_${name}_PRESET}")
  if(shape STREQUAL "default")
    continue()  # the machine's own: CMakePresets.json's default preset
  elseif(shape STREQUAL "native-toolchain")
    string(APPEND configure "
    {
      \"name\": \"${name}\",
      \"displayName\": \"${cargf_target_${name}_DESCRIPTION}: its own toolchain on this machine, tests as cmake/targets.cmake says\",
      \"inherits\": \"native-toolchain\",
      \"toolchainFile\": \"\${sourceDir}/cmake/toolchains/${cargf_target_${name}_TOOLCHAIN}\"
    },")
  elseif(shape STREQUAL "cross")
    # The toolchain file and the install prefix where the target's are not the cross default's.
    set(toolchain "")
    if(NOT cargf_target_${name}_TOOLCHAIN STREQUAL "debian-cross.cmake")
      set(toolchain "
      \"toolchainFile\": \"\${sourceDir}/cmake/toolchains/${cargf_target_${name}_TOOLCHAIN}\",")
    endif()
    set(prefix "")
    if(NOT cargf_target_${name}_INSTALL_PREFIX STREQUAL "/usr")
      set(prefix ",
        \"CMAKE_INSTALL_PREFIX\": \"${cargf_target_${name}_INSTALL_PREFIX}\"")
    endif()
    string(APPEND configure "
    {
      \"name\": \"${name}\",
      \"displayName\": \"${cargf_target_${name}_DESCRIPTION}: cross build, tests as cmake/targets.cmake says\",
      \"inherits\": \"cross\",${toolchain}
      \"cacheVariables\": {
        \"CARGF_TARGET\": \"${name}\"${prefix}
      }
    },")
  else()
    message(FATAL_ERROR "target ${name}: PRESET is default, cross or native-toolchain, not '${shape}'")
  endif()
  string(APPEND build "
    {
      \"name\": \"${name}\",
      \"configurePreset\": \"${name}\"
    },")
  string(APPEND test "
    {
      \"name\": \"${name}\",
      \"inherits\": \"cross\",
      \"configurePreset\": \"${name}\"
    },")
  set(package_step "")
  # A target whose install tree is the product (bare metal, PACKAGE_GENERATOR none) has no
  # package step.
  if(shape STREQUAL "cross" AND NOT cargf_target_${name}_PACKAGE_GENERATOR STREQUAL "none")
    string(APPEND package "
    {
      \"name\": \"${name}\",
      \"configurePreset\": \"${name}\",
      \"generators\": [\"${cargf_target_${name}_PACKAGE_GENERATOR}\"]
    },")
    set(package_step "
        {\"type\": \"package\", \"name\": \"${name}\"},")
  endif()
  string(APPEND workflow "
    {
      \"name\": \"${name}\",
      \"steps\": [
        {\"type\": \"configure\", \"name\": \"${name}\"},
        {\"type\": \"build\", \"name\": \"${name}\"},${package_step}
        {\"type\": \"test\", \"name\": \"${name}\"}
      ]
    },")
endforeach()
foreach(list configure build test package workflow)
  string(REGEX REPLACE ",$" "" ${list} "${${list}}")
endforeach()
set(presets "{
  \"version\": 6,
  \"configurePresets\": [
    {
      \"name\": \"cross\",
      \"hidden\": true,
      \"displayName\": \"Cross build with the target's toolchain, tests under its emulator\",
      \"generator\": \"Ninja\",
      \"binaryDir\": \"\${sourceDir}/build/\${presetName}\",
      \"toolchainFile\": \"\${sourceDir}/cmake/toolchains/debian-cross.cmake\",
      \"cacheVariables\": {
        \"CMAKE_BUILD_TYPE\": \"Release\",
        \"CMAKE_INSTALL_PREFIX\": \"/usr\",
        \"CARGF_TEST_CPACK_PACKAGES\": \"ON\",
        \"CMAKE_COMPILE_WARNING_AS_ERROR\": \"ON\"
      }
    },
    {
      \"name\": \"native-toolchain\",
      \"hidden\": true,
      \"displayName\": \"Build with the target's own toolchain file on this machine, its tests run here\",
      \"generator\": \"Ninja\",
      \"binaryDir\": \"\${sourceDir}/build/\${presetName}\",
      \"cacheVariables\": {
        \"CMAKE_BUILD_TYPE\": \"Release\",
        \"CMAKE_INSTALL_PREFIX\": \"\${sourceDir}/install/\${presetName}\",
        \"CMAKE_COMPILE_WARNING_AS_ERROR\": \"ON\"
      }
    },${configure}
  ],
  \"buildPresets\": [${build}
  ],
  \"testPresets\": [
    {
      \"name\": \"cross\",
      \"hidden\": true,
      \"output\": {\"outputOnFailure\": true},
      \"execution\": {\"jobs\": 4, \"timeout\": 600, \"noTestsAction\": \"error\"}
    },${test}
  ],
  \"packagePresets\": [${package}
  ],
  \"workflowPresets\": [${workflow}
  ]
}
")

# Two tables of the targets' reference, each between its two marker lines: the ABI and the code on
# each target, and what the suite runs there.
set(user_table "| target | how a `float complex` arrives | profiler hook | instructions to `atan2f` |
| --- | --- | --- | --- |
")
set(proof_table "| target | its test programs run | packages | left out or done otherwise |
| --- | --- | --- | --- |
")
foreach(name IN LISTS cargf_targets)
  set(hook "none")
  if(cargf_target_${name}_HOOK)
    # Where the target's compilers choose among several, each of them.
    list(JOIN cargf_target_${name}_HOOK "` or `" hook)
    set(hook "`${hook}`")
  endif()
  cargf_target_figure(${name} figure)
  string(APPEND user_table "| ${name} | ${cargf_target_${name}_ARRIVES} | ${hook} | ${figure} |\n")
  cargf_target_runs(${name} run packages left_out)
  string(APPEND proof_table "| ${name} | ${run} | ${packages} | ${left_out} |\n")
endforeach()
# cargf_key_reference(TABLE OUT): the targets' reference of TABLE's keys, from their
# declarations.
function(cargf_key_reference table out)
  set(key_table "| key | kind | default | applies to | meaning |
| --- | --- | --- | --- | --- |
")
  foreach(key IN LISTS cargf_${table}_keys)
    set(kind ${cargf_key_${key}_kind})
    set(default "${cargf_key_${key}_default}")
    if(cargf_key_${key}_computed)
      set(default "computed")
    elseif(NOT default STREQUAL "")
      list(JOIN default " " default)
      set(default "`${default}`")
    endif()
    set(applies "every target")
    if(cargf_key_${key}_for)
      list(JOIN cargf_key_${key}_for "`, `" applies)
      set(applies "`${applies}`")
    endif()
    set(doc "${cargf_key_${key}_doc}")
    if(cargf_key_${key}_excludes)
      list(JOIN cargf_key_${key}_excludes ", " excludes)
      string(APPEND doc " (a block that states it has no ${excludes})")
    endif()
    if(NOT cargf_key_${key}_summary STREQUAL "")
      string(APPEND doc "; what runs where says \"${cargf_key_${key}_summary}\"")
    endif()
    string(REPLACE "|" "\\|" doc "${doc}")
    string(APPEND key_table "| `${key}` | ${kind} | ${default} | ${applies} | ${doc} |\n")
  endforeach()
  set(${out} "${key_table}" PARENT_SCOPE)
endfunction()
# The kinds of target that the keys apply to, and how a target's facts make it one.
set(kind_table "| kind of target | what it is |
| --- | --- |
")
foreach(kind IN LISTS cargf_kinds)
  string(APPEND kind_table "| `${kind}` | ${cargf_kind_${kind}_doc} |\n")
endforeach()
cargf_key_reference(target target_keys)
cargf_key_reference(expect expect_keys)

# cargf_between_markers(TEXT MARKER TABLE OUT): TEXT with TABLE between its lines
# <!-- MARKER: begin --> and <!-- MARKER: end -->.
function(cargf_between_markers text marker table out)
  set(begin_line "<!-- ${marker}: begin -->\n")
  string(FIND "${text}" "${begin_line}" begin)
  string(FIND "${text}" "<!-- ${marker}: end -->" end)
  if(begin EQUAL -1 OR end EQUAL -1)
    message(FATAL_ERROR "no <!-- ${marker}: begin --> and <!-- ${marker}: end --> lines")
  endif()
  string(LENGTH "${begin_line}" begin_length)
  math(EXPR after_begin "${begin} + ${begin_length}")
  string(SUBSTRING "${text}" 0 ${after_begin} head)
  string(SUBSTRING "${text}" ${end} -1 tail)
  set(${out} "${head}${table}${tail}" PARENT_SCOPE)
endfunction()
# cargf_firmware_table(DOCUMENT OUT): DOCUMENT's text with the firmware recipe's table between
# its markers: each bare-metal target's compiler and flags, and the example's board.
function(cargf_firmware_table document out)
  set(firmware_table "| target | compiler | the processor's flags (CPU_FLAGS) | the C library's | the example's board |
| --- | --- | --- | --- | --- |
")
  foreach(name IN LISTS cargf_targets)
    if(cargf_target_${name}_TOOLCHAIN STREQUAL "bare-metal.cmake")
      list(JOIN cargf_target_${name}_CPU_FLAGS " " flags)
      set(c_library "`--specs=picolibc.specs`")
      if(cargf_target_${name}_C_LIBRARY STREQUAL "newlib")
        set(c_library "none (newlib is the compiler's own)")
      endif()
      set(board "none")
      if(cargf_target_${name}_FIRMWARE_BOARD)
        set(board "`${cargf_target_${name}_FIRMWARE_BOARD}`")
      endif()
      string(APPEND firmware_table "| ${name} | `${cargf_target_${name}_TRIPLET}-gcc` | `${flags}` | ${c_library} | ${board} |\n")
    endif()
  endforeach()
  file(READ ${document} text)
  cargf_between_markers("${text}" firmware-flags "${firmware_table}" text)
  set(${out} "${text}" PARENT_SCOPE)
endfunction()
cargf_firmware_table(${firmware_document} new_firmware_document)
file(READ ${targets_document} reference)
cargf_between_markers("${reference}" abi "${user_table}" new_reference)
cargf_between_markers("${new_reference}" targets "${proof_table}" new_reference)
cargf_between_markers("${new_reference}" keys "${kind_table}\n${target_keys}" new_reference)
cargf_between_markers("${new_reference}" expectation-keys "${expect_keys}" new_reference)

# The Debian packages of every target's toolchain and emulator, one a line, each with the
# presets that need it (the machine's own target's is the default preset).
set(packages "")
foreach(name IN LISTS cargf_targets)
  set(preset ${name})
  if(cargf_target_${name}_PRESET STREQUAL "default")
    set(preset default)
  endif()
  foreach(package IN LISTS cargf_target_${name}_DEBIAN_PACKAGES)
    string(MAKE_C_IDENTIFIER "${package}" id)
    if(NOT DEFINED needed_by_${id})
      list(APPEND packages ${package})
    endif()
    string(APPEND needed_by_${id} " ${preset}")
  endforeach()
endforeach()
list(SORT packages)
set(package_lines "")
foreach(package IN LISTS packages)
  string(MAKE_C_IDENTIFIER "${package}" id)
  string(APPEND package_lines "${package}${needed_by_${id}}\n")
endforeach()
set(package_list "# The Debian packages of every target's toolchain and emulator, each with the presets that
# need it, written by cmake/generate_from_targets.cmake from cmake/targets.cmake: do not edit.
${package_lines}")

# The workflow presets, as `cmake --list-presets=workflow` lists them (CMakePresets.json's own,
# then the targets'), each with its configure preset's displayName: for .ci/run, which reads
# them before anything is installed, CMake included.
set(workflow_lines "")
file(READ ${top}/CMakePresets.json own_presets)
foreach(json IN ITEMS own_presets presets)
  string(JSON workflows GET "${${json}}" workflowPresets)
  string(JSON configures GET "${${json}}" configurePresets)
  string(JSON last_workflow LENGTH "${workflows}")
  string(JSON last_configure LENGTH "${configures}")
  math(EXPR last_workflow "${last_workflow} - 1")
  math(EXPR last_configure "${last_configure} - 1")
  foreach(i RANGE ${last_workflow})
    string(JSON name GET "${workflows}" ${i} name)
    string(JSON configure_name GET "${workflows}" ${i} steps 0 name)
    set(description "")
    foreach(j RANGE ${last_configure})
      string(JSON candidate GET "${configures}" ${j} name)
      if(candidate STREQUAL configure_name)
        string(JSON description GET "${configures}" ${j} displayName)
      endif()
    endforeach()
    string(APPEND workflow_lines "${name} ${description}\n")
  endforeach()
endforeach()
set(workflow_list "# The workflow presets, as `cmake --list-presets=workflow` lists them, each with its configure
# preset's displayName, written by cmake/generate_from_targets.cmake from CMakePresets.json and
# cmake/presets/targets.json: do not edit.
${workflow_lines}")

set(outputs ${top}/cmake/presets/targets.json presets
  ${targets_document} new_reference ${firmware_document} new_firmware_document
  ${top}/.ci/target-packages package_list ${top}/.ci/workflow-presets workflow_list)
set(stale "")
while(outputs)
  list(POP_FRONT outputs file variable)
  if(EXISTS ${file})
    file(READ ${file} current)
  else()
    set(current "")
  endif()
  if(current STREQUAL "${${variable}}")
    continue()
  endif()
  if(CHECK)
    list(APPEND stale ${file})
  else()
    file(WRITE ${file} "${${variable}}")
    message(STATUS "written: ${file}")
  endif()
endwhile()
# The hosted CI's workflow: a job for each stage of .ci/run, whose stages are the workflow
# presets written above and its own.
if(CHECK)
  execute_process(COMMAND bash ${top}/.ci/github-workflow --check RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    list(APPEND stale ${top}/.github/workflows/ci.yml)
  endif()
else()
  execute_process(COMMAND bash ${top}/.ci/github-workflow COMMAND_ERROR_IS_FATAL ANY)
endif()
if(stale)
  message(FATAL_ERROR "not what cmake/targets.cmake and tests/binaries/expectations.cmake make: "
    "${stale}; run cmake -P cmake/generate_from_targets.cmake")
endif()
