-- The product catalogue at full size: 200,000 products (one in fifty a vehicle, a few brandless, a few
-- new), 10 departments, 100 sections, 500 brands, 300,000 orders and 1,000,000 order items, among them the
-- sale of one vehicle in three. Product codes start at 1000, above the demo's.
SET NAMES utf8mb4;

INSERT INTO caddepartamento (departamento) SELECT CONCAT('DEPARTAMENTO ', seq) FROM seq_1_to_10;
INSERT INTO cadsecao (secao, coddepto) SELECT CONCAT('SECAO ', LPAD(seq, 3, '0')), 1 + seq MOD 10 FROM seq_1_to_100;
INSERT INTO cadmarcas (marca) SELECT CONCAT('MARCA ', LPAD(seq, 3, '0')) FROM seq_1_to_500;
INSERT INTO cadmarcas (marca) SELECT 'SEM MARCA' FROM dual WHERE NOT EXISTS (SELECT 1 FROM cadmarcas WHERE marca = 'SEM MARCA');

INSERT INTO cadprod (codprod, descricao, Referencia, codfabricante, ean13, aplicacao, EndProd, punit, vlmenorpreco,
                     qtestoque, codmarca, codsecao, codfornec, dtcadastro, foto, excluido, materiaprima, TabPreco,
                     Veiculo, TWchassi, TWrenavam, TWxCor)
  SELECT n,
         CONCAT(ELT(1 + n MOD 10, 'PARAFUSO', 'PASTILHA FREIO', 'FILTRO OLEO', 'CORREIA DENTADA', 'LAMPADA',
                    'AMORTECEDOR', 'VELA IGNICAO', 'RETROVISOR', 'JUNTA CABECOTE', 'BOMBA AGUA'),
                ' ', LPAD(n, 6, '0')),
         CONCAT('REF', LPAD(n MOD 99991, 5, '0')),
         CONCAT(ELT(1 + n MOD 4, 'BSH', 'NGK', 'MTE', 'COF'), '-', LPAD(n, 6, '0')),
         CONCAT('789', LPAD(n * 7919 MOD 1000000000, 10, '0')),
         ELT(1 + n MOD 6, 'GOL 1.0', 'UNO MILLE', 'CIVIC 2.0', 'HILUX 3.0', 'CG 160', 'ONIX 1.4'),
         CONCAT('A', n MOD 50), 10 + n MOD 900, 9 + n MOD 900, n MOD 7,
         IF(n MOD 97 = 0, IF(n MOD 2 = 0, 0, NULL), 1 + n MOD 500), 1 + n MOD 100, 0,
         CURRENT_DATE - INTERVAL (n MOD 400) DAY, '',
         IF(n MOD 1000 = 1, 'S', 'N'), IF(n MOD 1000 = 2, 'S', 'N'), IF(n MOD 1000 = 3, 'N', 'S'),
         IF(n MOD 50 = 0, 'S', 'N'),
         IF(n MOD 50 = 0, CONCAT('9BW', LPAD(n, 14, '0')), NULL),
         IF(n MOD 50 = 0, LPAD(n * 31, 11, '0'), NULL),
         IF(n MOD 50 = 0, ELT(1 + n MOD 4, 'PRETO', 'BRANCO', 'PRATA', 'VERMELHO'), NULL)
  FROM (SELECT CAST(seq AS SIGNED) + 999 AS n FROM seq_1_to_200000) s;

INSERT INTO pedido (numped, codcli, dtpedido, dtfatura, numnota, vlliquido, pontos)
  SELECT 5000000 + seq, 1 + seq MOD 300000, CURRENT_DATE - INTERVAL (seq MOD 700) DAY,
         CURRENT_DATE - INTERVAL (seq MOD 700) DAY, seq, 100, 1
  FROM seq_1_to_300000;

-- Three items an order on average, over the non-vehicle products; then one vehicle in three is sold.
INSERT INTO pedidoitens (numped, codcli, dtpedido, codprod, qt, punit, vlliq, Estatistica)
  SELECT 5000001 + (n * 3) DIV 10, 1 + n MOD 300000, CURRENT_DATE - INTERVAL (n MOD 700) DAY,
         1000 + (n * 7) MOD 200000 + IF(((n * 7) MOD 200000 + 1000) MOD 50 = 0, 1, 0), 1, 10, 10,
         IF(n MOD 10 = 0, 'N', 'S')
  FROM (SELECT CAST(seq AS SIGNED) AS n FROM seq_0_to_993333) s;
INSERT INTO pedidoitens (numped, codcli, dtpedido, codprod, qt, punit, vlliq, Estatistica)
  SELECT 5000001 + n MOD 300000, 1, CURRENT_DATE, n, 1, 20000, 20000, 'S'
  FROM (SELECT CAST(seq AS SIGNED) * 150 AS n FROM seq_7_to_1339) s;
