-- Brings a database made by an earlier schema up to this one where a column has grown, a table of the
-- program's own is new or a table lacks what a cluster needs (InnoDB, a primary key). Safe to run again: a
-- column already as wide (or a table the database lacks) is left alone, a table already there is kept.
-- Nullability, default and collation of the column are kept.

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
-- columns). A table with an auto-increment column but no primary key is left to its owner.
DELIMITER //
BEGIN NOT ATOMIC
  FOR t IN (SELECT TABLE_NAME AS name FROM information_schema.TABLES
             WHERE TABLE_SCHEMA = DATABASE() AND TABLE_TYPE = 'BASE TABLE' AND ENGINE <> 'InnoDB')
  DO
    EXECUTE IMMEDIATE CONCAT('ALTER TABLE `', REPLACE(t.name, '`', '``'), '` ENGINE=InnoDB');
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
    EXECUTE IMMEDIATE CONCAT('ALTER TABLE `', REPLACE(t.name, '`', '``'),
                             '` ADD COLUMN CodLinha BIGINT NOT NULL AUTO_INCREMENT INVISIBLE PRIMARY KEY FIRST');
  END FOR;
END //
DELIMITER ;
