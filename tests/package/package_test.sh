#!/usr/bin/env bash
# Builds the Debian package from a copy of the sources, checks it with
# lintian, installs it, runs the installed programs, and removes it again.
# Everything it makes stays in the scratch folder; the machine is left with
# the packages it had. Run as root (or a user who may use sudo):
#   tests/package/package_test.sh [SCRATCH]     (default: build-deb/)
# PITANK_JOBS sets the parallel jobs of the build (default: every processor).
#
# A pitank that is installed already (the user's own) is never replaced or
# removed, not even for a while: apt then only works out the installation
# (--simulate), and the programs run from the package unpacked into the
# scratch folder, with its translations and manual pages.
set -euo pipefail
cd "$(dirname "$0")/../.."
source_tree=$PWD
scratch=$(realpath -m "${1:-build-deb}")
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)

fail() {
    echo "package test: $*" >&2
    exit 1
}

# The version comes from one place: the changelog must agree with CMake's.
cmake_version=$(sed -n 's/^project(pitank VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
deb_version=$(dpkg-parsechangelog -l debian/changelog -S Version)
[ "$deb_version" = "$cmake_version" ] ||
    fail "debian/changelog says $deb_version, CMakeLists.txt says $cmake_version"

# A copy of the tracked and new files, so that the package build (which
# writes into its source tree and beside it) leaves the clone as it was.
rm -rf "$scratch"
mkdir -p "$scratch/pitank"
git ls-files -z --cached --others --exclude-standard |
    (cd "$source_tree" && xargs -0 cp --parents -t "$scratch/pitank")
(cd "$scratch/pitank" && dpkg-buildpackage -us -uc -b -j"${PITANK_JOBS:-$(nproc)}")

arch=$(dpkg --print-architecture)
deb="$scratch/pitank_${deb_version}_${arch}.deb"
[ -f "$deb" ] || fail "no $deb"

echo "--- lintian"
lintian --fail-on error "$scratch"/pitank_*.changes

echo "--- the package's files"
dpkg-deb --contents "$deb" | awk '{print $6}'
for wanted in ./usr/bin/pitank ./usr/bin/pitank-window ./usr/bin/pitank-batch ./usr/bin/pitank-calc \
    ./usr/share/man/man1/pitank-calc.1.gz ./usr/share/man/man1/pitank.1.gz ./usr/share/man/man1/pitank-window.1.gz \
    ./usr/share/man/man1/pitank-batch.1.gz ./usr/share/applications/pitank-window.desktop \
    ./usr/share/icons/hicolor/48x48/apps/pitank.png ./usr/share/icons/hicolor/scalable/apps/pitank.svg \
    ./usr/share/metainfo/io.github.pitank.pitank.metainfo.xml \
    ./usr/share/locale/ru/LC_MESSAGES/pitank.mo ./usr/share/pitank/pitank.html; do
    dpkg-deb --contents "$deb" | awk '{print $6}' | grep -qx "$wanted" || fail "the package lacks $wanted"
done

# Runs the package's programs as installed under ROOT ("" for the machine
# itself), from a fresh folder, and checks what they say and write.
run_programs() {
    local root=$1 bin=$1/usr/bin work=$scratch/run status said
    local messages=() manuals=()
    if [ -n "$root" ]; then
        messages=(TEXTDOMAINDIR="$root/usr/share/locale")
        manuals=(-M "$root/usr/share/man")
    fi
    rm -rf "$work"
    mkdir -p "$work"
    (
        cd "$work"
        "$bin/pitank" --version | grep -qx "pitank $cmake_version" || fail "pitank --version"
        env -u DISPLAY -u WAYLAND_DISPLAY "$bin/pitank-window" --help | grep -q '^Usage: pitank-window' ||
            fail "pitank-window --help"
        "$bin/pitank-calc" -V 2000 -I 400 -Q 12 -f 14.2 -R 75 -D 5 -l 7 --format csv > calc.csv ||
            fail "pitank-calc on the typical design"
        grep -q '^2000,400,12,14.2,75,2500,53.79' calc.csv ||
            fail "pitank-calc did not give C1 = 53.80 pF: $(cat calc.csv)"
        status=0
        printf '\r2000\r400\r12\r14.2\r75\r\r5\r7\r \r\x1b' | "$bin/pitank-batch" >/dev/null 2>&1 || status=$?
        [ "$status" -eq 0 ] || fail "pitank-batch on the typical road: status $status"
        [ "$(iconv -f CP866 result.tbl | wc -l)" -eq 7 ] || fail "result.tbl has not the header and one row"
        iconv -f CP866 result.tbl | tail -1
        said=$(env "${messages[@]}" LANGUAGE=ru LC_ALL=C.UTF-8 "$bin/pitank" --bogus 2>&1) &&
            fail "pitank --bogus: status 0"
        case $said in *"неизвестный параметр «--bogus»"*) ;; *) fail "the installed Russian messages are not found: $said" ;; esac
        man "${manuals[@]}" -w pitank-batch >/dev/null || fail "man pitank-batch"
        grep -q "<meta name=\"generator\" content=\"pitank $cmake_version\">" \
            "$root/usr/share/pitank/pitank.html" || fail "the installed design page is not this version's"
    )
    rm -rf "$work"
}

installed() {
    dpkg-query -W -f='${db:Status-Abbrev} ${Package} ${Version}\n' | awk '$1 ~ /^ii/ {print $2, $3}' | sort
}
before=$(installed)

if dpkg-query -W -f='${Status}' pitank 2>/dev/null | grep -q 'install ok installed'; then
    echo "--- pitank $(dpkg-query -W -f='${Version}' pitank) is installed: left as it is"
    apt-get install --simulate --reinstall --allow-downgrades -q "$deb" | grep -q '^Inst pitank ' ||
        fail "apt would not install $deb"
    unpacked="$scratch/root"
    rm -rf "$unpacked"
    dpkg-deb -x "$deb" "$unpacked"
    echo "--- the programs of the package, unpacked"
    run_programs "$unpacked"
    done_what="built, worked out by apt and run unpacked"
else
    # Installed, and purged again in any case with whatever the installation
    # brought along.
    cleanup() {
        "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get purge -y -q pitank >/dev/null 2>&1 || true
        local brought
        brought=$(comm -13 <(echo "$before" | cut -d' ' -f1) <(installed | cut -d' ' -f1))
        if [ -n "$brought" ]; then
            # shellcheck disable=SC2086
            "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get purge -y -q $brought >/dev/null || true
        fi
    }
    trap cleanup EXIT
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "$deb"
    echo "--- the installed programs"
    run_programs ""
    cleanup
    trap - EXIT
    done_what="built, installed, run and removed"
fi
[ "$(installed)" = "$before" ] || fail "the installed packages differ from before"
echo "package test: $done_what $deb"
