#!/usr/bin/env bash
# A private MariaDB Galera cluster on loopback, for the tests that need several nodes: each node is a private
# server of db.sh (its own folder, socket and free port, no system service) with the cluster's settings.
#   galera.sh start DIR N      N nodes (2 or 3) under DIR/node1..N; the client port of node I is in DIR/nodeI/port
#   galera.sh kill DIR I       ends node I at once, as a machine that dies
#   galera.sh rejoin DIR I     starts a node that was ended again, from a fresh copy of a running node's data
#   galera.sh stop DIR         shuts every node down (of DIR, or of every cluster folder in DIR)
#   galera.sh client DIR I [args]
# start needs two passwords from the environment, made up by the caller for this run:
#   VARNEL_GALERA_SST_PASSWORD (the state transfer's account) and VARNEL_GALERA_PASSWORD (account varnel,
#   reached over TCP on 127.0.0.1 with every right).
# The nodes after the first start from node 1's data copied hot by mariadb-backup with its cluster position
# (a full transfer through the server needs the SST scripts of the mariadb-server package, whose installation
# starts a system service). The last node weighs most in the quorum:
# the cluster keeps working when the others die one after the other.
set -euo pipefail
HERE=$(cd "$(dirname "$0")" && pwd)
GALERA_LIB=/usr/lib/galera/libgalera_smm.so

node_dir() { echo "$DIR/node$1"; }
db() {
  local d
  d=$(node_dir "$1"); shift
  VARNEL_DB_DIR=$d VARNEL_DB_PORT=$(cat "$d/port") VARNEL_DB_MORE_CONFIG=$(cluster_config "$d") "$HERE/db.sh" "$@"
}
synced() {
  [ "$(db "$1" client -N -e "select variable_value from information_schema.global_status
                             where variable_name = 'wsrep_local_state_comment'" 2>/dev/null)" = Synced ]
}

# The cluster's part of a node's server settings. The first node would serve a full transfer with
# mariadb-backup; the others skip theirs, having started from its copy.
cluster_config() {
  local d=$1 n addresses="" j weight=1 sst=skip bootstrap
  n=$(cat "$DIR/nodes")
  for j in $(seq 1 "$n"); do addresses+="${addresses:+,}127.0.0.1:$(cat "$(node_dir "$j")/galera_port")"; done
  [ "$d" = "$(node_dir "$n")" ] && weight=$n
  [ "$d" = "$(node_dir 1)" ] && sst=mariabackup
  # The first node founds the cluster while no other runs.
  bootstrap=$addresses
  [ -f "$d/founding" ] && bootstrap=""
  # The wide client table is created with the strict row-size check relaxed for that session only; the nodes
  # that apply it for the others do not see the session's setting.
  cat <<CNF
innodb_strict_mode=OFF
binlog_format=ROW
default_storage_engine=InnoDB
innodb_autoinc_lock_mode=2
wsrep_on=ON
wsrep_provider=$GALERA_LIB
wsrep_cluster_name=varnel_test
wsrep_node_name=$(basename "$d")
wsrep_node_address=127.0.0.1:$(cat "$d/galera_port")
wsrep_cluster_address=gcomm://$bootstrap
wsrep_provider_options="gmcast.listen_addr=tcp://127.0.0.1:$(cat "$d/galera_port");ist.recv_addr=127.0.0.1:$(cat "$d/ist_port");pc.weight=$weight;gcache.size=64M;evs.suspect_timeout=PT6S;evs.inactive_timeout=PT12S;evs.install_timeout=PT8S"
wsrep_sst_method=$sst
wsrep_sst_receive_address=127.0.0.1:$(cat "$d/sst_port")
wsrep_sst_auth=sst:$(cat "$DIR/sst_password" 2>/dev/null)
CNF
}

wait_synced() {
  for _ in $(seq 1 120); do
    if synced "$1"; then return 0; fi
    sleep 0.5
  done
  echo "Galera node $1 did not join; see $(node_dir "$1")/mysqld.err" >&2
  tail -n 30 "$(node_dir "$1")/mysqld.err" >&2 || true
  exit 1
}

