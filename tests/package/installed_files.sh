# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# The files that cargf installs, written here once and read by every check of an install: the
# install tree (check_package.sh, check_package_windows.sh), the ZIP of it, and the Debian
# packages (check_debian_packages.sh). Written by hand, not read from the install rules, so
# that a file the rules stop installing is missed here. Sourced after check.sh:
#   installed_files [--windows=DLL] [--libdir=DIR] [--version=VERSION] COMPONENT...
#       the files of the install's COMPONENTs (runtime, development, documentation), one path
#       a line below the prefix, sorted; DIR is the libraries' directory below the prefix
#       (lib, or lib/MULTIARCH under /usr), VERSION the library's, for its real file's name;
#       --windows for a Windows tree, whose DLL is DLL
#   as_listed          the paths on its input as installed_files prints them: the build type
#                      in the name of CMake's per-configuration targets file as CONFIG, sorted
#   files_below DIR    the files below DIR (directories left out), as_listed

installed_files() {
  local dll="" libdir=lib version="" component
  local -a files=()
  while [[ ${1:-} == --* ]]; do
    case $1 in
    --windows=*) dll=${1#*=} ;;
    --libdir=*) libdir=${1#*=} ;;
    --version=*) version=${1#*=} ;;
    *) fail "installed_files: unknown option $1" ;;
    esac
    shift
  done
  for component in "$@"; do
    case $component:${dll:+windows} in
    runtime:) files+=("$libdir/libcargf.so.1" "$libdir/libcargf.so.${version:?}") ;;
    runtime:windows) files+=("bin/$dll") ;;
    development:*)
      if [[ -n $dll ]]; then
        files+=("$libdir/libcargf.dll.a")  # the DLL's import library
      else
        files+=("$libdir/libcargf.so"  # the link that -lcargf finds
          "$libdir/cmake/cargf/cargfProjectInclude.cmake")
      fi
      files+=("$libdir/libcargf.a" "$libdir/libcargf_p.a"
        "$libdir/pkgconfig/cargf.pc" "$libdir/pkgconfig/cargf_static.pc" "$libdir/pkgconfig/cargf_p.pc"
        "$libdir/cmake/cargf/cargfConfig.cmake" "$libdir/cmake/cargf/cargfConfigVersion.cmake"
        "$libdir/cmake/cargf/cargfTargets.cmake" "$libdir/cmake/cargf/cargfTargets-CONFIG.cmake"
        include/cargf.h share/man/man3/cargf.3.gz)
      ;;
    documentation:) files+=(share/doc/cargf/LICENSE) ;;
    documentation:windows) files+=(LICENSE.txt README.txt) ;;
    *) fail "installed_files: unknown component $component" ;;
    esac
  done
  printf '%s\n' "${files[@]}" | sort
}

as_listed() { sed 's/cargfTargets-[a-z]*\.cmake$/cargfTargets-CONFIG.cmake/' | sort; }

files_below() {
  local listing
  capture listing find "$1" -mindepth 1 -not -type d -printf '%P\n'
  as_listed <<<"$listing"
}
