#!/usr/bin/env bash
# The real window on a small and a large screen: where it first opens, that it comes back where the player left it,
# and that a stored place which no longer fits, or is damaged, gives way to the default. Takes the build folder.
# There is no window manager, so the usable area is the whole screen.
set -euo pipefail
game=$1/bin/measure-twice
fail() {
  echo "$1" >&2
  exit 1
}

if [ $# = 1 ]; then
  scratch=$(mktemp -d)
  trap 'rm -rf "$scratch"' EXIT
  xvfb-run -a -s "-screen 0 2560x1440x24" "$0" "$1" large "$scratch"
  xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$1" small "$scratch"
  exit
fi
scratch=$3
log=$scratch/log
export XDG_DATA_HOME=$scratch/home

# Starts the game and waits for its window; `place` gives "X Y WIDTH HEIGHT", and `close` ends it as a player would.
open() {
  "$game" "$@" 2>>"$log" &
  pid=$!
  window=$(timeout 30 xdotool search --sync --name "Measure Twice" | head -1) || fail "no window: $(tail "$log")"
  sleep 1
}
place() { xdotool getwindowgeometry --shell "$window" | sed -n 's/^[XYWIDTHEG]*=//p' | head -4 | xargs; }
close() {
  sleep 1.5 # the preferences reach the disk within a second
  kill -TERM "$pid"
  wait "$pid" || fail "it did not close cleanly: $(tail "$log")"
}
# expectPlace "X Y WIDTH HEIGHT" WHY [OPTION]...
expectPlace() {
  open "${@:3}"
  [ "$(place)" = "$1" ] || fail "$2: the window was at $(place), not $1"
  close
}
store() { printf '%s\n' "$1" >"$(find "$XDG_DATA_HOME" -name preferences.json)"; }

if [ "$2" = large ]; then
  expectPlace "128 72 2304 1296" "at first on 2560x1440"
  open
  xdotool windowsize "$window" 1600 900 windowmove "$window" 900 500
  close
  expectPlace "900 500 1600 900" "after a restart"
  expectPlace "0 0 2560 1440" "with --fullscreen" --fullscreen
  expectPlace "900 500 1600 900" "after a run with --fullscreen"
  store '{"WindowX": {"int": 0}, "WindowY": {"int": 0}, "WindowWidth": {"int": 1280}, "WindowHeight": {"int": 720},
          "WindowFullscreen": {"int": 1}}'
  expectPlace "0 0 2560 1440" "full screen"
  store '{"WindowX": {"int": 900}, "WindowY": {"int": 500}, "WindowWidth": {"int": 1600}, "WindowHeight": {"int": 900}}'
else
  expectPlace "56 127 912 513" "with a place from a larger screen"
  for damaged in '{"WindowX": {"int": 2000}, "WindowY": {"int": 100}, "WindowWidth": {"int": 800}, "WindowHeight": {"int": 450}}' \
    '{"WindowX": {"int": 10}, "WindowY": {"int": 10}, "WindowWidth": {"float": 800}, "WindowHeight": {"int": 450}}' \
    '{"WindowX": {"int": 10}, "WindowY": {"int": 10}, "WindowWidth": {"int": 100}, "WindowHeight": {"int": 50}}' \
    '{"WindowX": {"int": 10}, "WindowY": "no'; do
    store "$damaged"
    expectPlace "56 127 912 513" "with $damaged"
  done
  grep -q "The preferences are damaged" "$log" || fail "no word of the damaged preferences"
  ! grep '^error:' "$log" || fail "it logged errors"
fi
