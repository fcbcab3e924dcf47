#!/usr/bin/env bash
# The administrator's database command against the test server: a database created with the demo data, a
# second creation refused with the data kept, a database created with its master user and the program's
# account from secrets on standard input (never printed), the same from secrets typed at a terminal with
# blanks around them (kept), and the upgrade of an existing database (the ticket search added to one made
# before it).
set -euo pipefail
COMMAND=$VARNEL_SOURCE_DIR/scripts/varnel-database.sh
SOCK=$VARNEL_DB_DIR/mysqld.sock
ADMIN=(--defaults-file=/dev/null --socket="$SOCK" -uroot)
DEMO_DB=varnel_cmd_demo
PLAIN_DB=varnel_cmd_plain
TYPED_DB=varnel_cmd_typed
ACCOUNT=varnel_cmd_conta
KEY='k3y-de-teste'
ACCOUNT_PASSWORD="S3nh@'da\\conta"
MASTER_PASSWORD="Adm1n'Senha"
WORK=$(mktemp -d)
sql() { mariadb "${ADMIN[@]}" --batch -N -e "$1"; }
dropAll() {
  sql "DROP DATABASE IF EXISTS $DEMO_DB; DROP DATABASE IF EXISTS $PLAIN_DB; DROP DATABASE IF EXISTS $TYPED_DB;
       DROP USER IF EXISTS '$ACCOUNT'@'localhost'; DROP USER IF EXISTS '${ACCOUNT}_t'@'localhost';"
}
trap 'dropAll || true; rm -rf "$WORK"' EXIT
dropAll
failures=0
check() { if ! eval "$2"; then echo "FAIL: $1"; failures=$((failures + 1)); else echo "PASS: $1"; fi; }
MUNICIPALITIES=$(($(wc -l <"$VARNEL_SOURCE_DIR/app/schema/municipios.tsv") - 1))

printf '%s\n' "$KEY" | "$COMMAND" create --demo "${ADMIN[@]}" "$DEMO_DB" >"$WORK/demo.log" 2>&1 || cat "$WORK/demo.log"
check "the demo database has the demo users" "[ \"\$(sql 'select count(*) from $DEMO_DB.cadusuario')\" -eq 4 ]"
check "the demo passwords are encrypted with the given key" \
  "[ \"\$(sql \"select count(*) from $DEMO_DB.cadusuario where login = 'ADMIN' and senha = aes_encrypt('admin', '$KEY')\")\" -eq 1 ]"
