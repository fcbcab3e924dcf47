#!/usr/bin/env bash
# A private MariaDB server for Varnel: its own data folder, socket and port, no system service.
#   db.sh start|stop|status|client [args]      (folder: $VARNEL_DB_DIR, port: $VARNEL_DB_PORT)
set -euo pipefail

DIR=${VARNEL_DB_DIR:-$HOME/.local/share/varnel/mariadb}
PORT=${VARNEL_DB_PORT:-3407}
SOCK=$DIR/mysqld.sock
CNF=$DIR/my.cnf
ME=$(id -un)

write_config() {
  mkdir -p "$DIR"
  cat >"$CNF" <<CNF
[mysqld]
datadir=$DIR/data
socket=$SOCK
port=$PORT
bind-address=127.0.0.1
pid-file=$DIR/mysqld.pid
log-error=$DIR/mysqld.err
tmpdir=$DIR/tmp
user=$ME
lower_case_table_names=1
character-set-server=utf8mb4
collation-server=utf8mb4_general_ci
local-infile=1
innodb_buffer_pool_size=256M
innodb_flush_log_at_trx_commit=2
# the ticket search indexes two-letter words (product names)
innodb_ft_min_token_size=2
skip-log-bin
CNF
  # Further server settings of a caller's own (the TLS tests give certificates and a general log).
  [ -z "${VARNEL_DB_MORE_CONFIG:-}" ] || printf '%s\n' "$VARNEL_DB_MORE_CONFIG" >>"$CNF"
}

client() {
  mariadb --defaults-file=/dev/null --socket="$SOCK" -uroot --default-character-set=utf8mb4 "$@"
}

running() {
  [ -S "$SOCK" ] && mariadb-admin --defaults-file=/dev/null --socket="$SOCK" -uroot ping >/dev/null 2>&1
}

start() {
  if running; then return 0; fi
  write_config
  mkdir -p "$DIR/tmp"
  if [ ! -d "$DIR/data/mysql" ]; then
    mariadb-install-db --defaults-file="$CNF" --auth-root-authentication-method=socket \
      --auth-root-socket-user="$ME" --skip-test-db >"$DIR/install.log" 2>&1 ||
      { cat "$DIR/install.log"; exit 1; }
  fi
  mariadbd --defaults-file="$CNF" >/dev/null 2>&1 &
  for _ in $(seq 1 120); do
    if running; then return 0; fi
    sleep 0.5
  done
  echo "MariaDB did not start; see $DIR/mysqld.err" >&2
  tail -n 20 "$DIR/mysqld.err" >&2 || true
  exit 1
}

stop() {
  if running; then
    mariadb-admin --defaults-file=/dev/null --socket="$SOCK" -uroot shutdown
  fi
  for _ in $(seq 1 60); do
    [ -S "$SOCK" ] || return 0
    sleep 0.5
  done
}

case "${1:-}" in
  start) start ;;
  stop) stop ;;
  status) running && echo "running on $SOCK (port $PORT)" || { echo "stopped"; exit 1; } ;;
  client) shift; client "$@" ;;
  socket) echo "$SOCK" ;;
  *) echo "usage: $0 start|stop|status|client|socket" >&2; exit 2 ;;
esac
