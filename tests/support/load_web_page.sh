#!/bin/bash
# SPDX-License-Identifier: MIT
# Loads the web page of an Emscripten PROGRAM (PROGRAM.js's folder's page of the same name,
# PROGRAM.html, which loads the .js and its .wasm) as the README's recipe for the web does: its
# SERVER line (python3's http.server on 127.0.0.1, serving the folder), started in the folder in
# the background, and its BROWSER line (headless Chromium's --dump-dom of the page), which prints
# the page's document once the program has run. It prints what the program printed there: its
# standard output (the page's element "output", which its Module.print fills) and, on stderr,
# its standard error (the element "errors"). Exits with the status that the program's main
# returned, which the page keeps on the output's element (data-exit-status, set by its
# Module.onExit), or fails where the page has none: the program did not end there. The server
# and the browser each end by themselves after SECONDS.
#
# usage: load_web_page.sh SECONDS SERVER BROWSER PROGRAM.js   (run_emscripten.sh's EMULATOR,
#   which proves PROGRAM's cargf first)
set -euo pipefail
(($# == 4)) || { echo "usage: load_web_page.sh SECONDS SERVER BROWSER PROGRAM.js" >&2; exit 2; }
seconds=$1 server_line=$2 browser_line=$3 program=$4
cd "$(dirname "$program")"
page=$(basename "$program" .js).html
[[ -f $page ]] || { echo "FAIL: $program has no page $PWD/$page"; exit 1; }

scratch=$(mktemp -d)
server=""
trap '[[ -z $server ]] || kill "$server" 2>/dev/null || true; rm -rf "$scratch"' EXIT
# The lines' port (the server line's last word), or, where something on this machine already
# listens there, one that the system chooses, in both lines.
[[ $server_line =~ \ ([0-9]+)\ *(#.*)?$ ]] || { echo "FAIL: the server's line ends with no port: $server_line"; exit 1; }
port=${BASH_REMATCH[1]}
if (: </dev/tcp/127.0.0.1/"$port") 2>/dev/null; then
  free=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
  server_line=${server_line/ $port/ $free} browser_line=${browser_line//:$port\//:$free/} port=$free
fi
# The server names its port on its first line ("Serving HTTP on 127.0.0.1 port N ..."), there at
# once with its output unbuffered. (Its output file is made here first: the server's own shell
# may open it only after the first look.)
: >"$scratch/server.out"
PYTHONUNBUFFERED=1 timeout "$seconds" bash -c "exec $server_line" >"$scratch/server.out" 2>"$scratch/server.log" &
server=$!
serving=""
for _ in $(seq 100); do
  serving=$(sed -n 's/.* port \([0-9][0-9]*\).*/\1/p' "$scratch/server.out" | head -n 1)
  [[ -n $serving ]] && break
  kill -0 "$server" 2>/dev/null || break
  sleep 0.1
done
[[ $serving == "$port" ]] || { echo "FAIL: the page's server did not start on port $port: $(cat "$scratch/server.log")"; exit 1; }

# --dump-dom writes the page's document out once the page is ready; with a budget of virtual
# time, the page is ready only when it has nothing left to do (its loads and compiles, and the
# program's run, do not count against it) or the budget is spent. The line's chromium is run
# with a fresh profile, so that no user's own is read or written, and no sandbox, which needs
# the user namespaces that a root's run or a container does not have.
mkdir "$scratch/bin"
printf '#!/bin/bash\nexec %q --no-sandbox --user-data-dir=%q "$@"\n' "$(command -v chromium)" "$scratch/profile" \
  >"$scratch/bin/chromium"
chmod +x "$scratch/bin/chromium"
status=0
PATH=$scratch/bin:$PATH timeout "$seconds" bash -c "$browser_line" >"$scratch/document.html" 2>"$scratch/chromium.log" ||
  status=$?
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
