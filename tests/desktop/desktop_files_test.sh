#!/bin/sh
# The desktop's files of the window program: the desktop entry and the
# AppStream metadata pass their validators, and each PNG icon has the size
# its name gives.
#   desktop_files_test.sh SOURCE_DIR
set -eu
src=$1
status=0
desktop-file-validate "$src/hosts/window/pitank-window.desktop" || status=1
out=$(desktop-file-validate "$src/hosts/window/pitank-window.desktop" 2>&1)
[ -z "$out" ] || { echo "desktop-file-validate: $out"; status=1; }
grep -qx 'Icon=pitank' "$src/hosts/window/pitank-window.desktop" || { echo "no Icon=pitank"; status=1; }
appstreamcli validate --no-net --explain "$src/data/io.github.pitank.pitank.metainfo.xml" || status=1
for size in 48 128 256; do
    png=$src/data/icons/pitank-$size.png
    # The width and height of a PNG are the two big-endian words at byte 16.
    dims=$(od -An -tu1 -j16 -N8 "$png" | awk '{print $3*256+$4 "x" $7*256+$8}')
    [ "$dims" = "${size}x${size}" ] || { echo "$png is $dims"; status=1; }
done
exit $status
