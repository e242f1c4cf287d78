#!/usr/bin/env bash
# Usage: stories.sh <tavo> <story>, with DISPLAY set. The game's console log tells what a player would see.
set -euo pipefail
tavo=$1
folder=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$folder"' EXIT
export ALSOFT_DRIVERS=null
# The X and Mesa libraries keep memory until the process ends; the other tests watch for our own leaks.
export ASAN_OPTIONS=detect_leaks=0

fail() {
    echo "FAILED: $*"
    grep -v '^Load = ' "$folder/log" | tail -30
    exit 1
}

# await <text> [command...]: repeats the command until the log holds the text.
await() {
    local text=$1
    shift
    for _ in $(seq 400); do
        if grep -qF -- "$text" "$folder/log"; then return; fi
        kill -0 "$game" || fail "the game ended before '$text'"
        "$@"
        sleep 0.3
    done
    fail "never saw '$text'"
}

start() {
    touch "$folder/log"
    "$tavo" --verbose --size 1366x768 --save-dir "$folder/saves" 2>>"$folder/log" &
    game=$!
    await "host: hideFullAd"
}

stop() {
    kill -TERM "$game"
    wait "$game" || fail "exit status $? after SIGTERM"
}

click() { xdotool mousemove "$1" "$2" click 1; }

# refused <text> <command...>: the command fails with one line, which holds the text.
refused() {
    local text=$1 output
    shift
    if output=$("$@" 2>&1); then fail "accepted: $*"; fi
    [[ $output == *"$text"* && $output != *$'\n'* ]] || fail "$* said: $output"
}

refusals() {
    start
    refused "already running" "$tavo" --save-dir "$folder/saves"
    refused "--size" "$tavo" --size huge
    refused "--nonsense" "$tavo" --nonsense
    refused "cannot open a window" env -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$folder" \
        "$tavo" --save-dir "$folder/other"
    mkdir "$folder/bin" && cp "$tavo" "$folder/bin"
    refused "package is missing" "$folder/bin/tavo" --save-dir "$folder/other"
    stop
}

first_level() {
    start
    await "btn_T_play" click 683 649
    await "host: showBanner"
    await "1_8" click 260 470
    await "levelBtn" click 330 280
    await "host: startLevel 1 "
    cp "$folder/log" "$folder/log.before" && : >"$folder/log"
    await "host: canPlayNativeAd" xdotool key Escape  # The pause panel asks this as it opens.
    stop
    if grep -E "missing or damaged| error$|not fond" "$folder/log.before" "$folder/log"; then fail "complaints"; fi
}

"$2"
