-- A database far larger than the demo: 300,000 clients, 200,000 tickets of which 20,000 open, 400,000
-- follow-up notes, 100,000 requesters. Rows come from the server's sequence tables.
SET NAMES utf8mb4;

INSERT INTO TipoChamados (CodTipo, Descricao, Dias) VALUES
  (1, 'DUVIDA', 1), (2, 'ERRO NO SISTEMA', 2), (3, 'INSTALACAO', 5), (4, 'URGENTE', 0), (5, 'TREINAMENTO', 7);
INSERT INTO CadSistemas (codsis, sistema) VALUES (1, 'VAREJO'), (2, 'ATACADO'), (3, 'GERAL');
INSERT INTO cadusuario (codusur, login, senha, perfil, codfunc, status)
  SELECT seq, CONCAT('TECNICO', seq), 'X', '1', seq, 'S' FROM seq_1_to_40;

INSERT INTO cadcliente (codcli, cliente, fantasia, cnpj, cidade, uf, tel1, tel2, tel3, endereco, numero, bairro, cep, Ativo)
  SELECT seq,
         CONCAT('CLIENTE ', LPAD(seq, 6, '0'), ' COMERCIO LTDA'),
         CONCAT('LOJA ', seq),
         CONCAT(LPAD(seq MOD 100, 2, '0'), '.', LPAD(seq MOD 1000, 3, '0'), '.', LPAD(seq DIV 1000, 3, '0'), '/0001-', LPAD(seq MOD 97, 2, '0')),
         'CAMPO GRANDE', 'MS', '(67)99999-0000', '', '', 'RUA TESTE', '100', 'CENTRO', '79.000-000',
         IF(seq MOD 10 = 0, 'N', 'S')
  FROM seq_1_to_300000;

INSERT INTO cadsolicitante (codsolicitante, codcli, nome, ativo)
  SELECT seq, seq * 3, CONCAT('SOLICITANTE ', seq), 'S' FROM seq_1_to_100000;

-- Every tenth ticket is open; forecasts spread a month around today.
INSERT INTO CadChamados (CodChamado, codcli, CNPJ, CodSolicitante, Tipo, codsis, codtecnico, codresponsavel, Assunto,
                         Complemento, DtChamado, HrChamado, DtPrevisao, DtEncerrado, HrEncerrado, solucao)
  SELECT seq, 1 + (seq * 7) MOD 300000, '', 1, 1 + seq MOD 5, 3, 1 + seq MOD 40, 1 + (seq DIV 3) MOD 40,
         CONCAT('ASSUNTO DO CHAMADO ', seq), REPEAT('DESCRICAO DO PROBLEMA ', 10),
         CURRENT_DATE - INTERVAL (seq MOD 400) DAY, '10:00:00',
         CURRENT_DATE + INTERVAL (CAST(seq MOD 31 AS SIGNED) - 15) DAY,
         IF(seq MOD 10 = 0, NULL, CURRENT_DATE - INTERVAL (seq MOD 300) DAY),
         IF(seq MOD 10 = 0, NULL, '17:00:00'),
         IF(seq MOD 10 = 0, NULL, 'RESOLVIDO')
  FROM seq_1_to_200000;

INSERT INTO ChamadosItens (CodChamado, Data, Hora, Dizeres, CodUsuario, Usuario)
  SELECT 1 + seq MOD 200000, CURRENT_DATE, '11:00:00', 'ACOMPANHAMENTO', 1, 'TECNICO1' FROM seq_1_to_400000;

ANALYZE TABLE CadChamados, cadcliente, TipoChamados, ChamadosItens, cadsolicitante;
