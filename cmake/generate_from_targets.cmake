# SPDX-License-Identifier: MIT
#
# Writes what comes from the table of targets (cmake/architectures.cmake): the presets of
# every cross target (cmake/presets/targets.json, which CMakePresets.json includes) and the
# README's table of targets. With -DCHECK=ON it writes nothing and fails if either is not
# what the table makes, as CI runs it.
#
#   cmake -P cmake/generate_from_targets.cmake              (after changing the table)
#   cmake -DCHECK=ON -P cmake/generate_from_targets.cmake   (CI)
cmake_minimum_required(VERSION 3.25)
get_filename_component(top ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)
include(${top}/cmake/architectures.cmake)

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
  if(cargf_target_${name}_EMULATOR STREQUAL "-" AND name STREQUAL "amd64")
    continue()  # the machine's own: the default preset
  endif()
  set(shape "${cargf_target_${name}_PRESET}")
  if(shape STREQUAL "native-toolchain")
    string(APPEND configure "
    {
      \"name\": \"${name}\",
      \"displayName\": \"${cargf_target_${name}_DESCRIPTION}: its own toolchain on this machine, tests as cmake/architectures.cmake says\",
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
      \"displayName\": \"${cargf_target_${name}_DESCRIPTION}: cross build, tests as cmake/architectures.cmake says\",
      \"inherits\": \"cross\",${toolchain}
      \"cacheVariables\": {
        \"CARGF_TARGET\": \"${name}\"${prefix}
      }
    },")
  else()
    message(FATAL_ERROR "target ${name}: PRESET is cross or native-toolchain, not '${shape}'")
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
  if(shape STREQUAL "cross")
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

# The README's table, between its two marker lines.
set(table "| target | how a `float complex` arrives | profiler hook | instructions to `atan2f` | what runs there |
| --- | --- | --- | --- | --- |
")
foreach(name IN LISTS cargf_targets)
  string(APPEND table "| ${name} | ${cargf_target_${name}_ARRIVES} | `${cargf_target_${name}_HOOK}` | ${cargf_target_${name}_FIGURE} | ${cargf_target_${name}_RUNS} |\n")
endforeach()
file(READ ${top}/README.md readme)
string(FIND "${readme}" "<!-- targets: begin -->\n" begin)
string(FIND "${readme}" "<!-- targets: end -->" end)
if(begin EQUAL -1 OR end EQUAL -1)
  message(FATAL_ERROR "README.md has no <!-- targets: begin --> and <!-- targets: end --> lines")
endif()
math(EXPR after_begin "${begin} + 24")
string(SUBSTRING "${readme}" 0 ${after_begin} head)
string(SUBSTRING "${readme}" ${end} -1 tail)
set(new_readme "${head}${table}${tail}")

set(outputs ${top}/cmake/presets/targets.json presets ${top}/README.md new_readme)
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
if(stale)
  message(FATAL_ERROR "not what cmake/architectures.cmake makes: ${stale}; run cmake -P cmake/generate_from_targets.cmake")
endif()
