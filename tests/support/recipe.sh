# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# named_block FILE NAME: the lines of the ```sh block of the Markdown file FILE that the line
# `<!-- block: NAME -->` names (the marker stands on the line before the block's fence), as a
# user copies them, so that a test runs the very commands that a document gives, wherever the
# block moves in the file. It fails, saying why, where FILE has no such block, or has two.
named_block() {
  awk -v name="$2" -v file="$1" '
    marked && /^```sh$/ { inside = 1; found++; marked = 0; next }
    { marked = 0 }
    inside && /^```/ { inside = 0; next }
    inside { print; next }
    $0 == "<!-- block: " name " -->" { marked = 1 }
    END {
      if (found == 1) exit 0
      printf "%s: %s block named \"%s\"\n", file, found ? "more than one" : "no", name > "/dev/stderr"
      exit 1
    }' "$1"
}

# clone_view SOURCE_DIR DIR: DIR, anew, as a clone of SOURCE_DIR looks to a page's blocks,
# which run from a clone's top: each of SOURCE_DIR's entries linked in, but its build/ and
# install/, which stay DIR's own. What the blocks write, at the top or below build/, lands in
# DIR, and the source is only read, as a read-only tree allows.
clone_view() {
  local entry
  rm -rf "$2" && mkdir -p "$2/build"
  for entry in "$1"/* "$1"/.[!.]*; do
    case ${entry##*/} in build | install | .git | '.[!.]*') continue ;; esac
    ln -s "$entry" "$2/${entry##*/}"
  done
}

# lines_before PATTERN COMMANDS: COMMANDS' lines up to the first that matches PATTERN (an
# extended regular expression), without it: a block's lines that build and show, before the
# line that runs what they built.
lines_before() {
  awk -v pattern="$1" '$0 ~ pattern { exit } { print }' <<<"$2"
}

# lines_from PATTERN COMMANDS: COMMANDS' lines from the first that matches PATTERN on.
lines_from() {
  awk -v pattern="$1" '$0 ~ pattern { found = 1 } found' <<<"$2"
}

# recipe_option NAME COMMANDS: the value that the shell lines COMMANDS give the CMake option
# NAME (-DNAME=VALUE), one line for each line that gives it.
recipe_option() {
  sed -n "s/^.*-D$1=\([^ ]*\).*\$/\1/p" <<<"$2"
}

# expect_recipe_toolchain COMMANDS TOOLCHAIN_FILE DIR: check.sh's expect that the toolchain
# file COMMANDS configure with (-DCMAKE_TOOLCHAIN_FILE), as the shell expands it in DIR, is
# the file TOOLCHAIN_FILE, this build's.
expect_recipe_toolchain() {
  local given
  given=$(recipe_option CMAKE_TOOLCHAIN_FILE "$1")
  # The block's own words, as its shell reads them ("$PWD/cmake/toolchains/...").
  given=$(cd "$3" && eval "printf '%s' $given")
  expect "the CMake block: its toolchain file is this build's" \
    "$([[ -n $given && $given -ef $2 ]] && echo yes || echo "$given")" "yes"
}
