#!/usr/bin/env bash
# Usage: stories.sh <tavo> <story> <close_window> <message_box> <font path>, with DISPLAY set to an X
# server whose core fonts are the font path's. The game's console log tells what a player would see.
set -euo pipefail
tavo=$1
close_window=$3
message_box=$4
font_path=$5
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

# X leaves out a font folder that it cannot read and starts all the same, which would change the story.
touch "$folder/log"
IFS=, read -ra font_folders <<<"$font_path"
for font_folder in "${font_folders[@]}"; do
    [[ $font_folder == built-ins || -r $font_folder/fonts.dir ]] || fail "no X fonts in $font_folder"
done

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
    "$tavo" --verbose --size 1366x768 --save-dir "$folder/saves" 2>>"$folder/log" &
    game=$!
    await "host: hideFullAd"
}

stop() {
    kill -TERM "$game"
    wait "$game" || fail "exit status $? after SIGTERM"
}

click() { xdotool mousemove "$1" "$2" click 1; }

# Waits up to 30 seconds for the game to end after CAUSE, and fails with STILL if it does not, or if it
# ends with an error.
await_exit() {
    local cause=$1 still=$2
    for _ in $(seq 100); do
        kill -0 "$game" 2>/dev/null || break
        sleep 0.3
    done
    if kill -0 "$game" 2>/dev/null; then fail "$still"; fi
    wait "$game" || fail "exit status $? after $cause"
}

game_window() { xdotool search --pid "$game" | head -1; }

# Closes the game's window as its close button would, and expects the game to end well.
close() {
    "$close_window" "$(game_window)"
    await_exit "closing the window" "the window did not close"
}

# Waits for a message box over the game's window and keeps its id in $box. Its keys are what a story
# presses, not a point on the screen: the fonts decide where its buttons are drawn.
await_box() {
    local window
    window=$(game_window)
    for _ in $(seq 100); do
        if box=$("$message_box" "$window"); then return; fi
        kill -0 "$game" 2>/dev/null || fail "the game ended instead of showing a message box"
        sleep 0.3
    done
    fail "no message box was shown"
}

# Waits until the message box $box has gone.
await_box_closed() {
    local window
    window=$(game_window)
    for _ in $(seq 100); do
        [ "$("$message_box" "$window")" = "$box" ] || return 0
        sleep 0.3
    done
    fail "the message box stayed open"
}

# Taps along level 1's chain until a tap lands in the tutorial's hole, around a pair of one colour. A tap
# elsewhere does not reach the game; the one in the hole fires at the pair.
tap_tutorial_hole() {
    local path point x y
    path=$(dirname "$tavo")/../package/data/all_maptxt/level001.txt
    for point in $(head -1 "$path" | tr ';' '\n' | awk 'NR % 20 == 0'); do
        x=${point%%.*} y=${point#*,} && y=${y%%.*}
        ((x > 10 && x < 1356 && y > 10 && y < 758)) || continue
        click "$x" "$y"
        sleep 0.2 # Only the pace of the taps: a late answer to one is still waited for below.
        if grep -qF "endPage UIGameLayerGuide" "$folder/log"; then return; fi
    done
    await "endPage UIGameLayerGuide"
}

score_box() { import -window root -crop 230x44+275+16 "$folder/score-$1.png"; }

# The count of pixels in which the score box's shots A and B differ.
score_change() { compare -metric AE "$folder/score-$1.png" "$folder/score-$2.png" null: 2>&1 || true; }

# Keeps the score box as the shot "before" once two shots in a row agree.
settled_score_box() {
    score_box before
    for _ in $(seq 100); do
        sleep 0.1
        score_box now
        (($(score_change before now) == 0)) && return
        mv "$folder/score-now.png" "$folder/score-before.png"
    done
    fail "the score box never settled"
}

# Waits for the score box to differ from the shot "before" in more than a few pixels.
await_score_change() {
    local changed
    for _ in $(seq 100); do
        score_box after
        changed=$(score_change before after)
        ((changed > 100)) && return
        sleep 0.3
    done
    fail "the score did not change ($changed pixels)"
}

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
    await "host: startPage UIGameLayerGuide"
    settled_score_box
    tap_tutorial_hole
    # The shot completes the pair, and the score changes.
    await_score_change
    cp "$folder/log" "$folder/log.before" && : >"$folder/log"
    await "host: canPlayNativeAd" xdotool key Escape  # The pause panel asks this as it opens.
    close
    if grep -E "missing or damaged| error$|not fond" "$folder/log.before" "$folder/log"; then fail "complaints"; fi
}

# The back key on the title asks in a message box whether to leave. Escape stands for its "Keep
# playing", and Return for its "Quit".
quit() {
    start
    xdotool key Escape
    await_box
    xdotool key --window "$box" Escape
    await_box_closed
    # The player stayed, and the back key asks again.
    xdotool key Escape
    await_box
    [ "$(grep -c "host: openQuitAlert" "$folder/log")" -eq 2 ] || fail "the second back was not a question"
    xdotool key --window "$box" Return
    await_exit "Quit" "the game kept running after Quit"
}

# A stop request while the quit question is open ends the game at once, with its box, and leaves the save
# as it was for the next start.
stop_while_asking() {
    start
    xdotool key Escape
    await_box
    local asking
    asking=$(pgrep -P "$game") || fail "no quit question is open"
    cp "$folder/saves/UserDefault.json" "$folder/before.json"
    kill -TERM "$game"
    await_exit "SIGTERM" "the game kept asking after SIGTERM"
    for pid in $asking; do
        if kill -0 "$pid" 2>/dev/null; then fail "the quit question outlived the game"; fi
    done
    cmp -s "$folder/before.json" "$folder/saves/UserDefault.json" || fail "the save changed"
    : >"$folder/log"
    start
    stop
    if grep -q "cannot be read" "$folder/log"; then fail "the save was damaged"; fi
}

# With no message box to be had, as on an X server without core fonts, the rank board's note goes to the
# console, and the back key on the title leaves the game at once, after one line that says why.
without_box() {
    start
    await "startPage UIDialogGameOption" click 388 640
    await "no rank board" click 905 385
    grep "no rank board" "$folder/log" | grep -qF "No message system available" || fail "the note hides why"
    xdotool key Escape
    await "endPage UIDialogGameOption"
    xdotool key Escape
    await_exit "the back key" "the back key on the title did nothing"
    local why
    why=$(grep "leaving without asking" "$folder/log") || fail "the game left without a word"
    [[ $why != *$'\n'* && $why == *"No message system available"* ]] || fail "it said: $why"
}

"$2"
