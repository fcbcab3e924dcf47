#!/usr/bin/env bash
# Rebuilds the ticket search's full-text index compact. Every change to a ticket or a note rewrites that
# ticket's searched text, and the index keeps the old text's entries as deleted until it is rebuilt: a search
# reads them all, so it slows down as they pile up (after a bulk load, or over months). Run it in a quiet hour,
# now and then; the table is rebuilt with writes to it waiting (200,000 tickets: well under a minute). The
# index is rebuilt with the program's stop word list (a plain OPTIMIZE TABLE would give it the server's).
# Every argument goes to the mariadb command-line client:
#   optimize-ticketsearch.sh [client options] DATABASE      e.g. optimize-ticketsearch.sh -u admin -p varnel
set -euo pipefail
[ $# -gt 0 ] || { sed -n '2,8p' "$0" | sed 's/^# \{0,1\}//' >&2; exit 2; }
mariadb "$@" --batch <<'SQL'
SET SESSION innodb_ft_user_stopword_table = CONCAT(DATABASE(), '/palavrasvazias');
OPTIMIZE TABLE buscachamados;
SQL
