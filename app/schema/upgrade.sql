-- Brings a database made by an earlier schema up to this one where a column has grown or a table of the
-- program's own is new. Safe to run again: a column already as wide (or a table the database lacks) is left
-- alone, a table already there is kept. Nullability, default and
-- collation of the column are kept.

-- The municipality lookups write whole city names: the longest have 32 characters.
SET @sql = (SELECT CONCAT('ALTER TABLE `', TABLE_NAME, '` MODIFY `', COLUMN_NAME, '` VARCHAR(40) COLLATE ',
                          COLLATION_NAME, IF(IS_NULLABLE = 'NO', ' NOT NULL', ' NULL'),
                          IF(COLUMN_DEFAULT IS NULL, '', CONCAT(' DEFAULT ', COLUMN_DEFAULT)))
            FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = DATABASE() AND LOWER(TABLE_NAME) = 'cadcliente'
              AND LOWER(COLUMN_NAME) = 'cidade' AND DATA_TYPE = 'varchar' AND CHARACTER_MAXIMUM_LENGTH < 40);
SET @sql = IFNULL(@sql, 'DO 0');
PREPARE widen FROM @sql; EXECUTE widen; DEALLOCATE PREPARE widen;

SET @sql = (SELECT CONCAT('ALTER TABLE `', TABLE_NAME, '` MODIFY `', COLUMN_NAME, '` VARCHAR(40) COLLATE ',
                          COLLATION_NAME, IF(IS_NULLABLE = 'NO', ' NOT NULL', ' NULL'),
                          IF(COLUMN_DEFAULT IS NULL, '', CONCAT(' DEFAULT ', COLUMN_DEFAULT)))
            FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = DATABASE() AND LOWER(TABLE_NAME) = 'cadfornec'
              AND LOWER(COLUMN_NAME) = 'cidade' AND DATA_TYPE = 'varchar' AND CHARACTER_MAXIMUM_LENGTH < 40);
SET @sql = IFNULL(@sql, 'DO 0');
PREPARE widen FROM @sql; EXECUTE widen; DEALLOCATE PREPARE widen;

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