check "every municipality is loaded, apostrophes included" \
  "[ \"\$(sql 'select count(*) from $DEMO_DB.u_nfe_municipios')\" -eq $MUNICIPALITIES ] &&
   [ \"\$(sql \"select count(*) from $DEMO_DB.u_nfe_municipios where nome = 'Alta Floresta D''Oeste'\")\" -eq 1 ]"

sql "insert into $DEMO_DB.cadramosativ (Ramo) values ('MARCA DO TESTE')"
check "a second creation is refused" \
  "! printf '%s\n' '$KEY' | '$COMMAND' create --demo ${ADMIN[*]} $DEMO_DB >'$WORK/again.log' 2>&1"
check "the refusal points to the upgrade" "grep -q 'varnel-database upgrade' '$WORK/again.log'"
check "the existing database is kept as it was" \
  "[ \"\$(sql \"select count(*) from $DEMO_DB.cadramosativ where Ramo = 'MARCA DO TESTE'\")\" -eq 1 ]"

printf '%s\n' "$KEY" "$ACCOUNT_PASSWORD" "$MASTER_PASSWORD" |
  "$COMMAND" create --account="$ACCOUNT" --account-host=localhost "${ADMIN[@]}" "$PLAIN_DB" >"$WORK/plain.log" 2>&1 ||
  cat "$WORK/plain.log"
check "the master user is the only user, with its password as the login compares it" \
  "[ \"\$(sql \"select count(*) from $PLAIN_DB.cadusuario where codusur = 1 and login = 'ADMIN' and status = 'S' and
      senha = aes_encrypt('adm1n''senha', '$KEY')\")\" -eq 1 ] && [ \"\$(sql 'select count(*) from $PLAIN_DB.cadusuario')\" -eq 1 ]"
check "no demo rows without --demo" "[ \"\$(sql 'select count(*) from $PLAIN_DB.cadcliente')\" -eq 0 ]"
check "the program's account logs in with its password and reaches the database" \
  "[ \"\$(MYSQL_PWD=\"\$ACCOUNT_PASSWORD\" mariadb --defaults-file=/dev/null --socket='$SOCK' -u '$ACCOUNT' --batch -N \
      -e 'select count(*) from $PLAIN_DB.cadusuario')\" -eq 1 ]"
check "no secret is printed" \
  "! grep -qF -e \"\$KEY\" -e \"\$ACCOUNT_PASSWORD\" -e \"\$MASTER_PASSWORD\" '$WORK/plain.log' '$WORK/demo.log' '$WORK/again.log'"

# Secrets typed at a terminal, each answering its prompt: blanks around them belong to them.
typed() {
  python3 - "$@" <<'PY'
import os, pty, sys
args = sys.argv[1:]
cut = args.index("--")
secrets, command = args[:cut], args[cut + 1:]
pid, fd = pty.fork()
if pid == 0:
    os.execvp(command[0], command)
seen = b""
for secret in secrets:
    while not seen.rstrip().endswith(b":"):
        chunk = os.read(fd, 4096)
        if not chunk:
            sys.exit("the command ended before asking for every secret")
        seen += chunk
    os.write(fd, secret.encode() + b"\n")
    seen = b""
try:
    while os.read(fd, 4096):
        pass
except OSError:
    pass
sys.exit(os.waitstatus_to_exitcode(os.waitpid(pid, 0)[1]))
PY
}
TYPED_KEY=' chave com brancos '
TYPED_PASSWORD='  senha da conta  '
typed "$TYPED_KEY" "$TYPED_PASSWORD" ' Adm1n ' -- "$COMMAND" create --account="${ACCOUNT}_t" --account-host=localhost \
  "${ADMIN[@]}" "$TYPED_DB" >"$WORK/typed.log" 2>&1 || cat "$WORK/typed.log"
check "a key typed with blanks around it is kept whole" \
  "[ \"\$(sql \"select count(*) from $TYPED_DB.cadusuario where codusur = 1 and senha = aes_encrypt(' adm1n ', '$TYPED_KEY')\")\" -eq 1 ]"
check "an account password typed with blanks around it logs in" \
  "[ \"\$(MYSQL_PWD=\"\$TYPED_PASSWORD\" mariadb --defaults-file=/dev/null --socket='$SOCK' -u '${ACCOUNT}_t' --batch -N \
      -e 'select count(*) from $TYPED_DB.cadusuario')\" -eq 1 ]"

check "the demo tickets are searched by their words" \
  "[ \"\$(sql \"select count(*) from $DEMO_DB.buscachamados where match(texto) against('+impress*' in boolean mode)\")\" -ge 1 ]"

sql "alter table $PLAIN_DB.cadcliente drop index ix_cliente_tel1"
# A database made before the ticket search, with a ticket of its own.
sql "use $PLAIN_DB; drop trigger tr_buscachamados_ai; drop trigger tr_buscachamados_au; drop trigger tr_buscachamados_ad;
     drop trigger tr_buscachamadositens_ai; drop trigger tr_buscachamadositens_au; drop trigger tr_buscachamadositens_ad;
     drop procedure varnel_buscachamado; drop table buscachamados, palavrasvazias;
     insert into CadChamados (CodChamado, Assunto) values (71, 'IMPRESSORA TRAVADA')"
check "the upgrade of an existing database runs" \
  "'$COMMAND' upgrade ${ADMIN[*]} $PLAIN_DB >'$WORK/upgrade.log' 2>&1 || { cat '$WORK/upgrade.log'; false; }"
check "the upgrade adds the missing index back" \
  "[ \"\$(sql \"select count(*) from information_schema.statistics where table_schema = '$PLAIN_DB' and index_name = 'ix_cliente_tel1'\")\" -ge 1 ]"

check "the upgrade makes the tickets already there searchable" \
  "[ \"\$(sql \"select count(*) from $PLAIN_DB.buscachamados where match(texto) against('+travad*' in boolean mode)\")\" -eq 1 ]"
sql "insert into $PLAIN_DB.ChamadosItens (CodChamado, Dizeres) values (71, 'Trocado o rolo')"
check "after the upgrade a new note is searched with its ticket" \
  "[ \"\$(sql \"select CodChamado from $PLAIN_DB.buscachamados where match(texto) against('+rolo* +impress*' in boolean mode)\")\" -eq 71 ]"

# The rebuild keeps the program's stop words: PARA (not in the server's English list) stays left out.
sql "insert into $PLAIN_DB.CadChamados (CodChamado, Assunto) values (72, 'TROCA PARA OUTRA IMPRESSORA')"
check "the index is rebuilt" \
  "'$VARNEL_SOURCE_DIR/scripts/optimize-ticketsearch.sh' ${ADMIN[*]} $PLAIN_DB >'$WORK/optimize.log' 2>&1 || { cat '$WORK/optimize.log'; false; }"
check "the rebuilt index keeps the program's stop words" \
  "[ \"\$(sql \"select count(*) from $PLAIN_DB.buscachamados where match(texto) against('+para' in boolean mode)\")\" -eq 0 ]"
check "the rebuilt index finds the tickets" \
  "[ \"\$(sql \"select count(*) from $PLAIN_DB.buscachamados where match(texto) against('+impress* +outra*' in boolean mode)\")\" -eq 1 ]"

[ "$failures" -eq 0 ]
