#!/usr/bin/env bash
# pitank's performance against its targets, measured side by side with
# Debian's dialog, /bin/true, iconv and a C program of pitank-calc's
# arithmetic, printed as one table.
#
#   bench/run.sh [--quick] [BUILD_DIR]
#
# BUILD_DIR is the build folder with pitank, pitank-batch, pitank-calc and pi_csv (default:
# build/ beside this folder). --quick waits 2 s instead of 10 s and repeats
# less; CI uses it to keep the script working. A missed target is a "no" in
# the table, not a failure: the status is 0 whenever everything could be
# measured, 2 when measuring itself failed.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
build="$here/../build"
quick=()
for arg in "$@"; do
  case $arg in
    --quick) quick=(--quick) ;;
    -h|--help) sed -n '2,12p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    -*) echo "bench/run.sh: unknown option $arg" >&2; exit 2 ;;
    *) build=$arg ;;
  esac
done

missing=()
for tool in python3 dialog hyperfine taskset /usr/bin/time iconv; do
  command -v "$tool" > /dev/null || missing+=("$tool")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "bench/run.sh: missing ${missing[*]} (Debian: python3 dialog hyperfine util-linux time libc-bin)" >&2
  exit 2
fi

exec python3 -B "$here/measure.py" "$build" "${quick[@]}"
