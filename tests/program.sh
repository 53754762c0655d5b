#!/usr/bin/env bash
# The installed game as a player meets it: its options, a missing display, and a real window from the splash into
# a new game, without a network connection. Takes the build folder.
set -euo pipefail
[ "${2:-}" = windowed ] || exec xvfb-run -a -s "-screen 0 1280x720x24" "$0" "$1" windowed
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export XDG_DATA_HOME=$scratch/home
fail() {
  echo "$1" >&2
  exit 1
}

cmake --install "$1" --prefix "$scratch/usr" >/dev/null
game=$scratch/usr/bin/measure-twice
for file in applications/measure-twice.desktop icons/hicolor/256x256/apps/measure-twice.png; do
  [ -s "$scratch/usr/share/$file" ] || fail "$file was not installed"
done
# A PNG's width and height, big-endian, from byte 16: the folder promises 256x256.
[ "$(od -An -tx1 -j16 -N8 "$scratch/usr/share/icons/hicolor/256x256/apps/measure-twice.png" | tr -d ' ')" = \
  0000010000000100 ] || fail "the icon is not 256x256"
[ -z "$(find "$scratch/usr" -name '.*')" ] || fail "hidden build files were installed"

[[ $("$game" --version) == "Measure Twice "* ]] || fail "no version"
[[ $("$game" --help) == *--fullscreen* ]] || fail "no help"
! "$game" --nonsense 2>/dev/null || fail "an unknown option was accepted"
! reason=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$game" 2>&1) || fail "it ran without a display"
[ "$reason" = "Cannot open a window: there is no display" ] || fail "without a display it said: $reason"

# Presses Return until the first story speaks, then asks the game to close.
strace -f -qq --seccomp-bpf -e trace=socket,openat -o "$scratch/calls" "$game" --verbose 2>"$scratch/log" &
for _ in $(seq 240); do
  sleep 0.5
  grep -q SayCommand "$scratch/log" && break
  xdotool search --name "Measure Twice" windowfocus key Return 2>/dev/null || true
done
pkill -TERM -P $!
wait $! || fail "it did not close cleanly: $(tail "$scratch/log")"

grep -q SayCommand "$scratch/log" || fail "the keys never reached the story: $(tail "$scratch/log")"
grep -q "$scratch/usr/share/measure-twice/content" "$scratch/calls" || fail "it did not use the installed content"
! grep '^error:' "$scratch/log" || fail "it logged errors"
! grep AF_INET "$scratch/calls" || fail "it opened a network socket"
[ -e /dev/snd ] || grep -q "There is no sound card; playing in silence" "$scratch/log" || fail "no word of the silence"

# With no scene before it to fall back on, a broken first scene stops the game and is named.
sed -i 's/FadeImage: Cover/FadeImage: Nothing/' "$scratch/usr/share/measure-twice/content/scenes/shell/Splash.yaml"
! reason=$(timeout 30 "$game" 2>&1) || fail "it started with a broken first scene"
[[ $reason == *'scenes/shell/Splash.yaml:2: unknown object "Nothing"'*'(object Splash)'*'cannot start'* ]] ||
  fail "of a broken first scene it said: $reason"
