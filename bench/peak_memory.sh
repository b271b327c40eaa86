#!/bin/sh
# Peak resident memory of the program at idle after start-up, beside the floor window: each
# is started on the offscreen platform, left idle, then ended, under GNU time. Prints the
# medians of the runs and their ratio, each on its own line.
#
#   bench/peak_memory.sh [build dir] [runs] [idle seconds]
set -eu

build=${1:-build}
runs=${2:-5}
idle=${3:-1.5}
export QT_QPA_PLATFORM=offscreen

for program in "$build/figurama" "$build/bench/figurama_floor"; do
    [ -x "$program" ] || { echo "peak_memory: $program is not built" >&2; exit 1; }
done

out=$(mktemp)
trap 'rm -f "$out"' EXIT

# Kilobytes of peak resident memory of one run. timeout ends the program once it has been idle
# for a while; the peak of the child it waits for is counted in its own.
peak() {
    /usr/bin/time -o "$out" -f '%M' timeout -s TERM "$idle" "$1" >/dev/null 2>&1 || true
    tail -n 1 "$out"
}

median() {
    sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

program_runs=""
floor_runs=""
i=0
while [ "$i" -lt "$runs" ]; do
    # Alternated, so that a change in the machine's load falls on both alike.
    program_runs="$program_runs $(peak "$build/figurama")"
    floor_runs="$floor_runs $(peak "$build/bench/figurama_floor")"
    i=$((i + 1))
done

program=$(printf '%s\n' $program_runs | median)
floor=$(printf '%s\n' $floor_runs | median)
echo "peak memory: program $program kB"
echo "peak memory: floor $floor kB"
awk -v p="$program" -v f="$floor" 'BEGIN {
    r = p / f
    printf "peak memory: ratio %.3f (target at most 1.15): %s\n", r, (r <= 1.15) ? "met" : "MISSED"
}'
