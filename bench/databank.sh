#!/bin/sh
# quillomet-tables databank on a synthetic databank of every season from
# 1871 to 2023 (about 110,000 batting lines, made by databank_folder.py):
# its time over five runs and its peak memory, against the targets of at
# most 3 s and under 100 MB.
#
#   bench/databank.sh [BUILD_DIR]        (needs python3, hyperfine, /usr/bin/time)
set -eu

build=${1:-build}
tool=$build/bin/quillomet-tables
demo=$build/share/quillomet/Baseball
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

python3 "$(dirname "$0")/databank_folder.py" "$work/databank"
for file in "$work"/databank/*.csv; do
    echo "$(basename "$file"): $(($(wc -l <"$file") - 1)) lines, $(du -k "$file" | cut -f1) KB"
done
mkdir -p "$work/season"
cp "$demo"/*.DB "$work/season/"

hyperfine --warmup 1 --runs 5 --export-markdown "$work/times.md" \
    -n "databank" "$tool databank --data $work/season $work/databank" \
    -n "databank --lists" "$tool databank --data $work/season --lists $work/databank"
cat "$work/times.md"
/usr/bin/time -f "databank --lists: peak memory %M KB, %e s" \
    "$tool" databank --data "$work/season" --lists "$work/databank" >/dev/null
