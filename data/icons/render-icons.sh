#!/bin/sh
# Renders pitank.svg to the PNG sizes the desktop needs and to the Windows
# program's icon. They are kept in the repository, so that building needs no
# renderer; run this after changing the SVG (Debian: librsvg2-bin,
# imagemagick).
set -eu
cd "$(dirname "$0")"
for size in 48 128 256; do
    rsvg-convert --width="$size" --height="$size" --output="pitank-$size.png" pitank.svg
done
# The Windows program's icon: 16, 32, 48 and 256 pixels in one .ico.
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
for size in 16 32; do
    rsvg-convert --width="$size" --height="$size" --output="$tmp/$size.png" pitank.svg
done
/usr/bin/convert "$tmp/16.png" "$tmp/32.png" pitank-48.png pitank-256.png pitank.ico
