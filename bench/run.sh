#!/usr/bin/env bash
# Builds the benchmarks, loads the large database into a private server of their own and runs them.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
export VARNEL_DB_DIR=$ROOT/build/bench-mariadb
export VARNEL_DB_PORT=${VARNEL_DB_PORT:-3477}
export QT_QPA_PLATFORM=offscreen
cmake --build "$ROOT/build" --target dashboard_bench
"$ROOT/scripts/db.sh" start
trap '"$ROOT/scripts/db.sh" stop' EXIT
if ! "$ROOT/scripts/db.sh" client -e "select 1 from bench.CadChamados limit 1" >/dev/null 2>&1; then
  "$ROOT/scripts/load-database.sh" bench 4729
  "$ROOT/scripts/db.sh" client bench <"$ROOT/bench/generate.sql"
fi
CONFIG=$ROOT/build/bench-mariadb/varnel.ini
(umask 077; printf '[database]\nhost=localhost\nsocket=%s\nname=bench\nuser=root\n' "$("$ROOT/scripts/db.sh" socket)" >"$CONFIG")
"$ROOT/build/bench/dashboard_bench" "$CONFIG"
