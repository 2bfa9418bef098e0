#!/usr/bin/env bash
# Plays the release build in a real window, by the real clock and with real mouse and key events.
# The game's analytics events, which go to its log, tell where it is. Needs an X display.
set -euo pipefail

game=$(dirname "$0")/../../build/bin/velquorandis
work=$(mktemp -d)
pid=
trap '[[ -z $pid ]] || kill -9 "$pid" 2>/dev/null; rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$work/sound LANG=C.UTF-8
unset WAYLAND_DISPLAY SDL_VIDEODRIVER

fail() {
    echo "FAILED: $1"
    cat "$work/log" 2>/dev/null
    exit 1
}

launch() {
    : >"$work/log"
    "$game" --data-dir "$work/data" --size 360x640 "$@" 2>"$work/log" &
    pid=$!
    window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Velquorandis$') ||
        fail "no window opened"
}

has_logged() { grep -q "$1" "$work/log"; }
times_logged() { grep -c "$1" "$work/log"; }

# stored KEY: the value in the settings store, read while the game is not running.
stored() {
    /usr/bin/python3 -c 'import sqlite3, sys
row = sqlite3.connect(sys.argv[1]).execute("SELECT value FROM settings WHERE key = ?", (sys.argv[2],)).fetchone()
print(row[0] if row else "")' "$work/data/Settings.db" "$1"
}
has_ended() { ! kill -0 "$pid" 2>/dev/null; }

# until_that CONDITION [ACTION]: repeats the action until the condition holds.
until_that() {
    local deadline=$((SECONDS + 60))
    until eval "$1"; do
        ((SECONDS < deadline)) || fail "waited in vain for: $1"
        eval "${2:-true}"
        sleep 0.3
    done
}

# click X Y, in design points.
click() { xdotool mousemove --window "$window" $(($1 / 2)) $((640 - $2 / 2)) click 1; }

claim_gift() { click 360 386; }

# The gift may open late, and covers the quit dialog until it has been claimed.
try_to_quit() {
    { claim_gift && xdotool key Escape && sleep 0.5 && click 150 551; } 2>/dev/null || true
    sleep 0.5
}

expect_clean_exit() {
    until_that has_ended
    wait "$pid" || fail "the game ended with status $?"
    pid=
    ! has_logged '^warning' || fail "the game warned"
}

# expect_refusal STATUS TEXT COMMAND...: the command ends at once, with one line that holds TEXT.
expect_refusal() {
    local status=0
    timeout 30 "${@:3}" >"$work/refusal" 2>&1 || status=$?
    [[ $status == "$1" && $(wc -l <"$work/refusal") == 1 ]] && grep -q "$2" "$work/refusal" ||
        fail "${*:3} gave status $status and: $(cat "$work/refusal")"
}

echo "A new player starts the first song, misses and reaches the result."
launch
until_that 'has_logged e_page_prepare'
until_that 'has_logged e_page_ingame' 'click 270 480; click 450 480'
until_that 'has_logged e_page_settlement'
[[ -n $(tr -d '\0' <"$work/sound" | head -c 1 | od -An) ]] || fail "there was no sound"

echo "Its result leads on to the next song."
until_that '(($(times_logged e_game_play) > 1))' 'click 360 610'

echo "What cannot run says why."
expect_refusal 1 'already running' "$game" --data-dir "$work/data"
expect_refusal 1 'no display' env -u DISPLAY "$game" --data-dir "$work/other"
expect_refusal 1 'assets' "$game" --data-dir "$work/other" --assets "$work/nowhere"
expect_refusal 2 'size' "$game" --size big
mkdir "$work/piped" "$work/long"
mkfifo "$work/piped/desktop.properties"
expect_refusal 2 'not a regular file' "$game" --data-dir "$work/piped"
printf 'support_contact=%s\n' "$(head -c 1048576 /dev/zero | tr '\0' a)" >"$work/long/desktop.properties"
expect_refusal 2 'support_contact is longer' "$game" --data-dir "$work/long"
kill "$pid"
expect_clean_exit

echo "The next start opens at home, where the player signs in, visits each tab and quits."
launch
until_that 'has_logged e_page_home'
until_that 'has_logged e_page_shop' 'claim_gift; click 270 60'
until_that 'has_logged e_page_challenge' 'click 450 60'
until_that 'has_logged e_page_setting' 'click 630 60'
until_that '(($(times_logged e_page_home) > 1))' 'click 90 60'
until_that has_ended try_to_quit
expect_clean_exit

echo "A restart finds the player at home, with what was earned."
earned=$(stored diamonds_sec)
[[ -n $earned ]] || fail "no diamonds were stored"
launch
until_that 'has_logged e_page_home'
! has_logged e_page_prepare || fail "the restart began the first song again"
until_that has_ended try_to_quit
expect_clean_exit
[[ $(stored diamonds_sec) == "$earned" ]] || fail "the diamonds changed over a restart"

echo "The game runs without Java and without an audio device, as desktop.properties says."
printf '\xef\xbb\xbfdebug=on\n' >"$work/data/desktop.properties"
SDL_AUDIODRIVER=none launch --no-java
until_that 'has_logged "without sound"'
until_that 'has_logged Ossimvale'
until_that has_ended try_to_quit
expect_clean_exit
