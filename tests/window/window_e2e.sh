#!/bin/sh
# pitank-window under Xvfb, driven with xdotool and looked at with
# ImageMagick.
#   window_e2e.sh road|blink|scale|late_wakeup|nodisplay PITANK_WINDOW PITANK_SHOT CLOSE_WINDOW \
#       LATE_WAKEUPS
# road: the typical road of a design typed into the window, a key typed
#   while tones sound included; the window then shows exactly what the
#   renderer draws for the same keys, and closing it ends the program with
#   status 0.
# blink: a message box, whose text blinks, is seen in both blink phases,
#   each exactly as the renderer draws it.
# scale: on a large display the window opens at twice the size, pixels
#   doubled; resized, it keeps whole multiples; closing it in the settings
#   dialog ends with status 0.
# late_wakeup: the wake-up SDL sends its window as it closes reaches the X
#   server only after the window is gone (LATE_WAKEUPS, preloaded, holds it
#   back), as it may on a busy machine: closing still ends with status 0.
# nodisplay: without a display, one line on standard error and status 1.
set -eu

scenario=$1
window=$2
shot=$3
close_window=$4
late_wakeups=$5
preload=

case $scenario in
    road | blink | late_wakeup) screen=1024x768x24 ;;
    scale) screen=1920x1080x24 ;;
    nodisplay)
        err=$(mktemp)
        status=0
        env -u DISPLAY -u WAYLAND_DISPLAY SDL_AUDIODRIVER=dummy "$window" 2>"$err" || status=$?
        lines=$(wc -l <"$err")
        cat "$err"
        rm -f "$err"
        [ "$status" -eq 1 ] || { echo "status $status, not 1"; exit 1; }
        [ "$lines" -eq 1 ] || { echo "$lines lines on standard error, not 1"; exit 1; }
        exit 0 ;;
    *) echo "unknown scenario $scenario"; exit 2 ;;
esac

if [ -z "${PITANK_UNDER_XVFB:-}" ]; then
    PITANK_UNDER_XVFB=1 exec xvfb-run -a -s "-screen 0 $screen -nolisten tcp" "$0" "$@"
fi

export SDL_AUDIODRIVER=dummy
# For sanitizer builds: what the system libraries leak is not ours.
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$(cd "$(dirname "$0")" && pwd)/lsan.supp}"
convert=/usr/bin/convert
compare=/usr/bin/compare
work=$(mktemp -d)
pid=
cleanup() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
mkdir "$work/window" "$work/shot"

# True when two pictures are pixel for pixel the same.
same() {
    [ "$("$compare" -metric AE "$1" "$2" null: 2>&1)" = 0 ]
}

# Takes pictures of the window until one shows either of the expected
# pictures (blinking text and the cursor may be in either phase).
await_picture() {
    tries=0
    while :; do
        import -window "$wid" "$work/seen.png"
        if same "$work/seen.png" "$1" || same "$work/seen.png" "$2"; then return 0; fi
        tries=$((tries + 1))
        if [ $tries -ge 100 ]; then
            cp "$work/seen.png" "${TMPDIR:-/tmp}/pitank-window-seen.png"
            echo "the window never showed the expected screen; last seen in ${TMPDIR:-/tmp}/pitank-window-seen.png"
            return 1
        fi
        sleep 0.1
    done
}

# What the renderer draws after the keys, in both blink phases.
expect() {
    (cd "$work/shot" &&
        printf "$1" | "$shot" "$work/expected_on.png" &&
        printf "$1" | "$shot" --blink-off "$work/expected_off.png")
}

start_window() {
    (
        cd "$work/window"
        [ -z "$preload" ] || export LD_PRELOAD="$preload"
        exec "$window"
    ) &
    pid=$!
    wid=$(xdotool search --sync --name '^pitank$' | head -1)
    xdotool windowfocus --sync "$wid"
}

close_and_check_status() {
    "$close_window" "$wid"
    status=0
    wait "$pid" || status=$?
    pid=
    [ "$status" -eq 0 ] || { echo "closing the window ended with status $status"; exit 1; }
}

# Types each value and Enter.
type_values() {
    for value in "$@"; do
        xdotool type --delay 40 "$value"
        xdotool key Return
    done
}

# Accepts the settings, types the design and opens the coil design with D 5
# and l 7 cm.
type_design_and_coil() {
    xdotool key --delay 40 Return
    type_values 2000 400 12 14.2 75
    xdotool key --delay 40 Return      # the coil design
    type_values 5 7
}

if [ "$scenario" = road ]; then
    expect '\r2000\r400\r12\r14.2\r75\r\r5\r7\r \r\000P'
    start_window
    type_design_and_coil
    xdotool key --delay 40 space       # closes the coil screen
    # The output confirms with three tones; Down, typed while they sound,
    # is kept and moves the menu bar afterwards.
    xdotool key --delay 40 Return Down
    await_picture "$work/expected_on.png" "$work/expected_off.png"
    [ -s "$work/window/result.tbl" ] || { echo "no result.tbl written"; exit 1; }
    close_and_check_status
    echo "the window showed the rendered screen and closed with status 0"
elif [ "$scenario" = late_wakeup ]; then
    # The sanitizers' runtime would refuse to come after a preloaded library.
    export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0"
    expect ''
    preload=$late_wakeups
    start_window
    await_picture "$work/expected_on.png" "$work/expected_off.png"
    close_and_check_status
    echo "the window closed with status 0 though its last wake-up came after it"
elif [ "$scenario" = blink ]; then
    # The table cannot be written where a folder of its name stands: the
    # output reports it in a message box.
    mkdir "$work/shot/result.tbl" "$work/window/result.tbl"
    keys='\r2000\r400\r12\r14.2\r75\r\r5\r7\r \r'
    expect "$keys"
    ! same "$work/expected_on.png" "$work/expected_off.png" || { echo "nothing blinks"; exit 1; }
    start_window
    type_design_and_coil
    xdotool key --delay 40 space Return
    await_picture "$work/expected_on.png" "$work/expected_on.png"
    await_picture "$work/expected_off.png" "$work/expected_off.png"
    await_picture "$work/expected_on.png" "$work/expected_on.png"
    close_and_check_status
    echo "the message box blinked, each phase as rendered, and the window closed with status 0"
else
    expect ''
    start_window
    geometry=$(xdotool getwindowgeometry "$wid" | sed -n 's/.*Geometry: //p')
    [ "$geometry" = 1280x800 ] || { echo "window of $geometry, not 1280x800"; exit 1; }
    "$convert" "$work/expected_on.png" -scale 200% "$work/double_on.png"
    "$convert" "$work/expected_off.png" -scale 200% "$work/double_off.png"
    await_picture "$work/double_on.png" "$work/double_off.png"

    # Larger but not three times: still twice, centred between black bars.
    xdotool windowsize --sync "$wid" 1300 900
    "$convert" -size 1300x900 xc:black "$work/double_on.png" -geometry +10+50 -composite \
        "$work/framed_on.png"
    "$convert" -size 1300x900 xc:black "$work/double_off.png" -geometry +10+50 -composite \
        "$work/framed_off.png"
    await_picture "$work/framed_on.png" "$work/framed_off.png"
    close_and_check_status
    echo "the window opened at 1280x800, kept whole multiples and closed with status 0"
fi
