#!/usr/bin/env bash
# Sets up, builds, starts a private test database server and runs the whole test suite.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
"$ROOT/scripts/setup.sh"
export VARNEL_DB_DIR=$ROOT/build/test-mariadb
export VARNEL_DB_PORT=${VARNEL_DB_PORT:-3417}
export QT_QPA_PLATFORM=offscreen
"$ROOT/scripts/db.sh" start
trap '"$ROOT/scripts/db.sh" stop' EXIT
cd "$ROOT/build"
ctest --output-on-failure -j2 "$@"