start() {
  local n=$1 i d
  : "${VARNEL_GALERA_SST_PASSWORD:?made up by the caller}" "${VARNEL_GALERA_PASSWORD:?made up by the caller}"
  [ -f "$GALERA_LIB" ] && command -v mariadb-backup >/dev/null ||
    { echo "galera-4 and mariadb-backup are not installed" >&2; exit 3; }
  mkdir -p "$DIR"
  echo "$n" >"$DIR/nodes"
  (umask 077 && printf '%s' "$VARNEL_GALERA_SST_PASSWORD" >"$DIR/sst_password")
  for i in $(seq 1 "$n"); do
    d=$(node_dir "$i")
    mkdir -p "$d"
    for p in port galera_port ist_port sst_port; do "$HERE/free-port" >"$d/$p"; done
  done

  touch "$(node_dir 1)/founding"
  db 1 start
  rm "$(node_dir 1)/founding"
  wait_synced 1
  db 1 client <<SQL
CREATE USER 'sst'@'localhost' IDENTIFIED BY '${VARNEL_GALERA_SST_PASSWORD//\'/\'\'}';
GRANT RELOAD, PROCESS, LOCK TABLES, BINLOG MONITOR, SLAVE MONITOR ON *.* TO 'sst'@'localhost';
CREATE USER 'varnel'@'127.0.0.1' IDENTIFIED BY '${VARNEL_GALERA_PASSWORD//\'/\'\'}';
GRANT ALL ON *.* TO 'varnel'@'127.0.0.1' WITH GRANT OPTION;
SQL

  (umask 077 && printf '[mariadb-backup]\nuser=sst\npassword=%s\n' "$VARNEL_GALERA_SST_PASSWORD" >"$DIR/backup.cnf")
  for i in $(seq 2 "$n"); do join "$i"; done
}

# A node starts from a running node's data (node 1's, or the one given) copied hot with its cluster position,
# taken just before it joins, so that the cluster has only what came after the copy to send it.
join() {
  local d seed=$DIR/seed$1 position donor=${2:-1}
  d=$(node_dir "$1")
  rm -rf "$seed"
  mariadb-backup --defaults-extra-file="$DIR/backup.cnf" --socket="$(node_dir "$donor")/mysqld.sock" --backup \
    --galera-info --target-dir="$seed" >"$DIR/backup.log" 2>&1 || { tail -n 20 "$DIR/backup.log" >&2; exit 1; }
  mariadb-backup --prepare --target-dir="$seed" >>"$DIR/backup.log" 2>&1 || { tail -n 20 "$DIR/backup.log" >&2; exit 1; }
  position=$(head -q -n 1 "$seed"/*galera_info | head -n 1)
  rm -rf "$d/data"
  mv "$seed" "$d/data"
  printf '# GALERA saved state\nversion: 2.1\nuuid:    %s\nseqno:   %s\nsafe_to_bootstrap: 0\n' \
    "${position%%:*}" "${position##*:}" >"$d/data/grastate.dat"
  db "$1" start
  wait_synced "$1"
}

# The server of a node folder, while it runs.
node_pid() {
  local d=$1 pid
  pid=$(cat "$d/mysqld.pid" 2>/dev/null) || return 1
  tr '\0' ' ' 2>/dev/null <"/proc/$pid/cmdline" | grep -qF -- "--defaults-file=$d/my.cnf" || return 1
  echo "$pid"
}

kill_node() {
  local pid
  pid=$(node_pid "$(node_dir "$1")") || return 0
  kill -KILL "$pid"
  while kill -0 "$pid" 2>/dev/null; do sleep 0.2; done
}

# A node that was ended joins again by a state transfer from the first other node that is synced.
rejoin() {
  local n donor
  n=$(cat "$DIR/nodes")
  node_pid "$(node_dir "$1")" >/dev/null && { echo "node $1 is running" >&2; exit 1; }
  for donor in $(seq 1 "$n"); do
    [ "$donor" != "$1" ] && synced "$donor" && break
  done
  join "$1" "$donor"
}

# A node that is still joining does not hear a shutdown: it is ended.
stop() {
  local d pid
  for d in "$DIR"/node* "$DIR"/*/node*; do
    pid=$(node_pid "$d") || continue
    VARNEL_DB_DIR=$d VARNEL_DB_PORT=$(cat "$d/port") timeout 60 "$HERE/db.sh" stop || true
    kill -0 "$pid" 2>/dev/null && kill -KILL "$pid"
    while kill -0 "$pid" 2>/dev/null; do sleep 0.2; done
  done
}

usage() { sed -n '4,8p' "$0" | sed 's/^# \{0,1\}//' >&2; exit 2; }
[ $# -ge 2 ] || usage
ACTION=$1
DIR=$2
shift 2
case "$ACTION" in
  start) start "${1:-3}" ;;
  kill) kill_node "$1" ;;
  rejoin) rejoin "$1" ;;
  stop) stop ;;
  client) i=$1; shift; db "$i" client "$@" ;;
  *) usage ;;
esac
