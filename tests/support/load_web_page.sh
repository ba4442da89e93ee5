#!/bin/bash
# SPDX-License-Identifier: MIT
# Loads the web page of an Emscripten PROGRAM (PROGRAM.js's folder's page of the same name,
# PROGRAM.html, which loads the .js and its .wasm) as docs/emscripten.md's block for the web
# does: LINES, that block's lines from its server's on, run from this folder in one shell. They
# start python3's http.server on 127.0.0.1 in the background, have headless Chromium print the
# page's document (--dump-dom) once the program has run, and stop the server. It prints what
# the program printed there: its standard output (the page's element "output", which its
# Module.print fills) and, on stderr, its standard error (the element "errors"). Exits with the
# status that the program's main returned, which the page keeps on the output's element
# (data-exit-status, set by its Module.onExit), or fails where the page has none: the program
# did not end there. It fails where LINES leave their server listening. LINES are ended after
# SECONDS, their server with them.
#
# usage: load_web_page.sh SECONDS LINES PROGRAM.js   (run_emscripten.sh's EMULATOR, which
#   proves PROGRAM's cargf first)
set -euo pipefail
(($# == 3)) || { echo "usage: load_web_page.sh SECONDS LINES PROGRAM.js" >&2; exit 2; }
seconds=$1 lines=$2 program=$3
page=${program%.js}.html
[[ -f $page ]] || { echo "FAIL: $program has no page $page"; exit 1; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# The lines' port (the page's URL's), or, where something on this machine already listens
# there, one that the system chooses, in the server's line and the URL alike.
[[ $lines =~ http://127\.0\.0\.1:([0-9]+)/ ]] || { echo "FAIL: the lines load no page from 127.0.0.1: $lines"; exit 1; }
port=${BASH_REMATCH[1]}
if (: </dev/tcp/127.0.0.1/"$port") 2>/dev/null; then
  free=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
  lines=${lines//" $port "/" $free "} lines=${lines//:$port\//:$free/} port=$free
fi

# The lines' chromium, with a fresh profile, so that no user's own is read or written.
mkdir "$scratch/bin"
printf '#!/bin/bash\nexec %q --user-data-dir=%q "$@"\n' "$(command -v chromium)" "$scratch/profile" \
  >"$scratch/bin/chromium"
chmod +x "$scratch/bin/chromium"
# timeout puts itself and the lines' shell, with the server that it starts, in a process
# group of their own (its own id), which it ends whole after SECONDS. What is left of that
# group once the lines are done (a server that they did not stop, Chromium's crash handler)
# is ended then too.
status=0
PATH=$scratch/bin:$PATH timeout "$seconds" bash -e -c "$lines" >"$scratch/document.html" 2>"$scratch/lines.log" &
group=$!
wait "$group" || status=$?
# (A server that the lines killed stops listening as it exits: in a moment.)
left=yes
for _ in $(seq 30); do
  (: </dev/tcp/127.0.0.1/"$port") 2>/dev/null || { left=no; break; }
  sleep 0.1
done
kill -- -"$group" 2>/dev/null || true
if ((status != 0)); then
  echo "FAIL: the page's lines exited with status $status loading $page:"
  tail -n 20 "$scratch/lines.log"
  exit 1
fi
[[ $left == no ]] || { echo "FAIL: the page's lines left their server listening on port $port"; exit 1; }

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
