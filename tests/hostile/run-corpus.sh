#!/usr/bin/env bash
# Runs the play-test driver over every case of the hostile-input corpus beside this script and
# fails unless each run ends by itself with exit status 0, 1 or 2: no signal, no hang, no sanitizer
# report. Cases:
#   scenes/STATE-NAME.xml   a scene document, entered in STATE and played a few frames;
#   saves/NAME.db           a saves file the game starts on;
#   inputs/NAME.txt         an input script over the title screen.
# Usage: run-corpus.sh PLAYTEST_DRIVER
set -u
driver=${1:?usage: run-corpus.sh PLAYTEST_DRIVER}
corpus=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
# The GL driver keeps allocations for the life of the process; they are not ours.
export ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# A frame that hangs never ends; a sanitized run starts in some ten seconds on a busy machine.
limit=${HOSTILE_CASE_SECONDS:-120}

run_case() {
  local case=$1 driver=$2 work=$3 limit=$4
  local name dir status
  name=$(basename "$(dirname "$case")")-$(basename "$case")
  dir="$work/$name"
  mkdir -p "$dir/saves"
  local args=(--saves "$dir/saves")
  case "$case" in
    */scenes/*) local file state
                file=$(basename "$case" .xml); state=${file%%-*}
                args+=(--doc "test=$case" --start "$state:test" --frames 20) ;;
    */saves/*)  cp "$case" "$dir/saves/saves.db"; args+=(--frames 5) ;;
    */inputs/*) args+=(--input "$case" --frames 60) ;;
  esac
  timeout -s KILL "$limit" "$driver" "${args[@]}" >"$dir/stdout" 2>"$dir/stderr"
  status=$?
  local verdict=""
  if [ "$status" -eq 137 ]; then verdict="did not end within ${limit} s"
  elif [ "$status" -gt 2 ]; then verdict="ended with status $status"
  elif grep -qE "ERROR: [A-Za-z]+Sanitizer|runtime error:|SUMMARY: [A-Za-z]+Sanitizer" "$dir/stderr"; then
    verdict="sanitizer report"
  fi
  if [ -n "$verdict" ]; then
    # One write per case, so that the reports of cases run side by side do not interleave.
    printf 'FAIL %s: %s\n%s\n' "$name" "$verdict" "$(head -20 "$dir/stderr" | sed 's/^/    /')"
    return 1
  fi
  echo "ok   $name (exit $status)"
}
export -f run_case

cases=$(find "$corpus/scenes" "$corpus/saves" "$corpus/inputs" -type f | sort)
total=$(echo "$cases" | wc -l)
echo "$cases" | xargs -P "${HOSTILE_JOBS:-4}" -I{} bash -c 'run_case "$@"' _ {} "$driver" "$work" "$limit" \
  | tee "$work/log"
failed=$(grep -c '^FAIL' "$work/log")
echo "$((total - failed)) passed, $failed failed"
[ "$failed" -eq 0 ]
