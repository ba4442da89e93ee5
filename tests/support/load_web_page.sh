#!/bin/bash
# SPDX-License-Identifier: MIT
# Loads the web page of an Emscripten PROGRAM (PROGRAM.js's folder's page of the same name,
# PROGRAM.html, which loads the .js and its .wasm) in headless Chromium, served from that folder
# on 127.0.0.1, and prints what the program printed there: its standard output (the page's
# element "output", which its Module.print fills) and, on stderr, its standard error (the
# element "errors"). Exits with the status that the program's main returned, which the page
# keeps on the output's element (data-exit-status, set by its Module.onExit), or fails where
# the page has none: the program did not end there. The server and the browser each end by
# themselves after SECONDS.
#
# usage: load_web_page.sh CHROMIUM SECONDS PROGRAM.js   (run_emscripten.sh's EMULATOR, which
#   proves PROGRAM's cargf first)
set -euo pipefail
(($# == 3)) || { echo "usage: load_web_page.sh CHROMIUM SECONDS PROGRAM.js" >&2; exit 2; }
chromium=$1 seconds=$2 program=$3
folder=$(cd "$(dirname "$program")" && pwd)
page=$(basename "$program" .js).html
[[ -f $folder/$page ]] || { echo "FAIL: $program has no page $folder/$page"; exit 1; }

scratch=$(mktemp -d)
server=""
trap '[[ -z $server ]] || kill "$server" 2>/dev/null || true; rm -rf "$scratch"' EXIT
# Python's server, on a port that the system chooses and that it names on its first line
# ("Serving HTTP on 127.0.0.1 port N ..."), unbuffered so that the line is there at once. (Its
# output file is made here first: the server's own shell may open it only after the first look.)
: >"$scratch/server.out"
timeout "$seconds" python3 -u -m http.server 0 --bind 127.0.0.1 --directory "$folder" \
  >"$scratch/server.out" 2>"$scratch/server.log" &
server=$!
port=""
for _ in $(seq 100); do
  port=$(sed -n 's/.* port \([0-9][0-9]*\).*/\1/p' "$scratch/server.out" | head -n 1)
  [[ -n $port ]] && break
  kill -0 "$server" 2>/dev/null || break
  sleep 0.1
done
[[ -n $port ]] || { echo "FAIL: the page's server did not start: $(cat "$scratch/server.log")"; exit 1; }

# --dump-dom writes the page's document out once the page is ready; with a budget of virtual
# time, the page is ready only when it has nothing left to do (its loads and compiles, and the
# program's run, do not count against it) or the budget is spent. A fresh profile, so that no
# user's own is read or written; no sandbox, which needs the user namespaces that a root's
# run or a container does not have.
status=0
timeout "$seconds" "$chromium" --headless=new --no-sandbox --user-data-dir="$scratch/profile" \
  --virtual-time-budget=$((seconds * 1000)) --dump-dom "http://127.0.0.1:$port/$page" \
  >"$scratch/document.html" 2>"$scratch/chromium.log" || status=$?
if ((status != 0)); then
  echo "FAIL: chromium exited with status $status loading $page:"
  tail -n 20 "$scratch/chromium.log"
  exit 1
fi

# element_text ID: the text of the document's element ID (a <pre>), its markup's escapes undone.
document=$(<"$scratch/document.html")
element_text() {
  local rest text
  [[ $document == *"<pre id=\"$1\""* ]] || return 0
  rest=${document#*<pre id=\"$1\"*>}
  text=${rest%%</pre>*}
  text=${text//&lt;/<}
  text=${text//&gt;/>}
  text=${text//&nbsp;/ }
  printf '%s' "${text//&amp;/&}"
}
element_text output
element_text errors >&2
if [[ ! $document =~ \<pre\ id=\"output\"\ [^\>]*data-exit-status=\"([0-9]+)\" ]]; then
  echo "FAIL: $page: the program did not end in the browser (no exit status on its page)"
  exit 1
fi
exit "${BASH_REMATCH[1]}"
