# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# Sourced by the scripts that make roots and trees in a scratch folder (.ci/debian-release,
# packaging/debian/check-source-package, .ci/awkward-paths): what keeps a run to its own
# folder, whatever ends it (Ctrl-C, a runner's SIGTERM or SIGKILL, a full disk, a second run).
#   in_own_namespaces ARG...    this script again, with ARG..., as the first process of a mount
#                               and a pid namespace of its own; signals reach it, and its
#                               processes end with it. There, it sets the traps and returns.
#   claim_scratch DIR LOG... -- ROOT...
#                               DIR is this script's scratch folder: made here and marked, or
#                               refused; then locked for this run, and emptied of what an
#                               earlier run left (its LOGs and its ROOTs: folders it makes)
#   wait_for_lock FD WHAT       an exclusive flock on FD; a wait for it says it waits for WHAT
#   remove_when_run_ends DIR    DIR (a mktemp -d) goes once this shell and every process that it
#                               starts after have gone, however they end (SIGKILL too)
#   end_run                     the EXIT trap of a namespace's first process: every other
#                               process of the run ends, then the mounts below the scratch
#                               folder go (deepest first), and then its ROOTs; the LOGs stay
# The kernel releases a flock when its holder dies, so a killed run never leaves a lock held.
scratch_name=${0##*/}
# The file that marks a folder as one that this script made. It holds the script's name.
scratch_mark=.cargf-scratch

in_own_namespaces() {
  if [[ ${CARGF_PRIVATE_MOUNTS:-} == yes ]]; then
    # The first process of a pid namespace gets no signal that it has no handler for.
    trap 'stopped_by SIGINT 130' INT
    trap 'stopped_by SIGTERM 143' TERM
    trap 'stopped_by SIGHUP 129' HUP
    return 0
  fi
  # unshare ignores SIGINT and SIGTERM while its child runs, so this shell passes them on to
  # the child, the namespace's first process. Should this shell be killed, setpriv's death
  # signal ends unshare, and unshare's --kill-child then sends SIGTERM to that first process.
  # A job of a script starts with SIGINT ignored, which its first process could not then trap.
  CARGF_PRIVATE_MOUNTS=yes env --default-signal=INT setpriv --pdeathsig SIGKILL -- \
    unshare --mount --pid --fork --kill-child=SIGTERM --mount-proc --propagation private -- "$BASH" "$0" "$@" &
  namespace_unshare=$!
  trap 'pass_on INT' INT
  trap 'pass_on TERM' TERM
  trap 'pass_on HUP' HUP
  local status
  while :; do
    status=0
    wait "$namespace_unshare" || status=$?
    # A signal ends the wait, not the run: wait again, until unshare has gone.
    kill -0 "$namespace_unshare" 2>/dev/null || exit "$status"
  done
}
pass_on() {
  local first=""
  read -r first <"/proc/$namespace_unshare/task/$namespace_unshare/children" 2>/dev/null || true
  if [[ -n $first ]]; then
    kill -s "$1" "$first" 2>/dev/null || true
  else
    # Not forked yet: nothing has started.
    kill -KILL "$namespace_unshare" 2>/dev/null || true
  fi
}
stopped_by() {
  # A second signal must not cut the cleanup short.
  trap '' INT TERM HUP
  echo "$scratch_name: stopped by $1" >&2
  exit "$2"
}

claim_scratch() {
  scratch=$1
  shift
  scratch_logs=() scratch_roots=()
  while (($#)) && [[ $1 != -- ]]; do scratch_logs+=("$1"); shift; done
  shift
  scratch_roots=("$@")
  local parent_lock entry foreign=() left=()
  [[ $scratch != *$'\n'* && $scratch != / ]] || scratch_refused "it is no place for a scratch folder"
  mkdir -p "$(dirname "$scratch")"
  # Under the parent's lock, so that a second run never sees the folder before its mark.
  exec {parent_lock}<"$(dirname "$scratch")"
  flock "$parent_lock"
  if [[ ! -e $scratch ]]; then
    mkdir "$scratch"
    echo "$scratch_name" >"$scratch/$scratch_mark"
  fi
  exec {parent_lock}<&-
  [[ -d $scratch && -f $scratch/$scratch_mark && $(<"$scratch/$scratch_mark") == "$scratch_name" ]] ||
    scratch_refused "it has no $scratch_mark of $scratch_name's, so $scratch_name did not make it (an earlier version made none: remove such a folder once)"
  exec {scratch_lock}<"$scratch"
  wait_for_lock "$scratch_lock" "the scratch folder $scratch"
  while IFS= read -r entry; do
    if [[ " ${scratch_roots[*]} " == *" $entry "* ]]; then
      left+=("$entry")
    elif [[ -n $entry && $entry != "$scratch_mark" && " ${scratch_logs[*]} " != *" $entry "* ]]; then
      foreign+=("$entry")
    fi
  done < <(cd "$scratch" && shopt -s nullglob dotglob && printf '%s\n' *)
  ((${#foreign[@]} == 0)) || scratch_refused "it holds what $scratch_name does not make: ${foreign[*]}"
  ((${#left[@]} == 0)) || echo "$scratch_name: removing the roots that an earlier run left in $scratch" >&2
  remove_from_scratch "${scratch_logs[@]}" "${scratch_roots[@]}" || exit 1
}
scratch_refused() {
  echo "$scratch_name: refused the scratch folder $scratch: $1. It is left as it is: name a folder that does not exist yet." >&2
  exit 2
}

wait_for_lock() {
  flock -n "$1" && return 0
  echo "$scratch_name: waiting for $2, which another run holds" >&2
  # flock locks the file that FD names, for every holder of FD: it is a job, so that a signal
  # does not wait for it, and it goes with this shell.
  setpriv --pdeathsig SIGKILL -- flock "$1" &
  wait $!
}

# remove_when_run_ends DIR: this shell and what it starts after hold DIR's lock, which the
# kernel releases with its last holder; a guard in a session of its own waits for it, then
# removes DIR (made writable first: a test may have made a tree in it read-only).
remove_when_run_ends() {
  exec {run_lock}>"$1/.lock"
  flock "$run_lock"
  setsid --fork flock "$1/.lock" sh -c 'chmod -R u+w "$1"; rm -rf -- "$1"' sh "$1" \
    {run_lock}>&- </dev/null >/dev/null 2>&1
}

# mounts_below DIR: the mount points below DIR (not DIR itself, which may be the host's),
# deepest first, and at one point the last mounted first.
mounts_below() {
  scratch_below=$1/ awk 'BEGIN { dir = ENVIRON["scratch_below"] } {
      point = $5
      gsub(/\\040/, " ", point); gsub(/\\011/, "\t", point); gsub(/\\134/, "\\", point)
      if (index(point, dir) == 1) print gsub("/", "/", point) "\t" NR "\t" point
    }' /proc/self/mountinfo | sort -t $'\t' -k1,1nr -k2,2nr | cut -f3-
}
# remove_from_scratch ENTRY...: nothing is removed while anything below the scratch folder is
# still mounted: rm's --one-file-system goes through a bind mount of the same file system,
# such as the kept packages' at base/var/cache/apt/archives.
remove_from_scratch() {
  local tries mounted entry
  for ((tries = 0; tries < 20; tries++)); do
    mounted=$(mounts_below "$scratch")
    [[ -n $mounted ]] || break
    # A process that has just been killed may hold a mount for a moment.
    while IFS= read -r entry; do umount "$entry" 2>/dev/null || sleep 0.1; done <<<"$mounted"
  done
  if [[ -n $mounted ]]; then
    echo "$scratch_name: $(head -n 1 <<<"$mounted") is still mounted, so nothing is removed" >&2
    return 1
  fi
  for entry in "$@"; do rm -rf --one-file-system -- "${scratch:?}/$entry"; done
}

# end_every_other_process: only a pid namespace's first process may: anywhere else, kill -1
# would reach every process that the caller may signal.
end_every_other_process() {
  [[ ${CARGF_PRIVATE_MOUNTS:-} == yes ]] && (($$ == 1)) || return 0
  local tries process line state others
  # Ended jobs are not reported: disowned.
  disown -a
  kill -KILL -1 2>/dev/null || true
  for ((tries = 0; tries < 300; tries++)); do
    others=""
    for process in /proc/[0-9]*; do
      # A process that has gone since the glob has no stat to read.
      [[ $process == /proc/1 ]] || ! read -r line 2>/dev/null <"$process/stat" && continue
      state=${line##*) }
      [[ ${state%% *} == [ZX] ]] || others+=" ${process#/proc/}"
    done
    [[ -n $others ]] || return 0
    sleep 0.1
  done
  echo "$scratch_name: processes of this run still run (pids$others in its namespace)" >&2
  return 1
}

end_run() {
  local status=$?
  set +e
  # The rest takes seconds, and must not be cut short.
  trap '' INT TERM HUP
  if ! end_every_other_process || ! remove_from_scratch "${scratch_roots[@]}"; then
    echo "$scratch_name: left the roots in $scratch; the next run removes them" >&2
    ((status != 0)) || status=1
  elif ((status != 0)); then
    echo "$scratch_name: removed the roots in $scratch; the logs stay there" >&2
  fi
  exit "$status"
}
