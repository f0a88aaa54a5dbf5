#!/bin/bash
# A private CUPS server for the printer tests: everything lives in one folder,
# the server listens only on a socket in it, and its one printer "tbl" writes
# every job as it arrives to DIR/printer.out (each job rewrites it) and keeps
# a copy as DIR/jobs/ID; DIR/job.info gets the last job's document format and
# options.
#
#   private_cupsd.sh start DIR         configure (once), start, add "tbl" as default
#   private_cupsd.sh stop DIR          stop the server and wait until it is gone
#   private_cupsd.sh add-printer DIR   add "tbl" again and make it the default
#   private_cupsd.sh jobs DIR WHICH    count the jobs of "tbl" (completed, not-completed, all)
#   private_cupsd.sh wait-idle DIR     wait until "tbl" has no job left to do
#
# Clients reach the server with CUPS_SERVER=DIR/run/cups.sock.
set -euo pipefail

usage() { echo "usage: $0 start|stop|add-printer|wait-idle DIR | jobs DIR WHICH" >&2; exit 2; }
[ $# -ge 2 ] || usage
cmd=$1
dir=$(realpath -m "$2")
sock=$dir/run/cups.sock
pidfile=$dir/run/cupsd.pid

# Writes the server's configuration, a pass-through filter and the printer's
# description. A raw queue would never write to a file device, so the printer
# has a description whose filter copies the job unchanged.
configure() {
    local owner group
    owner=$(id -un)
    group=$(id -gn)
    if [ "$(id -u)" = 0 ]; then owner=lp; group=lp; fi
    mkdir -p "$dir"/{etc,state,cache,log,run,home,jobs} "$dir/spool/tmp"
    chmod 755 "$dir"
    cat >"$dir/etc/cups-files.conf" <<CONF
ServerRoot $dir/etc
StateDir $dir/state
CacheDir $dir/cache
RequestRoot $dir/spool
TempDir $dir/spool/tmp
AccessLog $dir/log/access_log
ErrorLog $dir/log/error_log
PageLog $dir/log/page_log
Printcap $dir/state/printcap
FileDevice Yes
User $owner
Group $group
SystemGroup $(id -gn) lpadmin
CONF
    cat >"$dir/etc/cupsd.conf" <<CONF
Listen $sock
LogLevel warn
Browsing No
BrowseLocalProtocols none
DefaultAuthType None
WebInterface No
DefaultEncryption Never
<Location />
  Order allow,deny
  Allow localhost
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
    cat >"$dir/passthru" <<FILTER
#!/bin/sh
printf '%s\\n%s\\n' "\$CONTENT_TYPE" "\$5" >'$dir/job.info'
if [ -n "\$6" ]; then cat "\$6"; else cat; fi | tee '$dir/jobs/'"\$1"
FILTER
    chmod 755 "$dir/passthru"
    cat >"$dir/passthru.ppd" <<PPD
*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "PASSTHRU.PPD"
*Manufacturer: "Test"
*Product: "(Passthru)"
*ModelName: "Passthru"
*ShortNickName: "Passthru"
*NickName: "Passthru"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: False
*DefaultColorSpace: Gray
*FileSystem: False
*Throughput: "1"
*LandscapeOrientation: Plus90
*TTRasterizer: Type42
*cupsFilter: "text/plain 0 $dir/passthru"
*cupsFilter: "application/octet-stream 0 $dir/passthru"
*cupsFilter: "application/vnd.cups-raw 0 $dir/passthru"
*OpenUI *PageSize: PickOne
*DefaultPageSize: A4
*PageSize A4: ""
*CloseUI: *PageSize
*DefaultImageableArea: A4
*ImageableArea A4: "18 36 577 806"
*DefaultPaperDimension: A4
*PaperDimension A4: "595 842"
PPD
    chown -R "$owner:$group" "$dir/spool" "$dir/cache" "$dir/log" "$dir/state"
    chmod 710 "$dir/spool"
    chmod 1770 "$dir/spool/tmp"
    : >"$dir/printer.out"
    : >"$dir/job.info"
    chown "$owner:$group" "$dir/printer.out" "$dir/job.info" "$dir/jobs"
    chmod 666 "$dir/printer.out" "$dir/job.info"
}

# lpadmin, without its warning that printer descriptions are deprecated.
lp_admin() { lpadmin -h "$sock" "$@" 2> >(grep -v 'deprecated' >&2); }

add_printer() {
    lp_admin -p tbl -E -v "file://$dir/printer.out" -P "$dir/passthru.ppd"
    lp_admin -d tbl
}

start() {
    [ -f "$dir/etc/cupsd.conf" ] || configure
    if [ -f "$pidfile" ] && kill -0 "$(cat "$pidfile")" 2>/dev/null; then
        echo "private cupsd already running in $dir" >&2
        exit 1
    fi
    rm -f "$sock"
    cupsd -f -c "$dir/etc/cupsd.conf" -s "$dir/etc/cups-files.conf" \
        </dev/null >>"$dir/log/cupsd.out" 2>&1 &
    echo $! >"$pidfile"
    local i
    for ((i = 0; i < 200; i++)); do
        if [ -S "$sock" ] && lpstat -h "$sock" -r 2>/dev/null | grep -q 'scheduler is running'; then
            lpstat -h "$sock" -p tbl >/dev/null 2>&1 || add_printer
            return 0
        fi
        kill -0 "$(cat "$pidfile")" 2>/dev/null || break
        sleep 0.05
    done
    echo "private cupsd did not start; see $dir/log" >&2
    stop
    exit 1
}

stop() {
    [ -f "$pidfile" ] || return 0
    local pid i
    pid=$(cat "$pidfile")
    if kill -0 "$pid" 2>/dev/null; then
        kill "$pid"
        for ((i = 0; i < 100; i++)); do
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.05
        done
        kill -0 "$pid" 2>/dev/null && kill -9 "$pid"
        wait "$pid" 2>/dev/null || true
    fi
    rm -f "$pidfile"
}

# Counts the jobs of "tbl" in one of lpstat's classes.
count_jobs() {
    lpstat -h "$sock" -W "$1" -o tbl 2>/dev/null | grep -c '^tbl-' || true
}

wait_idle() {
    local i
    for ((i = 0; i < 200; i++)); do
        [ "$(count_jobs not-completed)" = 0 ] && return 0
        sleep 0.05
    done
    echo "jobs of tbl did not complete" >&2
    exit 1
}

case $cmd in
start) start ;;
stop) stop ;;
add-printer) add_printer ;;
jobs) [ $# -ge 3 ] || usage; count_jobs "$3" ;;
wait-idle) wait_idle ;;
*) usage ;;
esac
