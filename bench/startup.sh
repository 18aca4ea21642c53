#!/usr/bin/env bash
# Start-up bench: how long the tablet takes from process start to its first frame on
# screen, with start-up copies of realistic size, against the same work done by the
# simplest means: a bare Qt Widgets window plus `cp` of the same five files. Prints the
# ratio tablet / (bare window + cp) of the medians and the peak memory of both programs.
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

# The game folder: the demo folder, with the five start-up sources at realistic sizes
# (random bytes: nothing compresses or shares them) and no settings file, so the
# survivor outfit's script is the one copied.
game=$work/game
cp -a "$build/demo-game" "$game"
rm -f "$game/AzureCrypt.dat"
head -c 40M /dev/urandom >"$game/Art/Arts/Art001_6.art"
head -c 4M /dev/urandom >"$game/Art/Arts/Art004_6.art"
head -c 3M /dev/urandom >"$game/Art/Arts/Art005_6.art"
head -c 1M /dev/urandom >"$game/Data/dat12.dat"
# The reference copies the same sources onto the same targets in a folder of its own.
scratch=$work/scratch
cp -a "$game" "$scratch"

fail() {
    echo "startup.sh: $1" >&2
    cat "$log" >&2
    exit 1
}
tablet() { (cd "$game" && "$launch" window "Kestra Vale and the Azure Crypt" -- "$bin/azurecrypt-tablet") 2>>"$log"; }
bare() { "$launch" window azc-bench-bare-window -- "$bin/azc-bench-bare-window" 2>>"$log"; }
copies() {
    local s=$scratch
    "$launch" run -- cp "$s/Art/Arts/Art001_6.art" "$s/data.dat" \
        ::: cp "$s/Art/Arts/Art001_6.art" "$s/Art/Art001.art" \
        ::: cp "$s/Art/Arts/Art004_6.art" "$s/Art/Art004.art" \
        ::: cp "$s/Art/Arts/Art005_6.art" "$s/Art/Art005.art" \
        ::: cp "$s/Data/dat12.dat" "$s/script.dat" 2>>"$log"
}
field() { sed -n "s/.*\<$1=\([0-9.]*\).*/\1/p" <<<"$2"; }
median() {
    printf '%s\n' "$@" | sort -g |
        awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# Warm-up: fills the page cache and proves the tablet made its five "_6" copies.
tablet >/dev/null || fail "the tablet showed no frame"
bare >/dev/null || fail "the bare window showed no frame"
copies >/dev/null || fail "the reference copies failed"
for pair in data.dat:Art/Arts/Art001_6.art Art/Art001.art:Art/Arts/Art001_6.art \
    Art/Art004.art:Art/Arts/Art004_6.art Art/Art005.art:Art/Arts/Art005_6.art \
    script.dat:Data/dat12.dat; do
    cmp -s "$game/${pair%%:*}" "$game/${pair#*:}" ||
        fail "the tablet did not copy ${pair#*:} to ${pair%%:*} (wrong display variant?)"
done

echo "Start-up to first frame: Xvfb 1920x1080x24 (variant _6), $runs runs interleaved, warm cache"
fstype=$(findmnt -no FSTYPE -T "$work" 2>/dev/null || stat -f -c %T "$work")
echo "start-up copies 40+40+4+3+1 MiB on $fstype ($work)"
printf '%4s  %22s  %22s  %8s\n' run "tablet map/frame ms" "bare window map/frame" "cp ms"
t_frame=() t_rss=() b_frame=() b_rss=() c_ms=()
for ((i = 1; i <= runs; i++)); do
    t=$(tablet) || fail "the tablet showed no frame"
    b=$(bare) || fail "the bare window showed no frame"
    c=$(copies) || fail "the reference copies failed"
    t_frame+=("$(field frame_ms "$t")") t_rss+=("$(field maxrss_kb "$t")")
    b_frame+=("$(field frame_ms "$b")") b_rss+=("$(field maxrss_kb "$b")")
    c_ms+=("$(field ms "$c")")
    printf '%4d  %10s / %-9s  %10s / %-9s  %8s\n' "$i" "$(field map_ms "$t")" \
        "${t_frame[-1]}" "$(field map_ms "$b")" "${b_frame[-1]}" "${c_ms[-1]}"
done

tm=$(median "${t_frame[@]}") bm=$(median "${b_frame[@]}") cm=$(median "${c_ms[@]}")
trss=$(median "${t_rss[@]}") brss=$(median "${b_rss[@]}")
echo "medians: tablet $tm ms, bare window $bm ms, cp of the five files $cm ms"
awk -v t="$tm" -v b="$bm" -v c="$cm" \
    'BEGIN { printf "ratio tablet / (bare window + cp) = %.2f\n", t / (b + c) }'
awk -v t="$trss" -v b="$brss" 'BEGIN {
    printf "peak memory (max RSS, median): tablet %.1f MiB, bare window %.1f MiB (ratio %.2f)\n",
           t / 1024, b / 1024, t / b }'
