#!/bin/bash
# SPDX-License-Identifier: MIT
# The Debian packages, never installed on this machine: `build` makes them with CPack from
# the build tree; `contents` extracts both into a scratch root and checks their files and
# their control data; `lintian` holds them to Debian's rules. The examples are then built
# against the extracted tree by check_package.sh.
#
# usage: check_debian_packages.sh STEP BUILD_DIR VERSION SCRATCH_DIR
set -euo pipefail

step=$1 build=$2 version=$3 scratch=$4
debs=$scratch/debs
root=$scratch/root
arch=$(dpkg --print-architecture)
runtime=$debs/libcargf1_${version}-1_$arch.deb
development=$debs/libcargf-dev_${version}-1_$arch.deb

fail() { echo "FAIL: $*"; exit 1; }

# The files of a package, as paths without the leading "./", directories left out, and the
# build type in the name of CMake's per-configuration targets file as CONFIG.
files_of() {
  dpkg-deb -c "$1" | awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $6 }' |
    sed 's/cargfTargets-[a-z]*\.cmake$/cargfTargets-CONFIG.cmake/' | sort
}
field() { dpkg-deb -f "$1" "$2"; }

case $step in
build)
  rm -rf "$debs"
  cpack -G DEB --config "$build/CPackConfig.cmake" -B "$debs" >/dev/null
  [[ -f $runtime && -f $development ]] || fail "cpack made: $(ls "$debs"/*.deb 2>/dev/null)"
  echo "made $(basename "$runtime") and $(basename "$development")"
  ;;
contents)
  lib=$(files_of "$runtime" | sed -n 's|/libcargf.so.1$||p')
  [[ $lib == usr/lib* ]] || fail "libcargf1 has no usr/lib*/libcargf.so.1"
  diff -u <(printf '%s\n' "$lib/libcargf.so.1" "$lib/libcargf.so.$version" \
    usr/share/doc/libcargf1/changelog.Debian.gz usr/share/doc/libcargf1/copyright | sort) \
    <(files_of "$runtime") || fail "libcargf1 holds other files"
  diff -u <(printf '%s\n' "$lib/libcargf.so" "$lib/libcargf.a" "$lib/libcargf_p.a" \
    "$lib/pkgconfig/cargf.pc" "$lib/pkgconfig/cargf_p.pc" \
    "$lib/cmake/cargf/cargfConfig.cmake" "$lib/cmake/cargf/cargfConfigVersion.cmake" \
    "$lib/cmake/cargf/cargfTargets.cmake" "$lib/cmake/cargf/cargfTargets-CONFIG.cmake" \
    usr/share/man/man3/cargf.3.gz \
    usr/share/doc/libcargf-dev/changelog.Debian.gz usr/share/doc/libcargf-dev/copyright | sort) \
    <(files_of "$development") || fail "libcargf-dev holds other files"

  for deb in "$runtime" "$development"; do
    [[ $(field "$deb" Version) == "$version-1" ]] || fail "$deb: version $(field "$deb" Version)"
    [[ $(field "$deb" Architecture) == "$arch" ]] || fail "$deb: architecture $(field "$deb" Architecture)"
  done
  [[ $(field "$runtime" Section) == libs ]] || fail "libcargf1: section $(field "$runtime" Section)"
  [[ $(field "$development" Section) == libdevel ]] || fail "libcargf-dev: section $(field "$development" Section)"
  [[ $(field "$runtime" Depends) =~ ^libc6\ \(\>=\ [0-9.]+\)$ ]] ||
    fail "libcargf1 depends on: $(field "$runtime" Depends)"
  [[ $(field "$development" Depends) == "libcargf1 (= $version-1), libc6-dev | libc-dev" ]] ||
    fail "libcargf-dev depends on: $(field "$development" Depends)"
  [[ $(dpkg-deb -I "$runtime" shlibs) == "libcargf 1 libcargf1 (>= $version-1)" ]] ||
    fail "libcargf1 shlibs: $(dpkg-deb -I "$runtime" shlibs)"
  [[ $(dpkg-deb -I "$runtime" triggers) == "activate-noawait ldconfig" ]] ||
    fail "libcargf1 triggers: $(dpkg-deb -I "$runtime" triggers)"

  rm -rf "$root"
  dpkg-deb -x "$runtime" "$root"
  dpkg-deb -x "$development" "$root"
  [[ $(readlink "$root/$lib/libcargf.so") == libcargf.so.1 ]] || fail "libcargf.so does not point at libcargf.so.1"
  echo "both packages hold what they should, extracted into $root"
  ;;
lintian)
  if ! command -v lintian >/dev/null; then
    [[ ${CI:-} == true ]] && fail "lintian is not installed"
    echo "lintian is not installed (.ci/install-debian-packages installs it): skipped"
    exit 77
  fi
  lintian --fail-on error "$runtime" "$development"
  echo "lintian reports no errors"
  ;;
*)
  fail "unknown step $step"
  ;;
esac
