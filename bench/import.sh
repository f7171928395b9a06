#!/bin/sh
# Import and export of a 120,000-player hitter table by quillomet-tables,
# side by side with the sqlite3 shell's .import of the same CSV file into the
# same schema (the table, then the cards' name index), and the peak memory of
# an import of that file and of one twice its size.
#
#   bench/import.sh [BUILD_DIR]        (needs sqlite3, hyperfine, /usr/bin/time)
set -eu

build=${1:-build}
tool=$build/bin/quillomet-tables
demo=$build/share/quillomet/Baseball
players=120000
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/large" "$work/csv" "$work/ours" "$work/shell"

# The demo hitters, doubled until there are enough and cut to size; then
# last and first names are dealt out anew, so that a name's copies play at
# every position, as different players would.
cp "$demo/BTRMAST.DB" "$work/large/"
doublings=""
for _ in 1 2 3 4 5 6 7 8; do doublings="$doublings INSERT INTO BTRMAST SELECT * FROM BTRMAST;"; done
sqlite3 "$work/large/BTRMAST.DB" "$doublings DELETE FROM BTRMAST WHERE rowid > $players;
  CREATE TEMP TABLE names (at INTEGER PRIMARY KEY, last TEXT, first TEXT);
  INSERT INTO names SELECT rowid, LST_NM_97, FRST_NM_97 FROM BTRMAST;
  UPDATE BTRMAST SET
    LST_NM_97 = (SELECT last FROM names WHERE at = 1 + (BTRMAST.rowid * 7919) % $players),
    FRST_NM_97 = (SELECT first FROM names WHERE at = 1 + (BTRMAST.rowid * 104729) % $players);
  VACUUM;"

"$tool" export --data "$work/large" "$work/csv" BTRMAST >/dev/null
echo "BTRMAST.csv: $(($(wc -l <"$work/csv/BTRMAST.csv") - 1)) lines after the header," \
     "$(du -m "$work/csv/BTRMAST.csv" | cut -f1) MB"

# The shell gets the schema exactly as the import writes it.
"$tool" import --data "$work/ours" "$work/csv/BTRMAST.csv" >/dev/null
sqlite3 "$work/ours/BTRMAST.DB" .schema | grep -v '^CREATE INDEX' >"$work/table.sql"
sqlite3 "$work/ours/BTRMAST.DB" .schema | grep '^CREATE INDEX' >"$work/index.sql"
cat >"$work/shell.sh" <<EOF
rm -f "$work/shell/BTRMAST.DB"
sqlite3 "$work/shell/BTRMAST.DB" ".read $work/table.sql" ".import --csv --skip 1 $work/csv/BTRMAST.csv BTRMAST" ".read $work/index.sql"
EOF

hyperfine --warmup 1 --runs 5 --export-markdown "$work/times.md" \
    -n "sqlite3 .import" "sh $work/shell.sh" \
    -n "quillomet-tables import" "$tool import --data $work/ours $work/csv/BTRMAST.csv" \
    -n "quillomet-tables export" "$tool export --data $work/large $work/out BTRMAST"
cat "$work/times.md"

# Peak memory does not grow with the file: the import streams it.
tail -n +2 "$work/csv/BTRMAST.csv" >"$work/rows.csv"
mkdir -p "$work/twice"
cat "$work/csv/BTRMAST.csv" "$work/rows.csv" >"$work/twice/BTRMAST.csv"
for file in "$work/csv/BTRMAST.csv" "$work/twice/BTRMAST.csv"; do
    rows=$(($(wc -l <"$file") - 1))
    /usr/bin/time -f "import of $rows lines: peak memory %M KB, %e s" \
        "$tool" import --data "$work/ours" "$file" >/dev/null
done
/usr/bin/time -f "export of $players players: peak memory %M KB, %e s" \
    "$tool" export --data "$work/large" "$work/out" BTRMAST >/dev/null

# Steps and searches of the hitter card's cursor on the imported table.
QUILLOMET_BENCH_TABLES="$work/ours" "$build/bin/quillomet-bench" \
    --benchmark_filter='QUILLOMET_BENCH_TABLES' --benchmark_repetitions=3 --benchmark_report_aggregates_only=true
