-- A database far larger than the demo: 300,000 clients, 200,000 tickets of which 20,000 open, 400,000
-- follow-up notes, 100,000 requesters, 40 sellers and 200,000 receivables, besides 2,000 installments of
-- client 150000 for its credit page; 50,000 suppliers and 200,000 payables, 2,000 of them supplier 25000's;
-- 100,000 prospects; 300,000 orders with 1,000,000 items, 500 of the orders client 200000's. Rows come from the
-- server's sequence tables.
SET NAMES utf8mb4;

INSERT INTO TipoChamados (CodTipo, Descricao, Dias) VALUES
  (1, 'DUVIDA', 1), (2, 'ERRO NO SISTEMA', 2), (3, 'INSTALACAO', 5), (4, 'URGENTE', 0), (5, 'TREINAMENTO', 7);
INSERT INTO CadSistemas (codsis, sistema) VALUES (1, 'VAREJO'), (2, 'ATACADO'), (3, 'GERAL');
INSERT INTO cadusuario (codusur, login, senha, perfil, codfunc, status)
  SELECT seq, CONCAT('TECNICO', seq), 'X', '1', seq, 'S' FROM seq_1_to_40;

INSERT INTO cadfunc (codfunc, nome, Apelido, ativo)
  SELECT seq, CONCAT('VENDEDOR ', seq), IF(seq MOD 2 = 0, CONCAT('VEND', seq), NULL), 'S' FROM seq_1_to_40;

-- Every searched column varies, so a prefix finds a handful of clients: CPF and IE from the code, the first
-- phone from its last four digits, the address among five streets, eight cities, forty sellers.
INSERT INTO cadcliente (codcli, cliente, fantasia, cnpj, cpf, rg, ie, cidade, uf, tel1, tel2, tel3, endereco, numero,
                        bairro, cep, Ativo, CodFunc)
  SELECT seq,
         CONCAT('CLIENTE ', LPAD(seq, 6, '0'), ' COMERCIO LTDA'),
         CONCAT('LOJA ', seq),
         CONCAT(LPAD(seq MOD 100, 2, '0'), '.', LPAD(seq MOD 1000, 3, '0'), '.', LPAD(seq DIV 1000, 3, '0'), '/0001-', LPAD(seq MOD 97, 2, '0')),
         CONCAT(SUBSTR(LPAD(seq, 9, '0'), 1, 3), '.', SUBSTR(LPAD(seq, 9, '0'), 4, 3), '.', SUBSTR(LPAD(seq, 9, '0'), 7, 3),
                '-', LPAD(seq MOD 100, 2, '0')),
         CAST(1000000 + (seq * 37) MOD 9000000 AS CHAR),
         LPAD(seq, 9, '0'),
         ELT(1 + seq MOD 8, 'CAMPO GRANDE', 'DOURADOS', 'TRES LAGOAS', 'CORUMBA', 'PONTA PORA', 'SAO PAULO', 'CURITIBA',
             'VILA BELA DA SANTISSIMA TRINDADE'),
         'MS',
         CONCAT('(67)9', LPAD(seq MOD 10000, 4, '0'), '-', LPAD(seq DIV 10000, 4, '0')),
         CONCAT('(67)3', LPAD(seq MOD 9973, 4, '0'), '-0000'), '',
         CONCAT('RUA ', ELT(1 + seq MOD 5, 'DAS FLORES', 'BAHIA', 'SAO PAULO', 'XV DE NOVEMBRO', 'DOM AQUINO'), ' ', seq),
         '100', 'CENTRO', '79.000-000',
         IF(seq MOD 10 = 0, 'N', 'S'), 1 + seq MOD 40
  FROM seq_1_to_300000;

INSERT INTO cadmoeda (codmoeda, moeda, tipo) VALUES
  (1, 'DINHEIRO', 'DI'), (2, 'CHEQUE', 'CH'), (3, 'BOLETO', 'BO'), (4, 'CARTAO', 'CC'), (5, 'PROMISSORIA', 'PR');

