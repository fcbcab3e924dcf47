-- The history of changes. Every insert, change and delete of the audited tables leaves one row here, written
-- by a trigger in the statement's own transaction: a change rolled back leaves no history, and no change is
-- kept without it, whichever program made it. The program names its user and workstation in two session
-- variables at every connection (@varnel_usuario, @varnel_estacao); a change without them (another program, the
-- command-line client) is still recorded, with the database account that made it (USER(): the login, not the
-- triggers' definer). The table takes inserts only: no window changes or deletes it, and the program's account
-- needs no more than SELECT on it, since the triggers write with their definer's rights (README, server set-up).
-- Loaded after the schema by the create command and again by the upgrade: safe to run again, and the triggers
-- follow the columns the database really has.

CREATE TABLE IF NOT EXISTS historico (
  CodHistorico BIGINT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  DataHora DATETIME(3) NOT NULL,
  Tabela VARCHAR(64) NOT NULL,
  Chave VARCHAR(64) NOT NULL,
  Operacao CHAR(1) NOT NULL,   -- I: inclusão, A: alteração, E: exclusão
  Usuario VARCHAR(50),         -- the program's login; NULL: another program
  Estacao VARCHAR(255),
  Conta VARCHAR(384) NOT NULL, -- the database account, as user@host
  -- One object per column: {"coluna", "anterior", "novo"}; a password or a binary value only says it changed
  -- ({"coluna", "oculto": true}). An insert lists the values given, a delete the row's last values.
  Alteracoes LONGTEXT NOT NULL CHECK (JSON_VALID(Alteracoes)),
  KEY ix_historico_linha (Tabela, Chave, CodHistorico)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Writes (or replaces) the three triggers of one table from its columns; hidden lists the columns whose values
-- are never written (lower case, comma-separated). A table the database lacks is skipped.
DELIMITER //
CREATE OR REPLACE PROCEDURE varnel_history(tbl VARCHAR(64), keycol VARCHAR(64), hidden VARCHAR(255))
BEGIN
  DECLARE name VARCHAR(64);
  DECLARE ins, upd, del LONGTEXT;
  SET SESSION group_concat_max_len = 16777216;
  SELECT TABLE_NAME INTO name FROM information_schema.TABLES
   WHERE TABLE_SCHEMA = DATABASE() AND LOWER(TABLE_NAME) = LOWER(tbl) AND TABLE_TYPE = 'BASE TABLE';
  IF name IS NOT NULL THEN
    SELECT GROUP_CONCAT(IF(h, CONCAT('IF(NEW.', q, ' IS NULL, NULL, JSON_OBJECT(''coluna'', ', n, ', ''oculto'', TRUE))'),
                              CONCAT('IF(NEW.', q, ' IS NULL, NULL, JSON_OBJECT(''coluna'', ', n, ', ''novo'', NEW.', q, '))'))
                        ORDER BY p SEPARATOR ', '),
           GROUP_CONCAT(IF(h, CONCAT('IF(OLD.', q, ' IS NULL, NULL, JSON_OBJECT(''coluna'', ', n, ', ''oculto'', TRUE))'),
                              CONCAT('IF(OLD.', q, ' IS NULL, NULL, JSON_OBJECT(''coluna'', ', n, ', ''anterior'', OLD.', q, '))'))
                        ORDER BY p SEPARATOR ', '),
           -- Compared byte for byte: a change of case or of trailing blanks is a change.
           GROUP_CONCAT(CONCAT('IF(BINARY OLD.', q, ' <=> BINARY NEW.', q, ', NULL, JSON_OBJECT(''coluna'', ', n,
                               IF(h, ', ''oculto'', TRUE))',
                                  CONCAT(', ''anterior'', OLD.', q, ', ''novo'', NEW.', q, '))')))
                        ORDER BY p SEPARATOR ', ')
      INTO ins, del, upd
      FROM (SELECT ORDINAL_POSITION AS p, QUOTE(COLUMN_NAME) AS n,
                   CONCAT('`', REPLACE(COLUMN_NAME, '`', '``'), '`') AS q,
                   FIND_IN_SET(LOWER(COLUMN_NAME), hidden) > 0
                     OR DATA_TYPE IN ('tinyblob', 'blob', 'mediumblob', 'longblob', 'binary', 'varbinary') AS h
              FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = name) c;
    CALL varnel_history_trigger(name, keycol, 'i', 'INSERT', 'NEW', 'I', ins);
    CALL varnel_history_trigger(name, keycol, 'a', 'UPDATE', 'OLD', 'A', upd);
    CALL varnel_history_trigger(name, keycol, 'e', 'DELETE', 'OLD', 'E', del);
  END IF;
END//

-- One trigger: a row of history when at least one column has something to say (a change that changes nothing
-- leaves none).
CREATE OR REPLACE PROCEDURE varnel_history_trigger(name VARCHAR(64), keycol VARCHAR(64), suffix CHAR(1),
                                                   event VARCHAR(6), keyrow CHAR(3), operation CHAR(1), columns_ LONGTEXT)
BEGIN
  EXECUTE IMMEDIATE CONCAT(
    'CREATE OR REPLACE TRIGGER `historico_', name, '_', suffix, '` AFTER ', event, ' ON `', name, '` FOR EACH ROW ',
    'BEGIN DECLARE a LONGTEXT DEFAULT CONCAT_WS('','', ', columns_, '); IF a <> '''' THEN ',
    'INSERT INTO historico (DataHora, Tabela, Chave, Operacao, Usuario, Estacao, Conta, Alteracoes) ',
    'VALUES (NOW(3), ', QUOTE(name), ', ', keyrow, '.`', REPLACE(keycol, '`', '``'), '`, ', QUOTE(operation),
    ', @varnel_usuario, @varnel_estacao, USER(), CONCAT(''['', a, '']'')); END IF; END');
END//
DELIMITER ;

CALL varnel_history('cadcliente', 'codcli', '');
CALL varnel_history('cadfornec', 'codfornec', '');
CALL varnel_history('cadchamados', 'CodChamado', '');
CALL varnel_history('contaspagar', 'coddebito', '');
CALL varnel_history('contasreceber', 'codrec', '');
CALL varnel_history('cadusuario', 'codusur', 'senha');
CALL varnel_history('cadcontagerencial', 'codconta', '');
DROP PROCEDURE varnel_history;
DROP PROCEDURE varnel_history_trigger;
