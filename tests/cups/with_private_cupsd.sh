#!/bin/bash
# Runs a command beside a private CUPS server of its own (see private_cupsd.sh)
# and stops the server and removes its folder however the command ends.
# The command finds the server through CUPS_SERVER, its folder through
# PITANK_TEST_CUPS_DIR and the fixture script through PITANK_TEST_CUPSD; no
# printer setting of the user or the system reaches it.
set -euo pipefail
here=$(dirname "$(realpath "$0")")
dir=$(mktemp -d "${TMPDIR:-/tmp}/pitank-cups.XXXXXX")
child=
cleanup() {
    [ -n "$child" ] && kill "$child" 2>/dev/null
    "$here/private_cupsd.sh" stop "$dir" || true
    rm -rf "$dir"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP
"$here/private_cupsd.sh" start "$dir"
mkdir -p "$dir/client"
export PITANK_TEST_CUPSD=$here/private_cupsd.sh
export CUPS_SERVER=$dir/run/cups.sock PITANK_TEST_CUPS_DIR=$dir HOME=$dir/home CUPS_SERVERROOT=$dir/client
unset PRINTER LPDEST
# In the background, so that a signal stops the command and the server at once.
"$@" <&0 &
child=$!
status=0
wait "$child" || status=$?
child=
exit "$status"
