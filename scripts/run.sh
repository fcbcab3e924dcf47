#!/usr/bin/env bash
# Sets up, builds, starts the private database (schema and demo data on its first start) and opens Varnel.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
"$ROOT/scripts/setup.sh"
"$ROOT/scripts/db.sh" start

CONFIG=${VARNEL_CONFIG:-$HOME/.config/Varnel/varnel.ini}
export VARNEL_CONFIG=$CONFIG
if [ ! -f "$CONFIG" ]; then
  # First start: an account of its own for the program, with a password made here and kept in the
  # settings file, readable by its owner only.
  mkdir -p "$(dirname "$CONFIG")"
  PASSWORD=$(head -c 18 /dev/urandom | base64 | tr -d '/+=')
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
  "$ROOT/scripts/load-database.sh" varnel 4729 --demo
  "$ROOT/scripts/db.sh" client -e "CREATE OR REPLACE USER 'varnel'@'localhost' IDENTIFIED BY '$PASSWORD';
    GRANT ALL PRIVILEGES ON varnel.* TO 'varnel'@'localhost';"
fi

exec "$ROOT/build/app/varnel" --config "$CONFIG"
