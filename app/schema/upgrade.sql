-- Brings a database made by an earlier schema up to this one where a column has grown, a table of the
-- program's own is new or a table lacks what a cluster needs (InnoDB, a primary key). Safe to run again: a
-- column already as wide (or a table the database lacks) is left alone, a table already there is kept.
-- Nullability, default and collation of the column are kept.

-- The wide client table is rebuilt (to InnoDB, or to widen it) only with the strict row-size check relaxed,
-- as the schema creates it; for this session alone.
SET SESSION innodb_strict_mode = OFF;

-- Widens a column to the given width when it is narrower, keeping its nullability, default and collation.
DELIMITER //
CREATE OR REPLACE PROCEDURE varnel_widen(tbl VARCHAR(64), col VARCHAR(64), width INT)
BEGIN
  SET @sql = (SELECT CONCAT('ALTER TABLE `', TABLE_NAME, '` MODIFY `', COLUMN_NAME, '` VARCHAR(', width, ') COLLATE ',
                            COLLATION_NAME, IF(IS_NULLABLE = 'NO', ' NOT NULL', ' NULL'),
                            IF(COLUMN_DEFAULT IS NULL, '', CONCAT(' DEFAULT ', COLUMN_DEFAULT)))
              FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = DATABASE() AND LOWER(TABLE_NAME) = tbl
                AND LOWER(COLUMN_NAME) = col AND DATA_TYPE = 'varchar' AND CHARACTER_MAXIMUM_LENGTH < width);
  IF @sql IS NOT NULL THEN
    PREPARE widen FROM @sql;
    EXECUTE widen;
    DEALLOCATE PREPARE widen;
  END IF;
END//
DELIMITER ;

-- The municipality lookups write whole city names: the longest have 32 characters.
CALL varnel_widen('cadcliente', 'cidade', 40);
CALL varnel_widen('cadfornec', 'cidade', 40);
-- The longest prospect stage, "NAO ATENDE O TELEFONE", has 21 characters.
CALL varnel_widen('cadcontatos', 'status', 30);
DROP PROCEDURE varnel_widen;

