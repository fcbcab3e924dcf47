-- The search across all tickets: one row per ticket holding its subject, description, solution and follow-up
-- notes, under a full-text index, kept by triggers (so that the house's other programs' changes are searched
-- too). Loaded after the schema into a new database and by the upgrade into an existing one; safe to run again.
-- Needs a server started with innodb_ft_min_token_size=2, so that two-letter product names are indexed.

-- The Portuguese words the index leaves out, in place of the server's English list (InnoDB reads the column
-- "value"). The program drops the same words from what is typed (tickets/ticketsearchquery.cpp).
CREATE TABLE IF NOT EXISTS palavrasvazias (
  value VARCHAR(30) NOT NULL PRIMARY KEY
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
INSERT IGNORE INTO palavrasvazias (value) VALUES
  ('a'), ('ao'), ('aos'), ('aquela'), ('aquelas'), ('aquele'), ('aqueles'), ('aquilo'), ('as'), ('ate'), ('com'),
  ('como'), ('da'), ('das'), ('de'), ('dela'), ('dele'), ('do'), ('dos'), ('e'), ('ela'), ('elas'), ('ele'),
  ('eles'), ('em'), ('entre'), ('essa'), ('esse'), ('esta'), ('este'), ('eu'), ('isso'), ('isto'), ('ja'),
  ('lhe'), ('mas'), ('me'), ('na'), ('nas'), ('no'), ('nos'), ('num'), ('numa'), ('o'), ('os'), ('ou'),
  ('para'), ('pela'), ('pelas'), ('pelo'), ('pelos'), ('por'), ('pra'), ('que'), ('se'), ('sem'), ('seu'),
  ('sua'), ('um'), ('uma'), ('umas'), ('uns');

CREATE TABLE IF NOT EXISTS buscachamados (
  CodChamado BIGINT NOT NULL PRIMARY KEY,
  texto LONGTEXT
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- A ticket's searched text, written again from its row and its notes (in the order they were written). The
-- notes are joined one by one, whole however long they are (GROUP_CONCAT stops at the session's limit of 1 MB,
-- and a write to a longer ticket failed; the procedure runs inside the callers' triggers, so it changes none of
-- their session's settings).
DELIMITER //
CREATE OR REPLACE PROCEDURE varnel_buscachamado(id BIGINT)
BEGIN
  DECLARE notes LONGTEXT DEFAULT NULL;
  DECLARE said LONGTEXT;
  DECLARE done BOOLEAN DEFAULT FALSE;
  DECLARE items CURSOR FOR SELECT Dizeres FROM ChamadosItens WHERE CodChamado = id ORDER BY CodItem;
  DECLARE CONTINUE HANDLER FOR NOT FOUND SET done = TRUE;
  DELETE FROM buscachamados WHERE CodChamado = id AND NOT EXISTS (SELECT 1 FROM CadChamados WHERE CodChamado = id);
  OPEN items;
  reading: LOOP
    FETCH items INTO said;
    IF done THEN LEAVE reading; END IF;
    SET notes = CONCAT_WS(' ', notes, said);
  END LOOP;
  CLOSE items;
  INSERT INTO buscachamados (CodChamado, texto)
    SELECT c.CodChamado, CONCAT_WS(' ', c.Assunto, c.Complemento, c.solucao, notes)
      FROM CadChamados c WHERE c.CodChamado = id
  ON DUPLICATE KEY UPDATE texto = VALUES(texto);
END//
CREATE OR REPLACE TRIGGER tr_buscachamados_ai AFTER INSERT ON CadChamados FOR EACH ROW
  CALL varnel_buscachamado(NEW.CodChamado)//
-- A change of case or accents alone rewrites the text too (the excerpt shows the text as written).
CREATE OR REPLACE TRIGGER tr_buscachamados_au AFTER UPDATE ON CadChamados FOR EACH ROW
BEGIN
  IF NOT (BINARY NEW.Assunto <=> BINARY OLD.Assunto AND BINARY NEW.Complemento <=> BINARY OLD.Complemento
          AND BINARY NEW.solucao <=> BINARY OLD.solucao AND NEW.CodChamado <=> OLD.CodChamado) THEN
    CALL varnel_buscachamado(OLD.CodChamado);
    CALL varnel_buscachamado(NEW.CodChamado);
  END IF;
END//
CREATE OR REPLACE TRIGGER tr_buscachamados_ad AFTER DELETE ON CadChamados FOR EACH ROW
  CALL varnel_buscachamado(OLD.CodChamado)//
CREATE OR REPLACE TRIGGER tr_buscachamadositens_ai AFTER INSERT ON ChamadosItens FOR EACH ROW
  CALL varnel_buscachamado(NEW.CodChamado)//
CREATE OR REPLACE TRIGGER tr_buscachamadositens_au AFTER UPDATE ON ChamadosItens FOR EACH ROW
BEGIN
  IF NOT (BINARY NEW.Dizeres <=> BINARY OLD.Dizeres AND NEW.CodChamado <=> OLD.CodChamado) THEN
    CALL varnel_buscachamado(OLD.CodChamado);
    CALL varnel_buscachamado(NEW.CodChamado);
  END IF;
END//
CREATE OR REPLACE TRIGGER tr_buscachamadositens_ad AFTER DELETE ON ChamadosItens FOR EACH ROW
  CALL varnel_buscachamado(OLD.CodChamado)//
DELIMITER ;

-- The tickets written before the triggers (an upgraded database), their notes whole.
SET SESSION group_concat_max_len = 4294967295;
INSERT IGNORE INTO buscachamados (CodChamado, texto)
  SELECT c.CodChamado,
         CONCAT_WS(' ', c.Assunto, c.Complemento, c.solucao,
                   (SELECT GROUP_CONCAT(i.Dizeres ORDER BY i.CodItem SEPARATOR ' ')
                      FROM ChamadosItens i WHERE i.CodChamado = c.CodChamado))
    FROM CadChamados c
   WHERE NOT EXISTS (SELECT 1 FROM buscachamados b WHERE b.CodChamado = c.CodChamado);
SET SESSION group_concat_max_len = DEFAULT;

-- The index is built with the program's word list (the server keeps the list's name with the index).
SET SESSION innodb_ft_user_stopword_table = CONCAT(DATABASE(), '/palavrasvazias');
ALTER TABLE buscachamados ADD FULLTEXT INDEX IF NOT EXISTS ft_buscachamados (texto);
SET SESSION innodb_ft_user_stopword_table = DEFAULT;
