#!/bin/sh
# Renders pitank.svg to the PNG sizes the desktop needs. The PNGs are kept in
# the repository, so that building needs no renderer; run this after
# changing the SVG (Debian: librsvg2-bin).
set -eu
cd "$(dirname "$0")"
for size in 48 128 256; do
    rsvg-convert --width="$size" --height="$size" --output="pitank-$size.png" pitank.svg
done