-- The guard rows of the saves that must not race another workstation.
CREATE TABLE IF NOT EXISTS guardas (
  nome VARCHAR(40) NOT NULL PRIMARY KEY,
  vezes BIGINT NOT NULL DEFAULT 0
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- The place of each address already found on the map, per client (0: the software house itself), so that the
-- route view asks the geocoder only for an address it has not seen; the address is compared byte for byte.
CREATE TABLE IF NOT EXISTS geocodigos (
  codcli INT NOT NULL,
  endereco VARCHAR(255) COLLATE utf8mb4_bin NOT NULL,
  latitude DOUBLE NOT NULL,
  longitude DOUBLE NOT NULL,
  PRIMARY KEY (codcli, endereco)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- A cluster replicates InnoDB tables alone, and each row by its primary key: every table becomes InnoDB, and a
-- table without a key gets an invisible one (statements without a column list still see only the old
-- columns). A table with an auto-increment column but no primary key is left to its owner. Each change is
-- first asked for without a lock (the table stays writable while it is rebuilt); where the server cannot do
-- that (a MyISAM table is copied), writes wait for the copy while reads go on.
DELIMITER //
CREATE OR REPLACE PROCEDURE varnel_alter(tbl VARCHAR(64), change_ TEXT)
BEGIN
  DECLARE CONTINUE HANDLER FOR 1845, 1846
    EXECUTE IMMEDIATE CONCAT('ALTER TABLE `', REPLACE(tbl, '`', '``'), '` ', change_);
  EXECUTE IMMEDIATE CONCAT('ALTER TABLE `', REPLACE(tbl, '`', '``'), '` ', change_, ', LOCK=NONE');
END//

BEGIN NOT ATOMIC
  FOR t IN (SELECT TABLE_NAME AS name FROM information_schema.TABLES
             WHERE TABLE_SCHEMA = DATABASE() AND TABLE_TYPE = 'BASE TABLE' AND ENGINE <> 'InnoDB')
  DO
    CALL varnel_alter(t.name, 'ENGINE=InnoDB');
  END FOR;
  FOR t IN (SELECT TABLE_NAME AS name FROM information_schema.TABLES tb
             WHERE tb.TABLE_SCHEMA = DATABASE() AND tb.TABLE_TYPE = 'BASE TABLE'
               AND NOT EXISTS (SELECT 1 FROM information_schema.TABLE_CONSTRAINTS c
                                WHERE c.TABLE_SCHEMA = tb.TABLE_SCHEMA AND c.TABLE_NAME = tb.TABLE_NAME
                                  AND c.CONSTRAINT_TYPE = 'PRIMARY KEY')
               AND NOT EXISTS (SELECT 1 FROM information_schema.COLUMNS k
                                WHERE k.TABLE_SCHEMA = tb.TABLE_SCHEMA AND k.TABLE_NAME = tb.TABLE_NAME
                                  AND (k.EXTRA LIKE '%auto_increment%' OR k.COLUMN_NAME = 'CodLinha')))
  DO
    CALL varnel_alter(t.name, 'ADD COLUMN CodLinha BIGINT NOT NULL AUTO_INCREMENT INVISIBLE PRIMARY KEY FIRST');
  END FOR;
  -- Each installment carries its series' identifier and its place in it, unique together (see the schema).
  FOR t IN (SELECT TABLE_NAME AS name, IF(LOWER(TABLE_NAME) = 'contaspagar', 'ux_pagar_serie', 'ux_receber_serie') AS ux
              FROM information_schema.TABLES
             WHERE TABLE_SCHEMA = DATABASE() AND LOWER(TABLE_NAME) IN ('contaspagar', 'contasreceber'))
  DO
    CALL varnel_alter(t.name, CONCAT('ADD COLUMN IF NOT EXISTS IdSerie CHAR(36) INVISIBLE, ',
                                     'ADD COLUMN IF NOT EXISTS LinhaSerie SMALLINT UNSIGNED INVISIBLE, ',
                                     'ADD UNIQUE KEY IF NOT EXISTS ', t.ux, ' (IdSerie, LinhaSerie)'));
  END FOR;
END //
DELIMITER ;
DROP PROCEDURE varnel_alter;

-- ---------------------------------------------------------------- settlements

-- Each settlement of an installment, by hand or from a bank statement, and its reopening by the master user
-- with the reason: the installment keeps its date and amount paid, this keeps who settled it, how and why.
CREATE TABLE IF NOT EXISTS baixas (
  codbaixa BIGINT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  tipo CHAR(1) NOT NULL,                    -- P: contaspagar.coddebito, R: contasreceber.codrec
  codtitulo BIGINT NOT NULL,
  dtbaixa DATE NOT NULL,
  valor DECIMAL(15,2) NOT NULL,
  codmoeda INT,
  conta VARCHAR(60) COLLATE utf8mb4_bin,    -- the statement line that paid it, if any
  fitid VARCHAR(255) COLLATE utf8mb4_bin,
  codusuario INT,
  usuario VARCHAR(20),
  momento DATETIME NOT NULL DEFAULT CURRENT_TIMESTAMP,
  reaberta DATETIME,
  codusureabertura INT,
  motivoreabertura VARCHAR(200),
  KEY ix_baixas_titulo (tipo, codtitulo)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- The bank statement lines already imported, one per account and bank identifier, written in the transaction
-- that settles what the line paid: a line never settles twice, also when two workstations import it at once.
CREATE TABLE IF NOT EXISTS extratoimportado (
  conta VARCHAR(60) COLLATE utf8mb4_bin NOT NULL,
  fitid VARCHAR(255) COLLATE utf8mb4_bin NOT NULL,
  dtlancamento DATE NOT NULL,
  valor DECIMAL(15,2) NOT NULL,
  memo VARCHAR(255),
  codusuario INT,
  importado DATETIME NOT NULL DEFAULT CURRENT_TIMESTAMP,
  PRIMARY KEY (conta, fitid)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
