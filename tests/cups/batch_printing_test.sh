#!/bin/bash
# Printing through pitank-batch to the private CUPS server that
# with_private_cupsd.sh runs: the keys of a whole design go in on standard
# input, and the jobs that reach the test printer, the screen dump left when
# the input ends and the exit status are checked.
#
#   with_private_cupsd.sh batch_printing_test.sh PITANK_BATCH
set -u
batch=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
cupsd=$PITANK_TEST_CUPSD
dir=$PITANK_TEST_CUPS_DIR
work=$dir/work
mkdir -p "$work"
cd "$work"

# The road of a typical design with the printer chosen in the settings
# dialog: Down, Space, Enter; the five entries; the coil design from the menu
# (5 cm former, 7 cm winding, a key to close); the menu then stands on output.
choose_printer='\0P \r'
design='2000\r400\r12\r14.2\r75\r'
coil='\r5\r7\r '
output='\r'
# After a printed output the menu stands on item 2: three Downs reach output.
output_again='\0P\0P\0P\r'
box_tones='tone 5000 50'  # the last of a message box's tones

passed=0
failed=0
failures=()
case_name=

fail() {
    failures+=("$case_name: $*")
    echo "  FAIL: $*"
}
check() {  # check WHAT COMMAND...: a failure unless COMMAND succeeds
    local what=$1
    shift
    "$@" || fail "$what"
}
begin() {
    case_name=$1
    echo "case: $case_name"
    rm -f "$dir"/jobs/* "$work"/result.tbl
}
end_case() {
    local before=$1
    if [ "${#failures[@]}" -gt "$before" ]; then failed=$((failed + 1)); else passed=$((passed + 1)); fi
}

# The jobs printed since the case began, oldest first.
jobs_printed() { ls "$dir/jobs" | sort -n; }
job_count() { jobs_printed | wc -l; }
all_jobs() { "$cupsd" jobs "$dir" all; }

# Waits until N jobs have been printed and none is left to do.
wait_jobs() {
    local n=$1 i
    for ((i = 0; i < 200; i++)); do
        if [ "$(job_count)" -ge "$n" ] && [ "$("$cupsd" jobs "$dir" not-completed)" = 0 ]; then
            return 0
        fi
        sleep 0.05
    done
    return 1
}
# Waits until the program has shown N message boxes.
wait_boxes() {
    local n=$1 i
    for ((i = 0; i < 200; i++)); do
        [ "$(grep -c "^$box_tones\$" "$work/tones" 2>/dev/null)" -ge "$n" ] && return 0
        sleep 0.05
    done
    return 1
}

# One run with all keys at once; sets status.
run_keys() {
    printf '%b' "$1" | "$batch" >"$work/dump" 2>"$work/tones"
    status=$?
}
# A run fed key by key: start_run, send KEYS ..., end_run (sets status).
batch_pid=
start_run() {
    rm -f "$work/keys"
    mkfifo "$work/keys"
    "$batch" <"$work/keys" >"$work/dump" 2>"$work/tones" &
    batch_pid=$!
    exec {keys}>"$work/keys"
}
send() { printf '%b' "$1" >&"$keys"; }
end_run() {
    exec {keys}>&-
    wait "$batch_pid"
    status=$?
    batch_pid=
}
trap '[ -n "$batch_pid" ] && kill "$batch_pid" 2>/dev/null' EXIT

# The header as the printer gets it: the table's six lines in UTF-8, CR LF.
header=$(sed 's/$/\r/' "$here/table_header.txt"; echo x)
header=${header%x}
# The entered values as the row shows them; the results follow from the solver.
row_inputs='│ 2000.00  │   400.00   │  12.00    │   14.20    │   75.00     ║'
row_coil='│  50.00    │   70.00     │'

job() { cat "$dir/jobs/$(jobs_printed | sed -n "${1}p")"; }
line_of() { sed -n "${2}p" <<<"$1"; }
# The item the menu bar stands on in the dump, 1-6: the one row of the menu
# whose column 60 differs in attribute from the menu's frame beside it.
menu_bar_item() {
    local k attrs bar=
    for k in 1 2 3 4 5 6; do
        attrs=$(sed -n "$((41 + k))p" "$work/dump")
        [ "${attrs:116:2}" != "${attrs:118:2}" ] && bar="$bar$k"
    done
    echo "$bar"
}
shows() { head -25 "$work/dump" | grep -qF -- "$1"; }
hides() { ! shows "$1"; }
# The box of "      ПРИНТЕР НЕ ГОТОВ !      ": its text area is one column
# narrower than the text, so the last blank goes on to the area's next row.
not_ready_box='║      ПРИНТЕР НЕ ГОТОВ !     ║'

dump_is_screen() { [ "$(wc -l <"$work/dump")" -ge 51 ] && [ -z "$(sed -n 26p "$work/dump")" ]; }

# --- A file output of the same design: the printer must get the same lines.
begin "table file of the same design"
before=${#failures[@]}
run_keys "\r$design$coil$output"
check "exit status 3 when the input ends (was $status)" [ "$status" = 3 ]
check "result.tbl written" [ -s "$work/result.tbl" ]
table_utf8=$(iconv -f CP866 -t UTF-8 "$work/result.tbl"; echo x)
table_utf8=${table_utf8%x}
end_case "$before"

# --- Two outputs in one run: the header once, then a row per output.
begin "two printer outputs in one run"
before=${#failures[@]}
start_run
send "$choose_printer$design$coil$output"
check "first output printed" wait_jobs 1
send "$output_again"
check "second output printed" wait_jobs 2
end_run
check "exit status 3 (was $status)" [ "$status" = 3 ]
check "two jobs" [ "$(job_count)" = 2 ]
first=$(job 1; echo x)
first=${first%x}
second=$(job 2; echo x)
second=${second%x}
check "first job is the header and the row, as result.tbl in UTF-8" [ "$first" = "$table_utf8" ]
check "first job starts with the header" [ "${first:0:${#header}}" = "$header" ]
check "first job has 7 lines" [ "$(grep -c $'\r$' <<<"$first")" = 7 ]
row=${first:${#header}}
check "the row shows the entries" [ "${row:0:${#row_inputs}}" = "$row_inputs" ]
check "the row shows the coil" grep -qF -- "$row_coil" <<<"$row"
check "second job is the row alone" [ "$second" = "$row" ]
check "no result.tbl when printing" [ ! -e "$work/result.tbl" ]
end_case "$before"

# --- A stopped printer: the message box, nothing queued.
begin "stopped printer"
before=${#failures[@]}
"$cupsd" jobs "$dir" all >/dev/null
cupsdisable -h "$CUPS_SERVER" tbl
queued=$(all_jobs)
run_keys "$choose_printer$design$coil$output"
check "exit status 3 (was $status)" [ "$status" = 3 ]
check "dump of the screen" dump_is_screen
check "message box shown" shows "$not_ready_box"
check "nothing queued" [ "$(all_jobs)" = "$queued" ]
run_keys "$choose_printer$design$coil$output "
check "after the box the menu stands on output (bar on $(menu_bar_item))" [ "$(menu_bar_item)" = 5 ]
check "box gone" hides "ПРИНТЕР НЕ ГОТОВ"
check "nothing queued" [ "$(all_jobs)" = "$queued" ]
cupsenable -h "$CUPS_SERVER" tbl
end_case "$before"

# --- Stopped, then enabled in the same run: the header comes with the next
# output; stopped again after it, the next output is refused again.
begin "printer stopped, enabled, stopped again in one run"
before=${#failures[@]}
cupsdisable -h "$CUPS_SERVER" tbl
start_run
send "$choose_printer$design$coil$output"
check "message box while stopped" wait_boxes 1
send ' '
cupsenable -h "$CUPS_SERVER" tbl
send "$output"
check "printed once enabled" wait_jobs 1
cupsdisable -h "$CUPS_SERVER" tbl
send "$output_again"
check "message box once stopped again" wait_boxes 2
send ' '
end_run
cupsenable -h "$CUPS_SERVER" tbl
check "exit status 3 (was $status)" [ "$status" = 3 ]
check "one job" [ "$(job_count)" = 1 ]
check "it is the header and the row" [ "$(job 1; echo x)" = "${table_utf8}x" ]
check "the menu stands on output (bar on $(menu_bar_item))" [ "$(menu_bar_item)" = 5 ]
end_case "$before"

# --- The server stopped: not ready too; started again, printing works.
begin "print server stopped"
before=${#failures[@]}
"$cupsd" stop "$dir"
run_keys "$choose_printer$design$coil$output"
check "exit status 3 (was $status)" [ "$status" = 3 ]
check "message box shown" shows "$not_ready_box"
"$cupsd" start "$dir"
run_keys "$choose_printer$design$coil$output"
check "printed once the server is back" wait_jobs 1
check "it is the header and the row" [ "$(job 1; echo x)" = "${table_utf8}x" ]
end_case "$before"

echo
for f in "${failures[@]}"; do echo "FAILED: $f"; done
echo "$passed passed, $failed failed"
[ "$failed" = 0 ]
