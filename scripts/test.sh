#!/usr/bin/env bash
# Sets up, builds, starts a private test database server and runs the whole test suite.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
"$ROOT/scripts/setup.sh"
export VARNEL_DB_DIR=$ROOT/build/test-mariadb
# A free port unless one is given, so that the test server never meets another server on this machine.
export VARNEL_DB_PORT=${VARNEL_DB_PORT:-$("$ROOT/scripts/free-port")}
export QT_QPA_PLATFORM=offscreen
cmake -S "$ROOT" -B "$ROOT/build" -DVARNEL_TEST_DB_PORT="$VARNEL_DB_PORT" >/dev/null
"$ROOT/scripts/db.sh" start
trap '"$ROOT/scripts/db.sh" stop' EXIT
cd "$ROOT/build"
ctest --output-on-failure -j2 "$@"
