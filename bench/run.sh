#!/usr/bin/env bash
# Builds the benchmarks (VARNEL_BENCHES names some of them), loads the large database into a private server of
# their own and runs them: every action locally, and again through a loopback proxy that delays each direction
# by 25 ms (a 50 ms round trip).
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
export VARNEL_DB_DIR=$ROOT/build/bench-mariadb
export VARNEL_DB_PORT=${VARNEL_DB_PORT:-3477}
export QT_QPA_PLATFORM=offscreen
# A server holding the bench's 2.6 GB keeps them in memory, as one set up for such an office would.
export VARNEL_DB_MORE_CONFIG=${VARNEL_DB_MORE_CONFIG:-innodb_buffer_pool_size=3G}
DELAY_MS=${VARNEL_WAN_DELAY_MS:-25}
# VARNEL_BENCHES names the benchmarks to run (all by default).
BENCHES=${VARNEL_BENCHES:-dashboard_bench clients_bench installments_bench suppliers_bench cashflow_bench products_bench prospects_bench ticketsearch_bench settlement_bench}
# shellcheck disable=SC2086
cmake --build "$ROOT/build" -j2 --target $BENCHES
"$ROOT/scripts/db.sh" start
PROXY_PID=
cleanup() {
  [ -z "$PROXY_PID" ] || kill "$PROXY_PID" 2>/dev/null || true
  "$ROOT/scripts/db.sh" stop
}
trap cleanup EXIT
# The generated rows are the bench's starting point, not changes to record: they are written without the
# history's triggers and the product triples' (filled afterwards in one statement), which are written again
# (as the program's databases have them) before the timings.
without_triggers() {
  "$ROOT/scripts/db.sh" client bench -N -e "select concat('drop trigger \`', trigger_name, '\`;')
    from information_schema.triggers where trigger_schema = 'bench'
     and (trigger_name like 'historico\\_%' or trigger_name like 'tr\\_prodtrigramas\\_%')" |
    "$ROOT/scripts/db.sh" client bench
}
# A bench database of an earlier generator (without the receivables, the payables or the orders) is made again.
if ! "$ROOT/scripts/db.sh" client -e "select 1 from bench.contasreceber where codcli = 150000 limit 1" 2>/dev/null | grep -q 1 ||
   ! "$ROOT/scripts/db.sh" client -e "select 1 from bench.contaspagar where codfornec = 25000 limit 1" 2>/dev/null | grep -q 1 ||
   ! "$ROOT/scripts/db.sh" client -e "select 1 from bench.pedido where codcli = 200000 limit 1" 2>/dev/null | grep -q 1; then
  "$ROOT/scripts/load-database.sh" bench 4729
  without_triggers
  "$ROOT/scripts/db.sh" client bench <"$ROOT/bench/generate.sql"
fi
without_triggers
# The ticket search (a database of an earlier generator lacks it) and the words its tickets are searched by.
if ! "$ROOT/scripts/db.sh" client -e "select 1 from bench.buscachamados limit 1" 2>/dev/null | grep -q 1; then
  "$ROOT/scripts/db.sh" client bench <"$ROOT/app/schema/ticketsearch.sql"
fi
if ! "$ROOT/scripts/db.sh" client -e "select 1 from bench.CadChamados where Complemento like 'TEXTO BENCH %' limit 1" 2>/dev/null | grep -q 1; then
  "$ROOT/scripts/db.sh" client bench <"$ROOT/bench/generate-tickettexts.sql"
fi
# The cash flow's receivables and payables, added once.
if ! "$ROOT/scripts/db.sh" client -e "select 1 from bench.contaspagar where historico = 'FLUXO BENCH 1' limit 1" 2>/dev/null | grep -q 1; then
  "$ROOT/scripts/db.sh" client bench <"$ROOT/bench/generate-cashflow.sql"
fi
# The product catalogue is added to a bench database made before it.
if ! "$ROOT/scripts/db.sh" client -e "select 1 from bench.cadprod where codprod = 200999 limit 1" 2>/dev/null | grep -q 1; then
  "$ROOT/scripts/db.sh" client bench <"$ROOT/bench/generate-products.sql"
fi
"$ROOT/scripts/db.sh" client bench <"$ROOT/app/schema/producttrigrams.sql"
"$ROOT/scripts/db.sh" client bench <"$ROOT/app/schema/history.sql"

PROXY_PORT=$("$ROOT/scripts/free-port")
CONTROL_PORT=$("$ROOT/scripts/free-port")
# The proxy reaches the server over TCP, so the bench gets an account of its own with a fresh password each run
# (given to the server on standard input, kept in a file readable by its owner only).
PASSWORD=$(python3 -c 'import secrets; print(secrets.token_hex(16))')
"$ROOT/scripts/db.sh" client <<SQL
CREATE USER IF NOT EXISTS 'bench'@'127.0.0.1';
ALTER USER 'bench'@'127.0.0.1' IDENTIFIED BY '$PASSWORD';
GRANT ALL ON bench.* TO 'bench'@'127.0.0.1';
SQL

LOCAL=$ROOT/build/bench-mariadb/varnel.ini
WAN=$ROOT/build/bench-mariadb/varnel-wan.ini
(umask 077
 printf '[database]\nhost=localhost\nsocket=%s\nname=bench\nuser=root\n' "$("$ROOT/scripts/db.sh" socket)" >"$LOCAL"
 printf '[database]\nhost=127.0.0.1\nport=%s\nname=bench\nuser=bench\npassword=%s\n' "$PROXY_PORT" "$PASSWORD" >"$WAN")

python3 "$ROOT/bench/wanproxy.py" "$PROXY_PORT" "$VARNEL_DB_PORT" "$CONTROL_PORT" "$DELAY_MS" >"$VARNEL_DB_DIR/proxy.log" 2>&1 &
PROXY_PID=$!
for _ in $(seq 1 50); do grep -q ready "$VARNEL_DB_DIR/proxy.log" && break; sleep 0.1; done
grep -q ready "$VARNEL_DB_DIR/proxy.log" || { cat "$VARNEL_DB_DIR/proxy.log" >&2; exit 1; }

for bench in $BENCHES; do
  echo "== $bench"
  "$ROOT/build/bench/$bench" "$LOCAL" "$WAN" "$CONTROL_PORT"
done
