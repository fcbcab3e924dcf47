-- The product query's index for texts typed anywhere in a field: every three characters in a row of each
-- searched field, with the product that holds them and its description (the list's order, so that a triple's
-- products are read in the list's order and a page stops early). A text of three characters or more is looked
-- for only among the products that hold its last triple; the field's own LIKE then decides, so the rows are
-- those of the plain comparison. A product without a description is never listed and has no triples. The
-- triples are compared in the catalogue's collation, as LIKE compares (case and accents ignored). Kept by
-- triggers, so the house's other programs' changes are found too. Loaded after the schema into a new database
-- and by the upgrade into an existing one (filled there); safe to run again.
--
-- Fields (products/productquery.cpp): 1 the description as the query reads it (with chassis and colour), 2 bar
-- code, 3 reference, 4 application, 5 chassis, 6 Renavam.
CREATE TABLE IF NOT EXISTS prodtrigramas (
  campo TINYINT NOT NULL,
  trigrama VARCHAR(3) NOT NULL,
  descprod VARCHAR(200) NOT NULL,  -- cadprod.descricao
  codproduto INT NOT NULL,         -- cadprod.codprod (named apart, so that the query's plain names stay its own)
  PRIMARY KEY (campo, trigrama, descprod, codproduto)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

DELIMITER //
-- One field of one product, from its old key, description and text to its new ones (NULL: none). Triples
-- equal in the collation are one row. The texts are utf8mb4 whatever the database's own character set, so
-- that no character of the catalogue is lost on the way.
CREATE OR REPLACE PROCEDURE varnel_prodtrigramas(
  old_key INT, old_desc VARCHAR(1000) CHARACTER SET utf8mb4, new_key INT,
  new_desc VARCHAR(1000) CHARACTER SET utf8mb4, field TINYINT, old_text VARCHAR(1000) CHARACTER SET utf8mb4,
  new_text VARCHAR(1000) CHARACTER SET utf8mb4)
BEGIN
  DECLARE i INT DEFAULT 1;
  IF NOT (old_key <=> new_key AND BINARY old_desc <=> BINARY new_desc AND BINARY old_text <=> BINARY new_text) THEN
    IF old_desc IS NOT NULL THEN
      WHILE i <= CHAR_LENGTH(old_text) - 2 DO
        DELETE FROM prodtrigramas WHERE campo = field AND trigrama = SUBSTRING(old_text, i, 3)
                                    AND descprod = old_desc AND codproduto = old_key;
        SET i = i + 1;
      END WHILE;
    END IF;
    IF new_desc IS NOT NULL THEN
      SET i = 1;
      WHILE i <= CHAR_LENGTH(new_text) - 2 DO
        INSERT IGNORE INTO prodtrigramas (campo, trigrama, descprod, codproduto)
          VALUES (field, SUBSTRING(new_text, i, 3), new_desc, new_key);
        SET i = i + 1;
      END WHILE;
    END IF;
  END IF;
END//

-- Every field of a product, old row and new (NULL where there is none). The description field is read as the
-- query reads it: the description, then the chassis and the colour.
CREATE OR REPLACE PROCEDURE varnel_prodtrigramas_linha(
  old_key INT,
  old_desc VARCHAR(1000) CHARACTER SET utf8mb4, old_ean VARCHAR(1000) CHARACTER SET utf8mb4,
  old_ref VARCHAR(1000) CHARACTER SET utf8mb4, old_app VARCHAR(1000) CHARACTER SET utf8mb4,
  old_chassis VARCHAR(1000) CHARACTER SET utf8mb4, old_renavam VARCHAR(1000) CHARACTER SET utf8mb4,
  old_colour VARCHAR(1000) CHARACTER SET utf8mb4,
  new_key INT,
  new_desc VARCHAR(1000) CHARACTER SET utf8mb4, new_ean VARCHAR(1000) CHARACTER SET utf8mb4,
  new_ref VARCHAR(1000) CHARACTER SET utf8mb4, new_app VARCHAR(1000) CHARACTER SET utf8mb4,
  new_chassis VARCHAR(1000) CHARACTER SET utf8mb4, new_renavam VARCHAR(1000) CHARACTER SET utf8mb4,
  new_colour VARCHAR(1000) CHARACTER SET utf8mb4)
BEGIN
  CALL varnel_prodtrigramas(old_key, old_desc, new_key, new_desc, 1,
                            CONCAT(old_desc, IFNULL(TRIM(old_chassis), ' '), IFNULL(TRIM(old_colour), ' ')),
                            CONCAT(new_desc, IFNULL(TRIM(new_chassis), ' '), IFNULL(TRIM(new_colour), ' ')));
  CALL varnel_prodtrigramas(old_key, old_desc, new_key, new_desc, 2, old_ean, new_ean);
  CALL varnel_prodtrigramas(old_key, old_desc, new_key, new_desc, 3, old_ref, new_ref);
  CALL varnel_prodtrigramas(old_key, old_desc, new_key, new_desc, 4, old_app, new_app);
  CALL varnel_prodtrigramas(old_key, old_desc, new_key, new_desc, 5, old_chassis, new_chassis);
  CALL varnel_prodtrigramas(old_key, old_desc, new_key, new_desc, 6, old_renavam, new_renavam);
END//

CREATE OR REPLACE TRIGGER tr_prodtrigramas_ai AFTER INSERT ON cadprod FOR EACH ROW
  CALL varnel_prodtrigramas_linha(NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
    NEW.codprod, NEW.descricao, NEW.ean13, NEW.Referencia, NEW.aplicacao, NEW.TWchassi, NEW.TWrenavam, NEW.TWxCor)//
CREATE OR REPLACE TRIGGER tr_prodtrigramas_au AFTER UPDATE ON cadprod FOR EACH ROW
  CALL varnel_prodtrigramas_linha(
    OLD.codprod, OLD.descricao, OLD.ean13, OLD.Referencia, OLD.aplicacao, OLD.TWchassi, OLD.TWrenavam, OLD.TWxCor,
    NEW.codprod, NEW.descricao, NEW.ean13, NEW.Referencia, NEW.aplicacao, NEW.TWchassi, NEW.TWrenavam, NEW.TWxCor)//
CREATE OR REPLACE TRIGGER tr_prodtrigramas_ad AFTER DELETE ON cadprod FOR EACH ROW
  CALL varnel_prodtrigramas_linha(
    OLD.codprod, OLD.descricao, OLD.ean13, OLD.Referencia, OLD.aplicacao, OLD.TWchassi, OLD.TWrenavam, OLD.TWxCor,
    NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL)//

-- The products a database had before its triggers: those without triples (all of them on the first run; on a
-- later run those a failed or stopped fill left out), a few thousand a statement, so that no transaction grows
-- with the catalogue (a cluster refuses a write set too large). A product written meanwhile has its triples
-- from the triggers already.
CREATE OR REPLACE PROCEDURE varnel_prodtrigramas_preencher()
BEGIN
  DECLARE from_key INT DEFAULT (SELECT MIN(codprod) FROM cadprod);
  DECLARE last_key INT DEFAULT (SELECT MAX(codprod) FROM cadprod);
  CREATE OR REPLACE TEMPORARY TABLE varnel_indexados (codprod INT NOT NULL PRIMARY KEY)
    SELECT DISTINCT codproduto AS codprod FROM prodtrigramas WHERE campo = 1;
  WHILE from_key <= last_key DO
    INSERT IGNORE INTO prodtrigramas (campo, trigrama, descprod, codproduto)
      SELECT f.campo, SUBSTRING(f.texto, s.seq, 3), f.descricao, f.codprod
        FROM (SELECT p.codprod, p.descricao, c.campo,
                     CASE c.campo WHEN 1 THEN CONCAT(p.descricao, IFNULL(TRIM(p.TWchassi), ' '),
                                                     IFNULL(TRIM(p.TWxCor), ' '))
                                  WHEN 2 THEN p.ean13 WHEN 3 THEN p.Referencia WHEN 4 THEN p.aplicacao
                                  WHEN 5 THEN p.TWchassi ELSE p.TWrenavam END AS texto
                FROM cadprod p
                JOIN (SELECT 1 AS campo UNION ALL SELECT 2 UNION ALL SELECT 3 UNION ALL SELECT 4
                      UNION ALL SELECT 5 UNION ALL SELECT 6) c
               WHERE p.codprod BETWEEN from_key AND from_key + 4999 AND p.descricao IS NOT NULL
                 AND NOT EXISTS (SELECT 1 FROM varnel_indexados i WHERE i.codprod = p.codprod)) f
        JOIN seq_1_to_1000 s ON s.seq <= CHAR_LENGTH(f.texto) - 2;
    SET from_key = from_key + 5000;
  END WHILE;
  DROP TEMPORARY TABLE varnel_indexados;
END//
DELIMITER ;

CALL varnel_prodtrigramas_preencher();
DROP PROCEDURE varnel_prodtrigramas_preencher;
