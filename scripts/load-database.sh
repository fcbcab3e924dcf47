#!/usr/bin/env bash
# Creates a Varnel database on the private server: schema, municipality list and, with --demo, the demo data.
#   load-database.sh NAME PASSWORD_KEY [--demo]
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
DB=$1
KEY=$2
DEMO=${3:-}
SCHEMA=$ROOT/app/schema
db() { "$ROOT/scripts/db.sh" client "$@"; }

[[ "$DB" =~ ^[A-Za-z0-9_]+$ ]] || { echo "invalid database name: $DB" >&2; exit 2; }
[[ "$KEY" =~ ^[0-9]+$ ]] || { echo "the password key is a number" >&2; exit 2; }

db -e "DROP DATABASE IF EXISTS \`$DB\`; CREATE DATABASE \`$DB\` CHARACTER SET utf8mb4 COLLATE utf8mb4_general_ci;"
db "$DB" <"$SCHEMA/schema.sql"
db "$DB" <"$SCHEMA/ticketsearch.sql"
db "$DB" <"$SCHEMA/producttrigrams.sql"
# The history of changes: its table and the triggers that write it.
db "$DB" <"$SCHEMA/history.sql"
db --local-infile=1 "$DB" -e "LOAD DATA LOCAL INFILE '$SCHEMA/municipios.tsv' INTO TABLE u_nfe_municipios
  CHARACTER SET utf8mb4 FIELDS TERMINATED BY '\t' LINES TERMINATED BY '\n' IGNORE 1 LINES
  (id, iduf, nome, uf, codpais, pais, @cep) SET CEPMU = NULLIF(@cep, '')"
if [ "$DEMO" = "--demo" ]; then
  { echo "SET @pwkey = '$KEY';"; cat "$SCHEMA/demo.sql"; } | db "$DB"
fi
