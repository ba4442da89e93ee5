#!/bin/bash
# SPDX-License-Identifier: MIT
# install_build.sh BUILD_DIR PREFIX: the build BUILD_DIR installed into PREFIX, emptied first,
# for a test to use. The build's install_manifest.txt lists the user's own install, and the
# README's uninstall line reads it; an install writes that file anew, so the user's is set
# aside (renamed, never rewritten) while this one runs, and put back however this script ends.
# environment: CMAKE_COMMAND  the cmake that configured BUILD_DIR (cmake, by default)
set -euo pipefail
build=${1:?usage: install_build.sh BUILD_DIR PREFIX} prefix=${2:?usage: install_build.sh BUILD_DIR PREFIX}
manifest=$build/install_manifest.txt set_aside=$build/install_manifest.txt.user
# An earlier run that was killed before it put the user's list back left it set aside.
[[ -e $set_aside ]] && mv -f "$set_aside" "$manifest"
if [[ -e $manifest ]]; then
  mv "$manifest" "$set_aside"
  trap 'mv -f "$set_aside" "$manifest"' EXIT
else
  trap 'rm -f "$manifest"' EXIT
fi
rm -rf "$prefix"
"${CMAKE_COMMAND:-cmake}" --install "$build" --prefix "$prefix" >/dev/null
