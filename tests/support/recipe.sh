# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# recipe_block FILE N [HEADING]: the lines of the Nth ```sh block of the Markdown file FILE, or
# of its section HEADING alone (from the heading whose text is HEADING to the next heading of
# its level or above), as a user copies them, so that a test runs the very commands that a
# document gives. It fails where there is no such block.
recipe_block() {
  awk -v n="$2" -v heading="${3:-}" '
    # A heading, outside a fenced block (where "# ..." is a comment).
    !fenced && /^#+ / {
      level = index($0, " ") - 1
      if (substr($0, level + 2) == heading) { in_section = 1; section_level = level; next }
      if (in_section && level <= section_level) in_section = 0
    }
    /^```/ { fenced = !fenced }
    heading != "" && !in_section { next }
    /^```sh$/ { block++; inside = block == n; if (inside) found = 1; next }
    /^```/ { inside = 0; next }
    inside
    END { exit !found }' "$1"
}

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

# recipe_for_install FILE N HEADING PREFIX SOURCE_DIR TARGET: recipe_block's lines, with the
# document's PREFIX/TARGET (the target's install tree) as PREFIX and its CARGF_SOURCE as
# SOURCE_DIR. It fails where there is no such block.
recipe_for_install() {
  local block
  block=$(recipe_block "$1" "$2" "$3") || return
  block=${block//"PREFIX/$6"/"$4"}
  echo "${block//CARGF_SOURCE/"$5"}"
}

# recipe_option NAME COMMANDS: the value that the shell lines COMMANDS give the CMake option
# NAME (-DNAME=VALUE), one line for each line that gives it.
recipe_option() {
  sed -n "s/^.*-D$1=\([^ ]*\).*\$/\1/p" <<<"$2"
}

# expect_recipe_toolchain COMMANDS TOOLCHAIN_FILE: check.sh's expect that the toolchain file
# COMMANDS configure with (-DCMAKE_TOOLCHAIN_FILE) is the file TOOLCHAIN_FILE, this build's.
expect_recipe_toolchain() {
  local given
  given=$(recipe_option CMAKE_TOOLCHAIN_FILE "$1")
  expect "the README's CMake block: its toolchain file is this build's" \
    "$([[ -n $given && $given -ef $2 ]] && echo yes || echo "$given")" "yes"
}
