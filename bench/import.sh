#!/bin/sh
# quillomet-tables importing the two player tables of a bench season of
# 1,200, 120,000 and 1,200,000 players, side by side with the sqlite3 shell's
# .import of the same CSV files into the same schema (each table, then its
# indexes), as a ratio of the mean times; then the peak memory of an import
# and the card cursor on the imported tables.
#
#   bench/import.sh [BUILD_DIR]        (needs sqlite3, hyperfine, /usr/bin/time, python3)
#   QUILLOMET_BENCH_SIZES="120000" bench/import.sh build
set -eu

build=${1:-build}
tool=$build/bin/quillomet-tables
sizes=$(echo "${QUILLOMET_BENCH_SIZES:-1200 120000 1200000}" | tr ',' ' ')
tables="BTRMAST PITMAST"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
summary=$work/summary.txt

for players in $sizes; do
    run=$work/$players
    mkdir -p "$run/season" "$run/csv" "$run/ours" "$run/shell"
    "$build/bin/quillomet-bench" --season "$players" "$run/season"
    "$tool" export --data "$run/season" "$run/csv" $tables >/dev/null
    csv=""
    for table in $tables; do csv="$csv $run/csv/$table.csv"; done
    echo "$players players: $(du -cm $csv | tail -1 | cut -f1) MB of CSV"

    # The shell gets the schema exactly as the import writes it.
    "$tool" import --data "$run/ours" $csv >/dev/null
    {
        echo 'rm -f "$1"/*.DB'
        for table in $tables; do
            sqlite3 "$run/ours/$table.DB" .schema | grep -v '^CREATE INDEX' >"$run/$table-table.sql"
            sqlite3 "$run/ours/$table.DB" .schema | grep '^CREATE INDEX' >"$run/$table-index.sql"
            echo "sqlite3 \"\$1/$table.DB\" \".read $run/$table-table.sql\" \".import --csv --skip 1 $run/csv/$table.csv $table\" \".read $run/$table-index.sql\""
        done
    } >"$run/shell.sh"

    repeats=5
    [ "$players" -ge 1000000 ] && repeats=3
    hyperfine --warmup 1 --runs "$repeats" --export-json "$run/times.json" \
        -n "sqlite3 .import" "sh $run/shell.sh $run/shell" \
        -n "quillomet-tables import" "$tool import --data $run/ours $csv"
    python3 - "$run/times.json" "$players" >>"$summary" <<'EOF'
import json, sys
results = {r["command"]: r for r in json.load(open(sys.argv[1]))["results"]}
shell, ours = results["sqlite3 .import"], results["quillomet-tables import"]
def cpu(result):
    return result["user"] + result["system"]
print(f"{int(sys.argv[2]):>9} players: sqlite3 {shell['mean']:.3f} s (CPU {cpu(shell):.3f}, user {shell['user']:.3f}), "
      f"quillomet-tables {ours['mean']:.3f} s (CPU {cpu(ours):.3f}, user {ours['user']:.3f}): "
      f"{ours['mean'] / shell['mean']:.2f} x wall, {cpu(ours) / cpu(shell):.2f} x CPU, "
      f"{ours['user'] / shell['user']:.2f} x user CPU")
EOF
    /usr/bin/time -o "$summary" -a -f "$players players: import peak memory %M KB" \
        "$tool" import --data "$run/ours" $csv >/dev/null

    # Steps and searches of the hitter card's cursor on the imported tables.
    QUILLOMET_BENCH_SIZES= QUILLOMET_BENCH_TABLES="$run/ours" "$build/bin/quillomet-bench" \
        --benchmark_filter='QUILLOMET_BENCH_TABLES' --benchmark_repetitions=3 --benchmark_report_aggregates_only=true
    rm -rf "$run"
done
echo
cat "$summary"
