#!/usr/bin/env bash
# Start-up bench: how long the tablet takes from process start to its first frame on
# screen, with start-up copies of realistic size, against the least the same job costs.
# Two starts are told apart, in one interleaved run:
#
#   first start   every target differs from its source, so all five files are copied;
#                 against a bare Qt Widgets window plus `cp` of the five files and a
#                 flush of each (`sync FILE`): the tablet's copies are durable too.
#   later start   the same game folder started again: nothing needs copying; against
#                 the bare window alone.
#
# Prints the ratios of the medians, the peak memory of a later start against the bare
# window's, and the older ratio (a start in a played folder against bare window + cp).
#
#   bench/startup.sh [BUILD_DIR [RUNS]]      BUILD_DIR defaults to build/release, RUNS to 7
#
# Runs itself once under Xvfb at 1920x1080, so the tablet picks the "_6" display variant.
# Figures are warm-cache: one unrecorded run of each goes first. Times come from the
# monotonic clock of azc-bench-launch, which starts each program and watches the X
# server for the first drawing into its window (see bench/launch.cpp).
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../build/release}
runs=${2:-7}
if ! [[ $runs =~ ^[1-9][0-9]*$ ]]; then
    echo "usage: bench/startup.sh [BUILD_DIR [RUNS]]" >&2
    exit 2
fi
build=$(cd "$build" && pwd)
bin=$build/bin
launch=$bin/azc-bench-launch
for needed in "$bin/azurecrypt-tablet" "$bin/azc-bench-bare-window" "$launch" \
    "$build/demo-game/AzureCrypt.exe"; do
    if [[ ! -e $needed ]]; then
        echo "startup.sh: $needed is missing; build $build first" >&2
        exit 2
    fi
done

# One X server for the whole run; no window manager, as on a bare Xvfb. -noreset: by
# default the server resets each time its last client leaves, which happens between two
# runs, and a program that connects during the reset is refused.
if [[ -z ${AZC_BENCH_IN_XVFB:-} ]]; then
    export AZC_BENCH_IN_XVFB=1
    exec xvfb-run -a -s "-screen 0 1920x1080x24 -noreset" bash "$0" "$build" "$runs"
fi
unset QT_QPA_PLATFORM # the programs must draw on the X server

work=$(mktemp -d "${TMPDIR:-/tmp}/azc-startup.XXXXXX")
trap 'rm -rf "$work"' EXIT
log=$work/stderr.log
# The tablet records its copies in the user's cache folder: one of the bench's own.
export XDG_CACHE_HOME=$work/cache

# The game folder: the demo folder, with the five start-up sources at realistic sizes
# (random bytes: nothing compresses or shares them) and no settings file, so the
# survivor outfit's script is the one copied. A first start and a later start each get
# a folder of their own, and so do the reference copies.
game=$work/first
cp -a "$build/demo-game" "$game"
rm -f "$game/AzureCrypt.dat"
head -c 40M /dev/urandom >"$game/Art/Arts/Art001_6.art"
head -c 4M /dev/urandom >"$game/Art/Arts/Art004_6.art"
head -c 3M /dev/urandom >"$game/Art/Arts/Art005_6.art"
head -c 1M /dev/urandom >"$game/Data/dat12.dat"
later=$work/later
cp -a "$game" "$later"
scratch=$work/scratch
cp -a "$game" "$scratch"

pairs=(data.dat:Art/Arts/Art001_6.art Art/Art001.art:Art/Arts/Art001_6.art
    Art/Art004.art:Art/Arts/Art004_6.art Art/Art005.art:Art/Arts/Art005_6.art
    script.dat:Data/dat12.dat)
targets() { for pair in "${pairs[@]}"; do echo "$1/${pair%%:*}"; done; }

