#!/bin/bash
# SPDX-License-Identifier: MIT
# The Debian packages as shipped, made by the package step of the workflow into
# PACKAGE_DIR, and never installed on this machine: `contents` checks their files and
# control data and extracts both into a scratch root; `symbols` holds the symbols file to
# what the library exports; `lintian` holds them to Debian's rules, pedantic tags included,
# allowing only the tags listed here with their reasons. The examples are then built
# against the extracted tree by check_package.sh.
#
# usage: check_debian_packages.sh STEP PACKAGE_DIR VERSION DEBIAN_REVISION SCRATCH_DIR BUILT_LIBRARY
# environment: FACTS (the target's, as a shell file: its name is the Debian architecture's)
source "$(dirname "${BASH_SOURCE[0]}")/../support/check.sh"

step=$1 debs=$2 version=$3 revision=$4 scratch=$5 built=$6
source "${FACTS:?}"
arch=$target
root=$scratch/root
runtime=$debs/libcargf1_${version}-${revision}_$arch.deb
development=$debs/libcargf-dev_${version}-${revision}_$arch.deb

# Each lintian tag that the packages may carry, and why.
allowed_tags=(
  # A first upload to Debian closes the package's ITP bug; these packages are not uploaded.
  initial-upload-closes-no-bugs
)

mkdir -p "$scratch"
for deb in "$runtime" "$development"; do
  [[ -f $deb ]] || fail "no $deb: make the packages first (cpack --preset NAME, or the workflow NAME does)"
  # Packages older than the library were made from an earlier build: they prove nothing of this one.
  [[ $deb -nt $built ]] || fail "$deb is older than $built: make the packages again (cpack --preset NAME)"
done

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
contents)
  runtime_files=$(files_of "$runtime")
  lib=$(sed -n 's|/libcargf.so.1$||p' <<<"$runtime_files")
  [[ $lib == usr/lib* ]] || fail "libcargf1 has no usr/lib*/libcargf.so.1"
  diff -u <(printf '%s\n' "$lib/libcargf.so.1" "$lib/libcargf.so.$version" \
    usr/share/doc/libcargf1/changelog.Debian.gz usr/share/doc/libcargf1/copyright \
    usr/share/lintian/overrides/libcargf1 | sort) \
    <(echo "$runtime_files") || fail "libcargf1 holds other files"
  diff -u <(printf '%s\n' "$lib/libcargf.so" "$lib/libcargf.a" "$lib/libcargf_p.a" \
    "$lib/pkgconfig/cargf.pc" "$lib/pkgconfig/cargf_static.pc" "$lib/pkgconfig/cargf_p.pc" \
    "$lib/cmake/cargf/cargfConfig.cmake" "$lib/cmake/cargf/cargfConfigVersion.cmake" \
    "$lib/cmake/cargf/cargfTargets.cmake" "$lib/cmake/cargf/cargfTargets-CONFIG.cmake" \
    usr/include/cargf.h usr/share/man/man3/cargf.3.gz \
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
  # ldconfig runs from the trigger alone: no maintainer script in either package.
  for deb in "$runtime" "$development"; do
    capture control dpkg-deb -I "$deb"
    expect "$(basename "$deb"): maintainer scripts" \
      "$(words "$(awk '$4 ~ /^(preinst|postinst|prerm|postrm)$/ { print $4 }' <<<"$control")")" ""
  done

  rm -rf "$root"
  dpkg-deb -x "$runtime" "$root"
  dpkg-deb -x "$development" "$root"
  expect "libcargf.so points at libcargf.so.1" "$(readlink "$root/$lib/libcargf.so")" "libcargf.so.1"
  ;;
symbols)
  # dpkg-gensymbols compares the shipped symbols file with what the shipped library exports,
  # and with -c4 fails on any difference.
  tree=$scratch/gensymbols
  rm -rf "$tree" && mkdir -p "$tree/debian/libcargf1/DEBIAN"
  dpkg-deb -e "$runtime" "$tree/shipped"
  printf 'Source: cargf\n\nPackage: libcargf1\nArchitecture: any\n' >"$tree/debian/control"
  zcat "$root/usr/share/doc/libcargf1/changelog.Debian.gz" >"$tree/debian/changelog"
  library=$(find "$root" -name "libcargf.so.$version" -print -quit)
  [[ -n $library ]] || fail "no libcargf.so.$version in $root"
  status=0
  (cd "$tree" && dpkg-gensymbols -a"$arch" -plibcargf1 -Pdebian/libcargf1 -e"$library" \
    -I"$tree/shipped/symbols" -O"$tree/generated" -c4) || status=$?
  expect "dpkg-gensymbols finds the symbols file true to the library" "$status" "0"
  ;;
lintian)
  require_tool lintian lintian
  # lintian judges: any tag of any severity, pedantic ones included, fails it, but those allowed.
  status=0
  lintian --info --display-experimental --pedantic --fail-on error,warning,info,pedantic \
    --suppress-tags "$(IFS=,; echo "${allowed_tags[*]}")" "$runtime" "$development" || status=$?
  expect "lintian's verdict on both packages" "$status" "0"
  ;;
*)
  fail "unknown step $step"
  ;;
esac

finish
