#!/bin/bash
# SPDX-License-Identifier: MIT
# The source tarball: `package_source` makes cargf-VERSION.tar.gz, which holds every file
# the repository tracks and no build output, and which, unpacked on its own, builds,
# installs and passes its suite with the README's two commands. CHANGELOG.md's first
# version heading (below an "Unreleased" one, if any) is this version, of this date.
#
# usage: check_source_package.sh --build=BUILD_DIR --source=SOURCE_DIR --version=VERSION
#          --date=RELEASE_DATE --scratch=SCRATCH_DIR
source "$(dirname "${BASH_SOURCE[0]}")/../support/check.sh"

arguments build source version date scratch -- "$@"
name=cargf-$version

capture heading grep -m1 '^## [0-9]' "$source/CHANGELOG.md"
expect "CHANGELOG.md's latest version" "$heading" "## $version - $date"

cmake --build "$build" --target package_source >/dev/null
tarball=$build/packages/$name.tar.gz  # CPACK_PACKAGE_DIRECTORY
[[ -f $tarball ]] || fail "package_source made no $tarball"
capture entries tar -tzf "$tarball"
expect "entries outside $name/" "$(lines_matching -v "^$name/" "$entries")" ""
expect "build output or version control in the tarball" \
  "$(words "$(lines_matching "^$name/(build|install|\.git)(/|$)|gmon\.out$" "$entries")")" ""
if git -C "$source" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  capture tracked git -C "$source" ls-files
  missing=$(comm -23 <(sort <<<"$tracked") <(sed -n "s|^$name/||p" <<<"$entries" | sort))
  expect "tracked files missing from the tarball" "$(words "$missing")" ""
fi

rm -rf "$scratch" && mkdir -p "$scratch"
tar -xzf "$tarball" -C "$scratch"
cd "$scratch/$name" || fail "the tarball has no $name/"
status=0
{ cmake --preset default && cmake --build --preset install; } >"$scratch/install.log" 2>&1 || status=$?
expect "the README's first command, in the unpacked tarball (log: $scratch/install.log)" "$status" "0"
status=0
cmake --workflow --preset default >"$scratch/test.log" 2>&1 || status=$?
expect "the README's test command, in the unpacked tarball (log: $scratch/test.log)" "$status" "0"
tail -n 3 "$scratch/test.log"
finish