-- Client 150000: 2,000 installments over five years, the older half settled, some post-dated cheques.
INSERT INTO contasreceber (codcli, numped, avulso, parcela, dtvencimento, dtfaturamento, dtquitacao, vlliq, moeda,
                           moedaorig, StatusCH)
  SELECT 150000, IF(n MOD 7 = 0, 0, 100000 + n DIV 4), IF(n MOD 7 = 0, 'S', 'N'), 1 + n MOD 4,
         CURRENT_DATE - INTERVAL (1000 - n) DAY, CURRENT_DATE - INTERVAL (1030 - n) DAY,
         IF(n <= 1000, CURRENT_DATE - INTERVAL (1000 - n - n MOD 11) DAY, NULL),
         10 + (n MOD 500) / 4, 1 + n MOD 5, 1 + (n + 1) MOD 5,
         IF(n MOD 5 = 1, ELT(1 + n MOD 3, 'CD1', 'CD2', 'PRE'), NULL)
  FROM (SELECT CAST(seq AS SIGNED) AS n FROM seq_1_to_2000) s;

INSERT INTO contasreceber (codcli, numped, avulso, parcela, dtvencimento, dtfaturamento, dtquitacao, vlliq, moeda,
                           moedaorig)
  SELECT 1 + (seq * 3) MOD 300000, seq, 'N', 1, CURRENT_DATE - INTERVAL (seq MOD 400) DAY,
         CURRENT_DATE - INTERVAL (seq MOD 400 + 30) DAY,
         IF(seq MOD 3 = 0, NULL, CURRENT_DATE - INTERVAL (seq MOD 380) DAY), 50 + seq MOD 300, 1 + seq MOD 5,
         1 + seq MOD 5
  FROM seq_1_to_200000;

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

INSERT INTO cadcontagerencial (codconta, descricao, despesa)
  SELECT seq, CONCAT('CONTA GERENCIAL ', seq), 'S' FROM seq_1_to_20;

-- Names, trade names, CNPJ and CPF vary, so that a prefix finds a handful of suppliers.
INSERT INTO cadfornec (codfornec, fornecedor, fantasia, cgc, cpf, ie, endereco, numero, bairro, cidade, uf, cep, tel1,
                       codmunicipio, codpais, pais, ativo, Classificacao)
  SELECT seq, CONCAT('FORNECEDOR ', LPAD(seq, 6, '0'), ' LTDA'), CONCAT('FORN ', seq),
         IF(seq MOD 10 = 0, NULL,
            CONCAT(LPAD(seq MOD 100, 2, '0'), '.', LPAD(seq MOD 1000, 3, '0'), '.', LPAD(seq DIV 1000, 3, '0'),
                   '/0001-', LPAD(seq MOD 97, 2, '0'))),
         IF(seq MOD 10 = 0, CONCAT(SUBSTR(LPAD(seq, 9, '0'), 1, 3), '.', SUBSTR(LPAD(seq, 9, '0'), 4, 3), '.',
                                   SUBSTR(LPAD(seq, 9, '0'), 7, 3), '-', LPAD(seq MOD 100, 2, '0')), NULL),
         LPAD(seq, 9, '0'), CONCAT('AVENIDA ', seq), '10', 'CENTRO', 'CAMPO GRANDE', 'MS', '79.000-000',
         CONCAT('(67)3', LPAD(seq MOD 10000, 4, '0'), '-0000'), 5002704, 1058, 'BRASIL', 'S', 'D'
  FROM seq_1_to_50000;

-- Supplier 25000: 2,000 payables over five years, the older half paid.
INSERT INTO contaspagar (codfornec, codconta, historico, dtvencimento, valor, dtpagamento, dtlancamento)
  SELECT 25000, 1 + n MOD 20, CONCAT('TITULO ', n), CURRENT_DATE - INTERVAL (1000 - n) DAY, 10 + (n MOD 500) / 4,
         IF(n <= 1000, CURRENT_DATE - INTERVAL (1000 - n - n MOD 11) DAY, NULL), CURRENT_DATE - INTERVAL (1030 - n) DAY
  FROM (SELECT CAST(seq AS SIGNED) AS n FROM seq_1_to_2000) s;

