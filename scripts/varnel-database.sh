#!/usr/bin/env bash
# Sets up Varnel's database on a MariaDB server, for whoever runs the server.
#
#   varnel-database create [--demo] [--account=NAME] [--account-host=HOST] [client options] DATABASE
#       creates the database, loads the schema and the municipality list, then either the demo data
#       (--demo) or the master user ADMIN; with --account, the program's account on the server too.
#   varnel-database upgrade [client options] DATABASE
#       brings an existing database up to this version: widens what has grown, adds the missing indexes.
#
# Client options go to the mariadb command-line client (--host=, --port=, -u USER, -p, --ssl-ca= ...).
# The secrets are asked for, never taken on the command line: the key of the users' passwords (the
# workstations' [login] password_key), the account's password and the master user's. They are read from
# the terminal without echo, or one a line from standard input, reach the server on the client's standard
# input and are never printed.
set -euo pipefail
HERE=$(cd "$(dirname "$(readlink -f "$0")")" && pwd)
# Installed beside share/varnel; in the source tree beside app/schema.
if [ -d "$HERE/../share/varnel/schema" ]; then
  export VARNEL_SCHEMA_DIR=$HERE/../share/varnel/schema
  SCRIPTS=$HERE/../share/varnel/scripts
else
  export VARNEL_SCHEMA_DIR=$HERE/../app/schema
  SCRIPTS=$HERE
fi

usage() { sed -n '2,16p' "$0" | sed 's/^# \{0,1\}//' >&2; exit 2; }
fail() { echo "varnel-database: $*" >&2; exit 1; }

[ $# -ge 2 ] || usage
ACTION=$1; shift
DEMO=no; ACCOUNT=; ACCOUNT_HOST=%
client=()
while [ $# -gt 1 ]; do
  case $1 in
    --demo) DEMO=yes ;;
    --account=*) ACCOUNT=${1#*=} ;;
    --account-host=*) ACCOUNT_HOST=${1#*=} ;;
    *) client+=("$1") ;;
  esac
  shift
done
DB=$1
[[ "$DB" =~ ^[A-Za-z0-9_]+$ ]] || fail "nome de banco de dados inválido: $DB"

case $ACTION in
  upgrade)
    "$SCRIPTS/upgrade-database.sh" "${client[@]}" "$DB"
    exit 0 ;;
  create) ;;
  *) usage ;;
esac
[ -z "$ACCOUNT" ] || [[ "$ACCOUNT" =~ ^[A-Za-z0-9_.-]+$ ]] || fail "nome de conta inválido: $ACCOUNT"
[[ "$ACCOUNT_HOST" =~ ^[A-Za-z0-9_.%:-]+$ ]] || fail "máquina da conta inválida: $ACCOUNT_HOST"

# A secret, from the terminal without echo or from the next line of standard input.
secret() {
  local value
  if [ -t 0 ]; then
    IFS= read -rsp "$1: " value </dev/tty; echo >&2
  else
    IFS= read -r value || true
  fi
  [ -n "$value" ] || fail "$1: não informada"
  printf '%s' "$value"
}
# A text as an SQL literal.
quoted() { local s=${1//\\/\\\\}; s=${s//\'/\'\'}; printf "'%s'" "$s"; }

KEY=$(secret "Chave das senhas dos usuários")
[ -z "$ACCOUNT" ] || ACCOUNT_PASSWORD=$(secret "Senha da conta $ACCOUNT")
[ "$DEMO" = yes ] || MASTER_PASSWORD=$(secret "Senha do usuário ADMIN")

# The municipality list as inserts, so that the server need not allow LOAD DATA LOCAL.
municipalities() {
  awk -F'\t' 'NR > 1 {
      for (i = 1; i <= 7; ++i) { gsub(/\\/, "\\\\", $i); gsub(/\047/, "\047\047", $i) }
      row = sprintf("(%s, %s, \047%s\047, \047%s\047, %s, \047%s\047, %s)", $1, $2, $3, $4, $5, $6,
                    $7 == "" ? "NULL" : "\047" $7 "\047")
      printf "%s%s", (n % 500 == 0 ? (n ? ";\n" : "") "INSERT INTO u_nfe_municipios (id, iduf, nome, uf, codpais, pais, CEPMU) VALUES\n" : ",\n"), row
      ++n
    }
    END { if (n) print ";" }' "$VARNEL_SCHEMA_DIR/municipios.tsv"
}

# One session: the first statement fails on a database that is already there, and the client stops at the
# first failure, so an existing database is never touched.
{
  echo "CREATE DATABASE \`$DB\` CHARACTER SET utf8mb4 COLLATE utf8mb4_general_ci;"
  echo "USE \`$DB\`;"
  cat "$VARNEL_SCHEMA_DIR/schema.sql"
  cat "$VARNEL_SCHEMA_DIR/ticketsearch.sql"
  cat "$VARNEL_SCHEMA_DIR/producttrigrams.sql"
  cat "$VARNEL_SCHEMA_DIR/history.sql"
  municipalities
  echo "SET @pwkey = $(quoted "$KEY");"
  if [ "$DEMO" = yes ]; then
    cat "$VARNEL_SCHEMA_DIR/demo.sql"
  else
    # The login compares the password in lower case, as its box lowers what is typed.
    echo "INSERT INTO cadusuario (codusur, login, senha, perfil, status) VALUES"
    echo "  (1, 'ADMIN', AES_ENCRYPT(LOWER($(quoted "$MASTER_PASSWORD")), @pwkey), '1', 'S');"
  fi
  if [ -n "$ACCOUNT" ]; then
    echo "CREATE USER IF NOT EXISTS '$ACCOUNT'@'$ACCOUNT_HOST';"
    echo "ALTER USER '$ACCOUNT'@'$ACCOUNT_HOST' IDENTIFIED BY $(quoted "$ACCOUNT_PASSWORD");"
    echo "GRANT ALL PRIVILEGES ON \`$DB\`.* TO '$ACCOUNT'@'$ACCOUNT_HOST';"
  fi
} | mariadb "${client[@]}" --batch --default-character-set=utf8mb4 ||
  fail "o banco de dados $DB não foi criado (se ele já existe, use: varnel-database upgrade ... $DB)"
echo "Banco de dados $DB criado."
