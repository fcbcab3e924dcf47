#!/usr/bin/env bash
# Sets up, builds, starts the private database (schema and demo data on its first start) and opens Varnel.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
"$ROOT/scripts/setup.sh" varnel
"$ROOT/scripts/db.sh" start

CONFIG=${VARNEL_CONFIG:-$HOME/.config/Varnel/varnel.ini}
export VARNEL_CONFIG=$CONFIG
if [ ! -f "$CONFIG" ]; then
  # First start: an account of its own for the program, with a password made here and kept in the
  # settings file, readable by its owner only. The file is written last, once the database is ready.
  PASSWORD=$(head -c 18 /dev/urandom | base64 | tr -d '/+=')
  # A database already on the local server is kept as it is; only an empty server gets the demo.
  if ! "$ROOT/scripts/db.sh" client -e "select 1 from varnel.cadusuario limit 1" >/dev/null 2>&1; then
    "$ROOT/scripts/load-database.sh" varnel 4729 --demo
  fi
  # On standard input, not the command line, where other users' process lists would show the password.
  "$ROOT/scripts/db.sh" client <<SQL
CREATE OR REPLACE USER 'varnel'@'localhost' IDENTIFIED BY '$PASSWORD';
GRANT ALL PRIVILEGES ON varnel.* TO 'varnel'@'localhost';
SQL
  mkdir -p "$(dirname "$CONFIG")"
  (umask 077; cat >"$CONFIG" <<INI
[database]
host=localhost
socket=$("$ROOT/scripts/db.sh" socket)
name=varnel
user=varnel
password=$PASSWORD

[login]
password_key=4729

[update]
host=
INI
  )
fi

# A local database made by an earlier version gets the columns and indexes the program has since grown.
if "$ROOT/scripts/db.sh" client -e "select 1 from varnel.cadusuario limit 1" >/dev/null 2>&1; then
  "$ROOT/scripts/upgrade-database.sh" --defaults-file=/dev/null --socket="$("$ROOT/scripts/db.sh" socket)" -uroot \
    --default-character-set=utf8mb4 varnel >/dev/null
fi

exec "$ROOT/build/app/varnel" --config "$CONFIG"
