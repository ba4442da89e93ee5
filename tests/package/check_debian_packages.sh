#!/bin/bash
# SPDX-License-Identifier: MIT
# The Debian packages as shipped, made by the package step of the workflow into
# PACKAGE_DIR, and never installed on this machine: `contents` checks their files and
# control data and extracts both into a scratch root; `symbols` holds the symbols file to
# what the library exports; `lintian` holds them to Debian's rules, pedantic tags included,
# allowing only the tags listed here with their reasons; `multiarch` installs them beside
# the host's packages, which it makes from SOURCE_DIR, in a scratch root and database, and
# builds and runs the example for each architecture against its own. The examples are then
# built against the extracted tree by check_package.sh.
#
# usage: check_debian_packages.sh --step=STEP --debs=PACKAGE_DIR --version=VERSION
#          --revision=DEBIAN_REVISION --scratch=SCRATCH_DIR --built=BUILT_LIBRARY
#          [--source-dir=SOURCE_DIR --other-cc=HOST_C_COMPILER --cc=C_COMPILER --example=EXAMPLE_C]
#          (the last four for multiarch)
# environment: FACTS (the target's, as a shell file: its name is the Debian architecture's),
# RUN (how to run a target program here, or empty)
source "$(dirname "${BASH_SOURCE[0]}")/../support/check.sh"
source "$(dirname "${BASH_SOURCE[0]}")/installed_files.sh"

arguments step debs version revision scratch built source_dir? other_cc? cc? example? -- "$@"
source "${FACTS:?}"
arch=$fact_TARGET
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
  awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $6 }' <<<"$listing" | as_listed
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
  # The install's components below /usr, and each package's Debian files; the licence is in
  # the copyright files.
  layout=(--libdir="${lib#usr/}" --version="$version")
  diff -u <( (installed_files "${layout[@]}" runtime | sed 's|^|usr/|'
    printf '%s\n' usr/share/doc/libcargf1/changelog.Debian.gz usr/share/doc/libcargf1/copyright \
      usr/share/lintian/overrides/libcargf1) | sort) \
    <(echo "$runtime_files") || fail "libcargf1 holds other files"
  diff -u <( (installed_files "${layout[@]}" development | sed 's|^|usr/|'
    printf '%s\n' usr/share/doc/libcargf-dev/changelog.Debian.gz usr/share/doc/libcargf-dev/copyright) | sort) \
    <(files_of "$development") || fail "libcargf-dev holds other files"

  for deb in "$runtime" "$development"; do
    expect "$(basename "$deb"): version" "$(field "$deb" Version)" "$version-$revision"
    expect "$(basename "$deb"): architecture" "$(field "$deb" Architecture)" "$arch"
  done
  expect "libcargf1: section" "$(field "$runtime" Section)" "libs"
  expect "libcargf-dev: section" "$(field "$development" Section)" "libdevel"
  depends=$(field "$runtime" Depends)
  # The C library's package by the target's name for it (libc6; libc6.1 on alpha).
  libc=${fact_LIBC_PACKAGE[*]}
  expect "libcargf1 depends on $libc of a version: $depends" \
    "$([[ $depends =~ ^${libc//./\\.}\ \(\>=\ [0-9.]+\)$ ]] && echo yes)" "yes"
  expect "libcargf-dev: depends" "$(field "$development" Depends)" \
    "libcargf1 (= $version-$revision), $libc-dev | libc-dev"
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
multiarch)
  # The host's packages of the same source, and so of the same version, as Multi-Arch: same
  # requires: built and made here, with the host's compiler and no tests.
  other_build=$scratch/host-build other_debs=$scratch/host-packages
  rm -rf "$other_build" "$other_debs"
  status=0
  { cmake -S "$source_dir" -B "$other_build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
      -DBUILD_TESTING=OFF -DCARGF_BENCHMARKS=OFF &&
    cmake --build "$other_build" &&
    cpack --config "$other_build/CPackConfig.cmake" -B "$other_debs"; } >"$scratch/host-packages.log" 2>&1 || status=$?
  expect "the host's packages of this source are made (log: $scratch/host-packages.log)" "$status" "0"
  mapfile -t other < <(find "$other_debs" -maxdepth 1 -name "libcargf*_${version}-${revision}_*.deb" | sort)
  expect "the host's packages of $version-$revision" "${#other[@]}" "2"
  other_arch=$(dpkg-deb -f "${other[0]}" Architecture)
  shared_root=$scratch/multiarch
  rm -rf "$shared_root" && mkdir -p "$shared_root/var/lib/dpkg/info" "$shared_root/var/lib/dpkg/updates"
  touch "$shared_root/var/lib/dpkg/status"
  dpkg --root="$shared_root" --add-architecture "$arch"
  dpkg --root="$shared_root" --add-architecture "$other_arch"
  # The C libraries they depend on are the machine's, not in this scratch database.
  status=0
  dpkg --root="$shared_root" --force-depends --force-script-chrootless -i "${other[@]}" "$runtime" "$development" \
    >"$scratch/multiarch.log" 2>&1 || status=$?
  expect "dpkg installs $other_arch's and $arch's packages side by side (log: $scratch/multiarch.log)" "$status" "0"
  capture installed dpkg-query --root="$shared_root" -W -f='${Package}:${Architecture} ${Status}\n'
  expect "installed" "$(words "$(sort <<<"$installed")")" \
    "libcargf-dev:$other_arch install ok installed libcargf-dev:$arch install ok installed libcargf1:$other_arch install ok installed libcargf1:$arch install ok installed"
  # Each architecture's example, linked with its own libcargf.so from that root, binds to it
  # before it runs.
  for build in "$other_arch $other_cc" "$arch $cc"; do
    read -r build_arch build_cc <<<"$build"
    capture multiarch dpkg-architecture -a"$build_arch" -qDEB_HOST_MULTIARCH
    lib=$shared_root/usr/lib/$multiarch
    capture owner dpkg-query --root="$shared_root" -S "/usr/lib/$multiarch/libcargf.so.1"
    expect "/usr/lib/$multiarch/libcargf.so.1 is libcargf1:$build_arch's" "${owner%%:*}:${owner#*:}" \
      "libcargf1:$build_arch: /usr/lib/$multiarch/libcargf.so.1"
    program=$scratch/example_$build_arch
    "$build_cc" -fno-builtin-cargf -I"$shared_root/usr/include" -o "$program" "$example" \
      -L"$lib" -Wl,-rpath,"$lib" -lcargf -lm || fail "$build_cc cannot link the example against $lib"
    runner=()
    [[ $build_arch == "$arch" ]] && read -r -a runner <<<"${RUN:-}"
    bound=$(cargf_bound_in "${runner[@]}" "$program")
    [[ $bound == "$lib/libcargf.so.1" ]] || fail "$program binds cargf to '$bound', not $lib/libcargf.so.1; not run"
    status=0
    "${runner[@]}" "$program" >"$program.out" || status=$?
    expect "$build_arch's example, against $build_arch's own library, exits" "$status" "0"
  done
  ;;
*)
  fail "unknown step $step"
  ;;
esac

finish
