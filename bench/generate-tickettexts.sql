-- Words of a support desk in the tickets' descriptions, so that the ticket search has common and rare words to
-- find: each ticket draws five of forty words (a word is in about an eighth of the tickets, two together in
-- about one in sixty), among stop words and the old repeated text. Added once to a bench database; the search's
-- triggers write the searched texts.
SET @words = '["IMPRESSORA", "FISCAL", "CUPOM", "REDE", "CABO", "SERVIDOR", "BACKUP", "SENHA", "USUARIO", "TELA",
  "LENTO", "ERRO", "CONEXAO", "BANCO", "DADOS", "NOTA", "BOLETO", "ESTOQUE", "VENDA", "CAIXA", "BALANCA", "ETIQUETA",
  "LEITOR", "CODIGO", "BARRAS", "TEF", "PIX", "CARTAO", "RELATORIO", "CADASTRO", "CLIENTE", "PRODUTO", "PRECO",
  "DESCONTO", "TROCA", "ATUALIZACAO", "VERSAO", "LICENCA", "INSTALACAO", "CERTIFICADO"]';
UPDATE CadChamados SET Complemento = CONCAT_WS(' ', 'TEXTO BENCH',
  JSON_VALUE(@words, CONCAT('$[', (CodChamado * 7) MOD 40, ']')),
  JSON_VALUE(@words, CONCAT('$[', (CodChamado * 13 + 5) MOD 40, ']')), 'DO',
  JSON_VALUE(@words, CONCAT('$[', (CodChamado * 29 + 11) MOD 40, ']')),
  JSON_VALUE(@words, CONCAT('$[', (CodChamado DIV 3 * 11 + 17) MOD 40, ']')), 'PARA O',
  JSON_VALUE(@words, CONCAT('$[', (CodChamado DIV 7 * 17 + 23) MOD 40, ']')),
  REPEAT('DESCRICAO DO PROBLEMA ', 4));
ANALYZE TABLE CadChamados;
-- The index compact again after 200,000 rewritten texts (scripts/optimize-ticketsearch.sh).
SET SESSION innodb_ft_user_stopword_table = CONCAT(DATABASE(), '/palavrasvazias');
OPTIMIZE TABLE buscachamados;
