# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# recipe_block FILE N: the lines of the Nth ```sh block of the Markdown file FILE, as a user
# copies them, so that a test runs the very commands that a document gives.
recipe_block() {
  awk -v n="$2" '/^```sh$/ { block++; inside = block == n; next } /^```/ { inside = 0; next } inside' "$1"
}
