#!/usr/bin/env bash
# The Wine prefix the Windows tests share: made afresh before them and its
# wine server ended after them. The server stays up in between (and for 30 s
# after the last Windows program ends, should the end never come), so that
# no run waits for it to start or to go. Wine's own services start here too,
# so that they hold none of the tests' pipes open.
#   wine_prefix.sh create PREFIX | wine_prefix.sh end PREFIX
set -euo pipefail
prefix=$2
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY
case $1 in
  create)
    rm -rf "$prefix"
    mkdir -p "$(dirname "$prefix")"
    wineboot --init >/dev/null 2>&1
    wineserver -w
    test -d "$prefix/drive_c/windows"
    wineserver -p30 </dev/null >/dev/null 2>&1
    wine cmd /c exit </dev/null >/dev/null 2>&1
    ;;
  end)
    wineserver -k 2>/dev/null || true
    rm -rf "$prefix"
    ;;
esac