fail() {
    echo "startup.sh: $1" >&2
    cat "$log" >&2
    exit 1
}
# Every target of a folder made different from its source (a short file of its own),
# and flushed, so that no write of the preparation is pending while a run is timed.
unlike() {
    local t
    while read -r t; do printf 'not yet copied\n' >"$t"; done < <(targets "$1")
    sync $(targets "$1")
}
# Inode, size, modification and change time of every target: any copy changes them.
stamps() { targets "$1" | xargs stat -c '%i %s %.9Y %.9Z'; }
tablet() { (cd "$1" && "$launch" window "Kestra Vale and the Azure Crypt" -- "$bin/azurecrypt-tablet") 2>>"$log"; }
bare() { "$launch" window azc-bench-bare-window -- "$bin/azc-bench-bare-window" 2>>"$log"; }
copies() {
    local s=$scratch
    "$launch" run -- cp "$s/Art/Arts/Art001_6.art" "$s/data.dat" \
        ::: cp "$s/Art/Arts/Art001_6.art" "$s/Art/Art001.art" \
        ::: cp "$s/Art/Arts/Art004_6.art" "$s/Art/Art004.art" \
        ::: cp "$s/Art/Arts/Art005_6.art" "$s/Art/Art005.art" \
        ::: cp "$s/Data/dat12.dat" "$s/script.dat" 2>>"$log"
}
flushes() { "$launch" run -- sync $(targets "$scratch") 2>>"$log"; }
field() { sed -n "s/.*\<$1=\([0-9.]*\).*/\1/p" <<<"$2"; }
median() {
    printf '%s\n' "$@" | sort -g |
        awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# Warm-up: fills the page cache, proves the tablet made its five "_6" copies, and leaves
# the later-start folder as a start leaves it.
unlike "$game"
tablet "$game" >/dev/null || fail "the tablet showed no frame"
tablet "$later" >/dev/null || fail "the tablet showed no frame"
bare >/dev/null || fail "the bare window showed no frame"
unlike "$scratch"
copies >/dev/null || fail "the reference copies failed"
flushes >/dev/null || fail "the reference flushes failed"
for folder in "$game" "$later"; do
    for pair in "${pairs[@]}"; do
        cmp -s "$folder/${pair%%:*}" "$folder/${pair#*:}" ||
            fail "the tablet did not copy ${pair#*:} to ${pair%%:*} (wrong display variant?)"
    done
done
later_stamps=$(stamps "$later")

echo "Start-up to first frame: Xvfb 1920x1080x24 (variant _6), $runs runs interleaved, warm cache"
fstype=$(findmnt -no FSTYPE -T "$work" 2>/dev/null || stat -f -c %T "$work")
echo "start-up copies 40+40+4+3+1 MiB on $fstype ($work)"
printf '%4s  %20s  %20s  %20s  %7s  %7s\n' run "first start map/frame" "later start map/frame" \
    "bare window map/frame" "cp ms" "sync ms"
f_frame=() l_frame=() l_rss=() b_frame=() b_rss=() c_ms=() s_ms=()
for ((i = 1; i <= runs; i++)); do
    unlike "$game"
    f=$(tablet "$game") || fail "the tablet showed no frame"
    l=$(tablet "$later") || fail "the tablet showed no frame"
    b=$(bare) || fail "the bare window showed no frame"
    unlike "$scratch"
    c=$(copies) || fail "the reference copies failed"
    y=$(flushes) || fail "the reference flushes failed"
    f_frame+=("$(field frame_ms "$f")")
    l_frame+=("$(field frame_ms "$l")") l_rss+=("$(field maxrss_kb "$l")")
    b_frame+=("$(field frame_ms "$b")") b_rss+=("$(field maxrss_kb "$b")")
    c_ms+=("$(field ms "$c")") s_ms+=("$(field ms "$y")")
    printf '%4d  %9s / %-8s  %9s / %-8s  %9s / %-8s  %7s  %7s\n' "$i" \
        "$(field map_ms "$f")" "${f_frame[-1]}" "$(field map_ms "$l")" "${l_frame[-1]}" \
        "$(field map_ms "$b")" "${b_frame[-1]}" "${c_ms[-1]}" "${s_ms[-1]}"
done
for pair in "${pairs[@]}"; do
    cmp -s "$game/${pair%%:*}" "$game/${pair#*:}" || fail "a first start left ${pair%%:*} uncopied"
done
[[ $(stamps "$later") == "$later_stamps" ]] || fail "a later start copied files that were in place"

fm=$(median "${f_frame[@]}") lm=$(median "${l_frame[@]}") bm=$(median "${b_frame[@]}")
cm=$(median "${c_ms[@]}") sm=$(median "${s_ms[@]}")
lrss=$(median "${l_rss[@]}") brss=$(median "${b_rss[@]}")
echo "medians: first start $fm ms, later start $lm ms, bare window $bm ms," \
    "cp of the five files $cm ms, sync of them $sm ms"
awk -v f="$fm" -v l="$lm" -v b="$bm" -v c="$cm" -v s="$sm" 'BEGIN {
    printf "ratio first start = %.2f\n", f / (b + c + s)
    printf "ratio later start = %.2f\n", l / b
    printf "ratio tablet / (bare window + cp) = %.2f\n", l / (b + c) }'
awk -v t="$lrss" -v b="$brss" 'BEGIN {
    printf "memory ratio = %.2f\n", t / b
    printf "peak memory (max RSS, median): tablet %.1f MiB, bare window %.1f MiB (ratio %.2f)\n",
           t / 1024, b / 1024, t / b }'