INSERT INTO contaspagar (codfornec, codconta, historico, dtvencimento, valor, dtpagamento, dtlancamento)
  SELECT 1 + (seq * 7) MOD 50000, 1 + seq MOD 20, CONCAT('TITULO ', seq), CURRENT_DATE - INTERVAL (seq MOD 400) DAY,
         50 + seq MOD 300, IF(seq MOD 3 = 0, NULL, CURRENT_DATE - INTERVAL (seq MOD 380) DAY),
         CURRENT_DATE - INTERVAL (seq MOD 400 + 30) DAY
  FROM seq_1_to_198000;

ANALYZE TABLE CadChamados, cadcliente, TipoChamados, ChamadosItens, cadsolicitante, cadfunc, cadmoeda, contasreceber,
  cadfornec, contaspagar, cadcontagerencial;
-- 100,000 prospects in twelve stages, forty users responsible for them, each with a phone of its own.
INSERT INTO cadcontatos (CodContato, nome, contato, status, codresponsavel, responsavel, tel1, cidade, uf, codramoatv,
                         dtcadastro)
  SELECT seq, CONCAT('EMPRESA ', LPAD(seq, 6, '0'), ' LTDA'), CONCAT('CONTATO ', seq),
         ELT(1 + seq MOD 12, 'FECHADO', 'INTERESSADO', 'EM NEGOCIACAO', 'FALTA CONTRATO', 'NAO TEM INTERESSE',
             'ACHOU CARO', 'JA TEM SISTEMA', 'VAI ESPERAR', 'NAO ATENDE O TELEFONE', 'O DONO NAO ESTA', 'SEM LIGACAO',
             'SEM VISITA'),
         1 + seq MOD 40, CONCAT('TECNICO', 1 + seq MOD 40),
         CONCAT('(67)3', LPAD(seq MOD 1000, 3, '0'), '-', LPAD(seq DIV 1000, 4, '0')),
         'CAMPO GRANDE', 'MS', 1 + seq MOD 8, CURRENT_DATE - INTERVAL (seq MOD 700) DAY
  FROM seq_1_to_100000;

INSERT INTO cadprod (codprod, descricao) SELECT seq, CONCAT('PRODUTO ', seq) FROM seq_1_to_50;

-- 300,000 orders with 1,000,000 items; orders 1 to 500 are client 200000's, five years of visits.
INSERT INTO pedido (numped, codcli, dtpedido, dtfatura, vlliquido, pontos)
  SELECT seq, IF(seq <= 500, 200000, 1 + (seq * 7) MOD 300000), CURRENT_DATE - INTERVAL (seq * 3 MOD 1800) DAY,
         CURRENT_DATE - INTERVAL (seq * 3 MOD 1800) DAY, 100 + seq MOD 900, IF(seq MOD 9 = 0, NULL, seq MOD 50)
  FROM seq_1_to_300000;
INSERT INTO pedidoitens (numped, codcli, dtpedido, codprod, qt, punit, vlliq)
  SELECT n, IF(n <= 500, 200000, 1 + (n * 7) MOD 300000), CURRENT_DATE - INTERVAL (n * 3 MOD 1800) DAY,
         1 + seq MOD 50, 1 + seq MOD 4, 25, 25 * (1 + seq MOD 4)
  FROM (SELECT seq, 1 + seq MOD 300000 AS n FROM seq_1_to_1000000) s;
UPDATE cadcliente SET periodicidade = 30, pontos = 1234 WHERE codcli = 200000;

ANALYZE TABLE CadChamados, cadcliente, TipoChamados, ChamadosItens, cadsolicitante, cadfunc, cadmoeda, contasreceber,
  cadcontatos, cadprod, pedido, pedidoitens;
