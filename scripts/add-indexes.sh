#!/usr/bin/env bash
# Adds the program's indexes (the ix_ keys of app/schema/schema.sql and history.sql) to an existing database
# that lacks them. Only what is missing is added: an index present under the same name, or over the same
# columns under any name, is left alone; nothing is dropped; a table or column the database lacks is skipped.
# Safe to run again. Every argument goes to the mariadb command-line client, so the usual options reach it:
#   add-indexes.sh [client options] DATABASE      e.g. add-indexes.sh --host=db.example -u admin -p varnel
set -euo pipefail
HERE=$(cd "$(dirname "$0")" && pwd)
# The schema beside the scripts: app/schema in the source tree, or where the installed command says.
SCHEMA=${VARNEL_SCHEMA_DIR:-$HERE/../app/schema}
[ $# -gt 0 ] || { sed -n '2,7p' "$0" | sed 's/^# \{0,1\}//' >&2; exit 2; }

# One block of statements per index, read from the schema: the table's stored name, the columns it has, the
# indexes it already has, then the addition or a harmless DO.
statements() {
  awk '
    match($0, /CREATE TABLE IF NOT EXISTS [A-Za-z0-9_]+/) {
      table = substr($0, RSTART + 27, RLENGTH - 27)
    }
    match($0, /^[ \t]*KEY ix_[A-Za-z0-9_]+ \([^)]*\)/) {
      split(substr($0, RSTART, RLENGTH), parts, /[ \t]*KEY |[ \t]+\(|\)/)
      name = parts[2]; columns = parts[3]
      gsub(/[ \t]/, "", columns)
      wanted = tolower(columns); n = split(wanted, list, ",")
      quotedList = "'\''" list[1] "'\''"
      for (i = 2; i <= n; ++i) quotedList = quotedList ",'\''" list[i] "'\''"
      lowTable = tolower(table)
      printf "SET @tbl = (SELECT MIN(TABLE_NAME) FROM information_schema.TABLES WHERE TABLE_SCHEMA = DATABASE()"
      printf " AND TABLE_TYPE = '\''BASE TABLE'\'' AND LOWER(TABLE_NAME) = '\''%s'\'');\n", lowTable
      printf "SET @cols = (SELECT COUNT(*) FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = DATABASE()"
      printf " AND TABLE_NAME = @tbl AND LOWER(COLUMN_NAME) IN (%s));\n", quotedList
      printf "SET @idx = (SELECT COUNT(*) FROM (SELECT INDEX_NAME, GROUP_CONCAT(LOWER(COLUMN_NAME) ORDER BY SEQ_IN_INDEX)"
      printf " AS cols FROM information_schema.STATISTICS WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = @tbl"
      printf " GROUP BY INDEX_NAME) i WHERE LOWER(i.INDEX_NAME) = '\''%s'\'' OR i.cols = '\''%s'\'');\n", name, wanted
      printf "SET @sql = IF(@tbl IS NULL OR @cols < %d OR @idx > 0, '\''DO 0'\'',", n
      printf " CONCAT('\''ALTER TABLE `'\'', @tbl, '\''` ADD INDEX %s (%s)'\''));\n", name, columns
      printf "PREPARE addIndex FROM @sql; EXECUTE addIndex; DEALLOCATE PREPARE addIndex;\n"
      printf "SELECT CONCAT('\''%s.%s: '\'', CASE WHEN @tbl IS NULL OR @cols < %d THEN '\''skipped, the table or a column is missing'\''", table, name, n
      printf " WHEN @idx > 0 THEN '\''present'\'' ELSE '\''added'\'' END);\n"
    }
  ' "$SCHEMA/schema.sql" "$SCHEMA/history.sql"
}

statements | mariadb "$@" --batch --skip-column-names
