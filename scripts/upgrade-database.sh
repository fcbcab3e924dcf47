#!/usr/bin/env bash
# Brings an existing database up to the program's schema: widens the columns that have grown and creates
# the program's own new tables (app/schema/upgrade.sql), the ticket search's table, triggers and full-text
# index (app/schema/ticketsearch.sql), the product query's index of triples (producttrigrams.sql), writes the
# history triggers (history.sql) and adds the missing indexes (add-indexes.sh). Safe to run again. Every
# argument goes to the mariadb command-line client:
#   upgrade-database.sh [client options] DATABASE      e.g. upgrade-database.sh --host=db.example -u admin -p varnel
set -euo pipefail
HERE=$(cd "$(dirname "$0")" && pwd)
# The schema beside the scripts: app/schema in the source tree, or where the installed command says.
SCHEMA=${VARNEL_SCHEMA_DIR:-$HERE/../app/schema}
[ $# -gt 0 ] || { sed -n '2,6p' "$0" | sed 's/^# \{0,1\}//' >&2; exit 2; }
mariadb "$@" --batch <"$SCHEMA/upgrade.sql"
mariadb "$@" --batch <"$SCHEMA/ticketsearch.sql"
# The product query's index of triples, filled from the catalogue the first time.
mariadb "$@" --batch <"$SCHEMA/producttrigrams.sql"
# The history of changes: its table, and triggers that follow the columns the database has now.
mariadb "$@" --batch <"$SCHEMA/history.sql"
"$HERE/add-indexes.sh" "$@"
