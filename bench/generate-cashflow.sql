-- The cash flow's share of the large database: receivables up to 1,000,000 and 200,000 payables, due over five
-- years around today (three behind, two ahead), of clients, of employees and of nobody, settled and open, with
-- tills open and closed, installment 0 among them, paid amounts that differ from the amount.
SET NAMES utf8mb4;

-- The payables' 500 suppliers are among the large database's 50,000.
INSERT INTO cadcontagerencial (codconta, descricao, despesa)
  SELECT 20000 + seq, CONCAT('CONTA ', seq), 'S' FROM seq_1_to_40;

INSERT INTO contasreceber (codcli, codfunc, parcela, historico, dtvencimento, dtquitacao, cxencerrado, vlliq, codcaixa)
  SELECT IF(seq MOD 20 = 0, NULL, 1 + seq MOD 300000), IF(seq MOD 20 = 0, 1 + seq MOD 40, NULL),
         ELT(1 + seq MOD 5, '0', '1', '2', '3', '4'), CONCAT('FLUXO BENCH ', seq),
         CURRENT_DATE - INTERVAL 1095 DAY + INTERVAL (seq MOD 1826) DAY,
         IF(seq MOD 1826 < 1095 AND seq MOD 3 <> 0, CURRENT_DATE - INTERVAL 1095 DAY + INTERVAL (seq MOD 1826) DAY, NULL),
         IF(seq MOD 9 = 0, NULL, CURRENT_DATE - INTERVAL 1100 DAY + INTERVAL (seq MOD 1826) DAY),
         10 + (seq MOD 9000) / 4, 1 + seq MOD 5
  FROM seq_1_to_800000;

INSERT INTO contaspagar (codfornec, codfunc, codconta, historico, dtvencimento, valor, dtpagamento, vlpago, tipo,
                         codcaixa)
  SELECT IF(seq MOD 10 = 0, NULL, 20001 + seq MOD 500), IF(seq MOD 10 = 0, 1 + seq MOD 40, NULL),
         IF(seq MOD 50 = 0, 99999, 20001 + seq MOD 40), CONCAT('FLUXO BENCH ', seq),
         CURRENT_DATE - INTERVAL 1095 DAY + INTERVAL (seq MOD 1826) DAY, 50 + (seq MOD 7000) / 4,
         IF(seq MOD 1826 < 1095, CURRENT_DATE - INTERVAL 1095 DAY + INTERVAL (seq MOD 1826) DAY, NULL),
         IF(seq MOD 1826 < 1095, 50 + (seq MOD 7000) / 4 + seq MOD 3, NULL), 'A', 1 + seq MOD 5
  FROM seq_1_to_200000;

ANALYZE TABLE contasreceber, contaspagar, cadfornec, cadcontagerencial;
