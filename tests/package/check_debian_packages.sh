#!/bin/bash
# SPDX-License-Identifier: MIT
# The Debian packages, never installed on this machine: `build` makes them with CPack from
# the build tree; `contents` extracts both into a scratch root and checks their files and
# their control data; `lintian` holds them to Debian's rules. The examples are then built
# against the extracted tree by check_package.sh.
#
# usage: check_debian_packages.sh STEP BUILD_DIR VERSION DEBIAN_REVISION ARCH SCRATCH_DIR
source "$(dirname "${BASH_SOURCE[0]}")/../support/check.sh"

step=$1 build=$2 version=$3 revision=$4 arch=$5 scratch=$6
debs=$scratch/debs
root=$scratch/root
runtime=$debs/libcargf1_${version}-${revision}_$arch.deb
development=$debs/libcargf-dev_${version}-${revision}_$arch.deb

# The files of a package, as paths without the leading "./", directories left out, and the
# build type in the name of CMake's per-configuration targets file as CONFIG.
files_of() {
  local listing
  capture listing dpkg-deb -c "$1"
  awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $6 }' <<<"$listing" |
    sed 's/cargfTargets-[a-z]*\.cmake$/cargfTargets-CONFIG.cmake/' | sort
}
field() {
  local value
  capture value dpkg-deb -f "$1" "$2"
  echo "$value"
}

case $step in
build)
  rm -rf "$debs"
  cpack -G DEB --config "$build/CPackConfig.cmake" -B "$debs" >/dev/null
  for deb in "$runtime" "$development"; do
    expect "cpack made $(basename "$deb")" "$([[ -f $deb ]] && echo yes)" "yes"
  done
  ;;
contents)
  runtime_files=$(files_of "$runtime")
  lib=$(sed -n 's|/libcargf.so.1$||p' <<<"$runtime_files")
  [[ $lib == usr/lib* ]] || fail "libcargf1 has no usr/lib*/libcargf.so.1"
  diff -u <(printf '%s\n' "$lib/libcargf.so.1" "$lib/libcargf.so.$version" \
    usr/share/doc/libcargf1/changelog.Debian.gz usr/share/doc/libcargf1/copyright | sort) \
    <(echo "$runtime_files") || fail "libcargf1 holds other files"
  diff -u <(printf '%s\n' "$lib/libcargf.so" "$lib/libcargf.a" "$lib/libcargf_p.a" \
    "$lib/pkgconfig/cargf.pc" "$lib/pkgconfig/cargf_p.pc" \
    "$lib/cmake/cargf/cargfConfig.cmake" "$lib/cmake/cargf/cargfConfigVersion.cmake" \
    "$lib/cmake/cargf/cargfTargets.cmake" "$lib/cmake/cargf/cargfTargets-CONFIG.cmake" \
    usr/share/man/man3/cargf.3.gz \
    usr/share/doc/libcargf-dev/changelog.Debian.gz usr/share/doc/libcargf-dev/copyright | sort) \
    <(files_of "$development") || fail "libcargf-dev holds other files"

  for deb in "$runtime" "$development"; do
    expect "$(basename "$deb"): version" "$(field "$deb" Version)" "$version-$revision"
    expect "$(basename "$deb"): architecture" "$(field "$deb" Architecture)" "$arch"
  done
  expect "libcargf1: section" "$(field "$runtime" Section)" "libs"
  expect "libcargf-dev: section" "$(field "$development" Section)" "libdevel"
  depends=$(field "$runtime" Depends)
  expect "libcargf1 depends on libc6 of a version: $depends" \
    "$([[ $depends =~ ^libc6\ \(\>=\ [0-9.]+\)$ ]] && echo yes)" "yes"
  expect "libcargf-dev: depends" "$(field "$development" Depends)" \
    "libcargf1 (= $version-$revision), libc6-dev | libc-dev"
  capture shlibs dpkg-deb -I "$runtime" shlibs
  expect "libcargf1: shlibs" "$shlibs" "libcargf 1 libcargf1 (>= $version-$revision)"
  capture triggers dpkg-deb -I "$runtime" triggers
  expect "libcargf1: triggers" "$triggers" "activate-noawait ldconfig"

  rm -rf "$root"
  dpkg-deb -x "$runtime" "$root"
  dpkg-deb -x "$development" "$root"
  expect "libcargf.so points at libcargf.so.1" "$(readlink "$root/$lib/libcargf.so")" "libcargf.so.1"
  ;;
lintian)
  if ! command -v lintian >/dev/null; then
    [[ ${CI:-} == true ]] && fail "lintian is not installed"
    skip "lintian is not installed (.ci/install-debian-packages installs it)"
  fi
  status=0
  lintian --fail-on error "$runtime" "$development" || status=$?
  expect "lintian's verdict on both packages" "$status" "0"
  ;;
*)
  fail "unknown step $step"
  ;;
esac

finish
