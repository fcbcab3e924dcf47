SET NAMES utf8mb4;

-- Varnel database.
-- Several tables are shared with other programs of the house, so they carry
-- columns this program never shows: keep them, the registers declare them.
-- No foreign keys: related rows are joined by plain equality and deletes
-- never cascade (a deleted ticket keeps its notes).
-- Table names are resolved case-insensitively (lower_case_table_names=1).
-- Every table is InnoDB with a primary key, so that it also runs on a Galera
-- cluster; the tables that other programs write without a column list carry
-- an invisible one.

-- ---------------------------------------------------------------- tickets

CREATE TABLE IF NOT EXISTS CadChamados (
  CodChamado BIGINT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  codcli INT,
  CNPJ VARCHAR(20),
  CodSolicitante INT,
  Tipo INT,
  codsis INT,
  codtecnico INT,
  codresponsavel INT,
  Assunto VARCHAR(80),
  Complemento LONGTEXT,
  DtChamado DATE,
  HrChamado TIME,
  DtPrevisao DATE,
  DtEncerrado DATE,
  HrEncerrado TIME,
  solucao LONGTEXT,
  CodFuncEncerra INT,
  FuncEncerra VARCHAR(30),
  -- the dashboard lists open tickets (DtEncerrado IS NULL) by forecast date
  KEY ix_chamados_aberto (DtEncerrado, DtPrevisao),
  KEY ix_chamados_aberto_tipo (DtEncerrado, Tipo, codcli),
  KEY ix_chamados_resp (codresponsavel, DtEncerrado, DtPrevisao, Tipo, codcli),
  KEY ix_chamados_tecnico (codtecnico, DtEncerrado, Tipo, codcli),
  KEY ix_chamados_cli (codcli),
  KEY ix_chamados_cnpj (CNPJ)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

CREATE TABLE IF NOT EXISTS ChamadosItens (
  CodItem INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  CodChamado BIGINT,
  Data DATE,
  Hora TIME,
  Dizeres LONGTEXT,
  CodUsuario INT,
  Usuario VARCHAR(20),
  KEY ix_chamadositens_chamado (CodChamado)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

CREATE TABLE IF NOT EXISTS TipoChamados (
  CodTipo INT NOT NULL PRIMARY KEY,
  Descricao VARCHAR(20),
  Dias INT
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

CREATE TABLE IF NOT EXISTS CadSistemas (
  codsis INT NOT NULL PRIMARY KEY,
  sistema VARCHAR(20)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

CREATE TABLE IF NOT EXISTS cadsolicitante (
  codsolicitante INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  codcli INT,
  nome VARCHAR(60),
  tel1 VARCHAR(20),
  tel2 VARCHAR(20),
  tel3 VARCHAR(20),
  email VARCHAR(100),
  dtnascimento DATE,
  ativo VARCHAR(1),
  KEY ix_solicitante_cli (codcli)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- ---------------------------------------------------------------- clients

-- InnoDB, like every other table. Its worst-case row (211 columns at full
-- utf8mb4 width) passes InnoDB's 8 KB inline limit, which real rows never come
-- near; the strict check is relaxed for this statement only.
SET SESSION innodb_strict_mode = OFF;
CREATE TABLE IF NOT EXISTS cadcliente (
  codcli BIGINT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  cliente VARCHAR(80),
  fantasia VARCHAR(50),
  cnpj VARCHAR(20),
  cpf VARCHAR(15),
  ie VARCHAR(25),
  insc_municipal VARCHAR(20),
  suframa VARCHAR(9),
  rg VARCHAR(20),
  orgexp VARCHAR(10),
  dtemissao DATE,
  dtnascimento DATE,
  DtFundacao DATE,
  endereco VARCHAR(50),
  numero VARCHAR(8),
  complemento VARCHAR(70),
  bairro VARCHAR(30),
  cidade VARCHAR(40),
  uf VARCHAR(2),
  cep VARCHAR(15),
  codmunicipio INT,
  codpais INT,
  -- rows appended with only a few columns set (supplier turned client) still get a country
  pais VARCHAR(20) DEFAULT 'BRASIL',
  PontoReferencia VARCHAR(40),
  caixapostal VARCHAR(20),
  cep_caixapostal VARCHAR(20),
  tel1 VARCHAR(15),
  tel2 VARCHAR(15),
  tel3 VARCHAR(15),
  OpTel1 VARCHAR(13),
  OpTel2 VARCHAR(13),
  OpTel3 VARCHAR(13),
  telcontato VARCHAR(20),
  contato VARCHAR(30),
  email VARCHAR(160),
  CodRamo INT,
  CodFunc INT,
  Ativo VARCHAR(1),
  HabilitadoNF VARCHAR(1),
  MotivoNHabilitado VARCHAR(30),
  CredICMS VARCHAR(1),
  regIbama VARCHAR(1),
  ContaCorrente VARCHAR(1),
  PrazoContaCorrente INT,
  limcred DOUBLE,
  Analise VARCHAR(11),
  DiaVencimento INT,
  PerMensalidade DOUBLE,
  periodicidade INT,
  tipovenda VARCHAR(1),
  Pasta VARCHAR(15),
  obs LONGTEXT,
  mae VARCHAR(80),
  pai VARCHAR(80),
  enderecomae VARCHAR(50),
  enderecopai VARCHAR(50),
  bairromae VARCHAR(30),
  bairropai VARCHAR(30),
  cidademae VARCHAR(30),
  cidadepai VARCHAR(30),
  ufmae VARCHAR(2),
  ufpai VARCHAR(2),
  cepmae VARCHAR(20),
  ceppai VARCHAR(12),
  cpfmae VARCHAR(20),
  cpfpai VARCHAR(20),
  identidademae VARCHAR(20),
  identidadepai VARCHAR(20),
  telmae VARCHAR(20),
  telpai VARCHAR(20),
  dtcadastro DATE,
  usuario VARCHAR(20),
  codusuario INT,
  dtultalteracao DATE,
  usualteracao VARCHAR(20),
  dtprimeiroservico DATE,
  dtultvisita DATE,
  -- columns of the other programs of the house, carried unchanged
  aberturafirma DATE,
  Agencia1 VARCHAR(50),
  Agencia2 VARCHAR(50),
  Apelido VARCHAR(40),
  apelidocliente VARCHAR(20),
  Aprovacao DATE,
  atividade VARCHAR(30),
  bairrosocio VARCHAR(40),
  Banco1 VARCHAR(50),
  Banco2 VARCHAR(50),
  bolsista VARCHAR(1),
  capitalsocio DOUBLE,
  Cargo VARCHAR(80),
  CargoConjuge VARCHAR(50),
  casapropriasocio VARCHAR(1),
  cei VARCHAR(20),
  cepsocio VARCHAR(20),
  cidadesocio VARCHAR(50),
  clienteExterior VARCHAR(1),
  CodArea INT,
  codbairro INT,
  codcidade INT,
  CodContaPrestador VARCHAR(20),
  CodContaTomador VARCHAR(20),
  CodConvenio INT,
  codintempresa INT,
  CodPartFortes BIGINT,
  complendsocio VARCHAR(50),
  comprador VARCHAR(50),
  condpgto VARCHAR(20),
  conjuge VARCHAR(80),
  Conta1 VARCHAR(15),
  Conta2 VARCHAR(15),
  contatomae VARCHAR(50),
  contatopai VARCHAR(50),
  cpfsocio VARCHAR(20),
  dtadesaoprogpontos DATE,
  dtemissaorg DATE,
  dtnascimentomae DATE,
  dtnascimentopai DATE,
  DtProxVisit DATE,
  Empresa VARCHAR(80),
  Empresa1 VARCHAR(80),
  Empresa2 VARCHAR(80),
  empresaconjuge VARCHAR(50),
  empresamae VARCHAR(50),
  empresapai VARCHAR(50),
  EndEmpresa VARCHAR(80),
  enderecosocio VARCHAR(50),
  EndRef1 VARCHAR(80),
  EndRef2 VARCHAR(80),
  estadocivil VARCHAR(20),
  FoneEmpresa VARCHAR(15),
  FoneEmpresa1 VARCHAR(20),
  FoneEmpresa2 VARCHAR(20),
  fornec1condicaosocio VARCHAR(20),
  fornec1contatosocio VARCHAR(30),
  fornec1mediasocio DOUBLE,
  fornec1socio VARCHAR(80),
  fornec1telsocio VARCHAR(20),
  fornec2condicaosocio VARCHAR(20),
  fornec2contatosocio VARCHAR(30),
  fornec2mediasocio DOUBLE,
  fornec2socio VARCHAR(80),
  fornec2telsocio VARCHAR(20),
  fornec3condicaosocio VARCHAR(20),
  fornec3contatosocio VARCHAR(30),
  fornec3mediasocio DOUBLE,
  fornec3socio VARCHAR(80),
  fornec3telsocio VARCHAR(20),
  FORNECEDOR VARCHAR(1),
  foto VARCHAR(1000),
  gerente VARCHAR(50),
  ie_st VARCHAR(20),
  loja1 VARCHAR(80),
  loja2 VARCHAR(80),
  loja3 VARCHAR(80),
  mediacompraavistasocio DOUBLE,
  mediacompraprazo DOUBLE,
  Naturalidade VARCHAR(20),
  nit VARCHAR(20),
  NumBombas INT,
  ObsDP VARCHAR(200),
  percicms INT,
  PessoaAprovacao VARCHAR(25),
  pontos DOUBLE,
  Prazo INT,
  PredioProprio VARCHAR(1),
  prediopropriosocio VARCHAR(1),
  profissao VARCHAR(50),
  profissaomae VARCHAR(30),
  profissaopai VARCHAR(30),
  programadepontos VARCHAR(1),
  QtVeiculos INT,
  RedaConjuge DOUBLE,
  reducaoicms DOUBLE,
  referencia1 VARCHAR(80),
  referencia2 VARCHAR(80),
  referencia3 VARCHAR(80),
  Renda DOUBLE,
  RendaConjuge DOUBLE,
  revenda VARCHAR(1),
  rgsocio VARCHAR(20),
  sexo VARCHAR(10),
  situacaocasal VARCHAR(1),
  SituacaoSPC VARCHAR(40),
  socio VARCHAR(80),
  tel1socio VARCHAR(20),
  tel2socio VARCHAR(20),
  telampmae VARCHAR(20),
  telcomprador VARCHAR(20),
  telconjuge VARCHAR(20),
  telcontatomae VARCHAR(20),
  telcontatopai VARCHAR(20),
  telemppai VARCHAR(20),
  telgerente VARCHAR(20),
  telloja1 VARCHAR(20),
  telloja2 VARCHAR(20),
  telloja3 VARCHAR(20),
  telref1 VARCHAR(20),
  telref2 VARCHAR(20),
  telref3 VARCHAR(20),
  teltrabconjuge VARCHAR(20),
  tempomoradiasocio VARCHAR(40),
  TempoResidencia VARCHAR(40),
  TempoServico DATE,
  TipoBairro VARCHAR(20),
  TipoConta1 VARCHAR(20),
  TipoConta2 VARCHAR(20),
  tipofj VARCHAR(20),
  TipoLogradouro VARCHAR(20),
  TipoResidencia VARCHAR(40),
  TpFrete VARCHAR(3),
  ufsocio VARCHAR(2),
  KEY ix_cliente_nome (cliente),
  KEY ix_cliente_cnpj (cnpj),
  KEY ix_cliente_cpf (cpf),
  KEY ix_cliente_fantasia (fantasia),
  KEY ix_cliente_ativo (Ativo, cliente),
  KEY ix_cliente_vendedor (CodFunc, cliente),
  KEY ix_cliente_rg (rg),
  KEY ix_cliente_ie (ie),
  KEY ix_cliente_endereco (endereco),
  KEY ix_cliente_tel1 (tel1),
  KEY ix_cliente_tel2 (tel2),
  KEY ix_cliente_cidade (cidade, cliente),
  KEY ix_cliente_municipio (codmunicipio),
  -- a business line that a client uses is not deleted
  KEY ix_cliente_ramo (CodRamo)
) ENGINE=InnoDB ROW_FORMAT=DYNAMIC DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
SET SESSION innodb_strict_mode = ON;

CREATE TABLE IF NOT EXISTS cadcontatos (
  CodContato INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  nome VARCHAR(40),
  contato VARCHAR(50),
  cnpj VARCHAR(20),
  endereco VARCHAR(80),
  numero VARCHAR(20),
  bairro VARCHAR(30),
  cidade VARCHAR(40),
  uf VARCHAR(2),
  codmunicipio INT,
  tel1 VARCHAR(20),
  tel2 VARCHAR(20),
  tel3 VARCHAR(20),
  telcontato VARCHAR(20),
  codramoatv INT,
  status VARCHAR(30),
  responsavel VARCHAR(90),
  codresponsavel INT,
  dtcadastro DATE,
  hrcadastro TIME,
  dtlicacao DATE,
  hrligacao TIME,
  dtprevvisita DATE,
  dtvisita DATE,
  dtfechamento DATE,
  qtfuncionarios INT,
  qtusuarios INT,
  qtpdv INT,
  qtalunos INT,
  qtparcelas INT,
  valoravista DOUBLE,
  valoraprazo DOUBLE,
  sistemaatacado VARCHAR(1),
  sistemacomandaeletronica VARCHAR(1),
  sistemaescolar VARCHAR(1),
  sistemaestetica VARCHAR(1),
  sistemaforcavenda VARCHAR(1),
  sistemaotica VARCHAR(1),
  sistemarestaurante VARCHAR(1),
  sistemavarejo VARCHAR(1),
  emissornfe VARCHAR(1),
  obs LONGTEXT,
  codcli INT,
  codvendedor INT,
  vendedor VARCHAR(40),
  dtvalidade DATE,
  KEY ix_contatos_nome (nome),
  -- tel1 is the duplicate check of the quick entry
  KEY ix_contatos_tel1 (tel1),
  KEY ix_contatos_cnpj (cnpj),
  KEY ix_contatos_resp (codresponsavel),
  -- the list by stage, and each user's own list, in the order of the names
  KEY ix_contatos_status (status, nome),
  KEY ix_contatos_resp_nome (codresponsavel, nome)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Same definition the business-line register uses when it finds the table
-- missing, so both paths give the same table (InnoDB, as every table: a cluster replicates no other engine).
CREATE TABLE IF NOT EXISTS cadramosativ (
  CodRamo INT(11) NOT NULL AUTO_INCREMENT,
  Ramo VARCHAR(30) DEFAULT NULL,
  PRIMARY KEY (CodRamo)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- Official IBGE list, loaded from municipios.tsv. The columns of that file come
-- in the order id, iduf, nome, uf, codpais, pais, CEPMU: load with a column list.
CREATE TABLE IF NOT EXISTS u_nfe_municipios (
  id INT NOT NULL PRIMARY KEY,
  nome VARCHAR(55),
  uf VARCHAR(2),
  iduf INT,
  codpais INT,
  pais VARCHAR(20),
  CEPMU VARCHAR(12),
  KEY ix_municipios_nome (nome),
  KEY ix_municipios_uf (uf)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Orders and invoices are written by other programs of the house, read only here.
CREATE TABLE IF NOT EXISTS pedido (
  numped BIGINT NOT NULL PRIMARY KEY,
  codcli INT,
  dtpedido DATE,
  dtfatura DATE,
  numnota INT,
  vlliquido DOUBLE,
  pontos DOUBLE,
  KEY ix_pedido_cli (codcli, dtpedido)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

CREATE TABLE IF NOT EXISTS pedidoitens (
  CodLinha BIGINT NOT NULL AUTO_INCREMENT INVISIBLE PRIMARY KEY,
  numped BIGINT,
  codcli INT,
  dtpedido DATE,
  codprod INT,
  qt DOUBLE,
  punit DOUBLE,
  vlliq DOUBLE,
  Estatistica VARCHAR(1),
  KEY ix_pedidoitens_ped (numped),
  KEY ix_pedidoitens_cli (codcli),
  KEY ix_pedidoitens_prod (codprod),
  KEY ix_pedidoitens_prod_est (codprod, Estatistica, numped)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Only the client code matters here: a client with invoices cannot be deleted.
CREATE TABLE IF NOT EXISTS nfsaidas (
  CodLinha BIGINT NOT NULL AUTO_INCREMENT INVISIBLE PRIMARY KEY,
  codcli INT,
  KEY ix_nfsaidas_cli (codcli)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- ---------------------------------------------------------------- registers

CREATE TABLE IF NOT EXISTS cadfornec (
  codfornec BIGINT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  fornecedor VARCHAR(90),
  fantasia VARCHAR(50),
  cgc VARCHAR(19),
  cpf VARCHAR(50),
  ie VARCHAR(50),
  ie_st VARCHAR(20),
  insc_municipal VARCHAR(20),
  suframa INT,
  nit VARCHAR(20),
  cei VARCHAR(20),
  endereco VARCHAR(60),
  numero VARCHAR(5),
  complemento VARCHAR(50),
  bairro VARCHAR(50),
  cidade VARCHAR(40),
  uf VARCHAR(2),
  cep VARCHAR(11),
  codmunicipio INT,
  codpais INT,
  pais VARCHAR(20),
  TipoLogradouro VARCHAR(20),
  TipoBairro VARCHAR(20),
  caixapostal VARCHAR(20),
  cep_caixapostal VARCHAR(20),
  tel1 VARCHAR(20),
  tel2 VARCHAR(20),
  tel3 VARCHAR(20),
  telcontato VARCHAR(20),
  contato VARCHAR(50),
  email VARCHAR(80),
  Classificacao VARCHAR(1),
  diasentregamercadoria INT,
  prazoentrega INT,
  ativo VARCHAR(1),
  dtulcompra DATE,
  dtultrecebimento DATE,
  CodContaPrestador VARCHAR(15),
  CodContaTomador VARCHAR(15),
  CodPartFortes BIGINT,
  KEY ix_fornec_nome (fornecedor),
  KEY ix_fornec_cgc (cgc),
  KEY ix_fornec_cpf (cpf),
  KEY ix_fornec_fantasia (fantasia)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

CREATE TABLE IF NOT EXISTS cadfunc (
  codfunc INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  nome VARCHAR(50),
  Apelido VARCHAR(50),
  nome2 VARCHAR(50),
  funcao VARCHAR(50),
  CBO INT,
  codmatricula INT,
  cpf VARCHAR(15),
  identidade VARCHAR(20),
  ctps VARCHAR(15),
  pis VARCHAR(20),
  titulo VARCHAR(20),
  reservista VARCHAR(20),
  sro VARCHAR(10),
  sexo VARCHAR(1),
  dtnascimento DATE,
  dtadmissao DATE,
  dtdemissao DATE,
  dtcadastro DATE,
  endereco VARCHAR(50),
  Numero VARCHAR(7),
  bairro VARCHAR(30),
  cidade VARCHAR(30),
  Uf VARCHAR(2),
  cep VARCHAR(11),
  tel1 VARCHAR(20),
  tel2 VARCHAR(20),
  tel3 VARCHAR(20),
  Email VARCHAR(80),
  IMEI VARCHAR(20),
  ativo VARCHAR(1),
  recebecomissao VARCHAR(1),
  perccomiss DOUBLE,
  especial VARCHAR(1),
  comissaoespecial DOUBLE,
  tipovendedor VARCHAR(1),
  supervisor VARCHAR(1),
  Revenda VARCHAR(1),
  Motorista VARCHAR(1),
  Premio DOUBLE,
  QtSalario INT,
  NumDependente INT,
  NumPedInicial INT,
  NumPedAtual INT,
  KEY ix_func_nome (nome)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

CREATE TABLE IF NOT EXISTS cadusuario (
  codusur INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  login VARCHAR(50),
  -- Holds either the password as typed or the raw bytes of AES_ENCRYPT.
  -- latin1 keeps any byte sequence unchanged, and its case-insensitive
  -- collation lets a typed password match one stored in upper case.
  senha VARCHAR(50) CHARACTER SET latin1 COLLATE latin1_swedish_ci,
  perfil VARCHAR(50),
  codfunc INT,
  depto VARCHAR(50),
  codcaixa INT,
  status VARCHAR(1),
  LiberaPreco VARCHAR(1),
  LiberaAtraso VARCHAR(1),
  AlteraCompra VARCHAR(1),
  AlteraJuros VARCHAR(1),
  CancelaAbastecimento VARCHAR(1),
  CancelaSangria VARCHAR(1),
  FechaCaixa VARCHAR(1),
  RecebeTitPeloCaixa VARCHAR(1),
  KEY ix_usuario_login (login)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

CREATE TABLE IF NOT EXISTS cadperfil (
  codperfil INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  perfil VARCHAR(50),
  cadclient VARCHAR(1),
  cadcontagerencial VARCHAR(1),
  caddepartamento VARCHAR(1),
  cadempresa VARCHAR(1),
  cadforncedor VARCHAR(1),
  cadfuncionario VARCHAR(1),
  cadgrupoconta VARCHAR(1),
  cadproduto VARCHAR(1),
  opbaixavale VARCHAR(1),
  opinvale VARCHAR(1),
  relaniversario VARCHAR(1),
  relclientessemmovimentacao VARCHAR(1)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

CREATE TABLE IF NOT EXISTS cadmoeda (
  codmoeda INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  moeda VARCHAR(50),
  tipo VARCHAR(2),
  prazo INT,
  parcela VARCHAR(1),
  CartDebito VARCHAR(1),
  enviatablet VARCHAR(1),
  teclaatalho VARCHAR(3),
  txadministrativa DOUBLE,
  txfixa DOUBLE,
  VlMin DOUBLE,
  codbanco INT,
  codfornec INT,
  saldoinicial DOUBLE,
  saldoatual DOUBLE,
  KEY ix_moeda_nome (moeda)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

CREATE TABLE IF NOT EXISTS cadbanco (
  codbanco INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  banco VARCHAR(50),
  numbanco VARCHAR(50),
  agencia VARCHAR(20),
  contacorrente VARCHAR(25)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- ---------------------------------------------------------------- finance

CREATE TABLE IF NOT EXISTS cadcontagerencial (
  codconta INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  descricao VARCHAR(50),
  codgrupoconta INT,
  despesa VARCHAR(1),
  Fixa VARCHAR(1),
  CodContaN4 VARCHAR(30),
  KEY ix_contagerencial_desc (descricao)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

CREATE TABLE IF NOT EXISTS cadgrupoconta (
  CodGrupoConta INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  Descricao VARCHAR(20)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

CREATE TABLE IF NOT EXISTS cadcontacontabilnv4 (
  CodContaN4 VARCHAR(11) NOT NULL PRIMARY KEY,
  CodContaN3 VARCHAR(11),
  Descricao VARCHAR(60)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

CREATE TABLE IF NOT EXISTS contaspagar (
  coddebito BIGINT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  codfornec BIGINT,
  codfunc INT,
  codconta INT,
  historico VARCHAR(500),
  dtvencimento DATE,
  valor DOUBLE,
  dtpagamento DATE,
  vlpago DOUBLE,
  numnota INT,
  dtemissaonf DATE,
  Duplicata VARCHAR(20),
  tipo VARCHAR(1),
  dtlancamento DATE,
  Usuario VARCHAR(20),
  CodUsuario INT,
  CodFilial INT,
  codcaixa INT,
  -- The installment series the row was written in and its place there (see the receivables).
  IdSerie CHAR(36) INVISIBLE,
  LinhaSerie SMALLINT UNSIGNED INVISIBLE,
  UNIQUE KEY ux_pagar_serie (IdSerie, LinhaSerie),
  -- The cash flow's due-date windows read their sums from the index alone.
  KEY ix_pagar_fluxo (dtvencimento, codconta, dtpagamento, codfornec, codfunc, valor, vlpago),
  -- The cash flow's statement reads its pages in this order (the key follows the date in the index).
  KEY ix_pagar_vencimento (dtvencimento),
  KEY ix_pagar_fornec (codfornec),
  KEY ix_pagar_func (codfunc),
  KEY ix_pagar_conta (codconta)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

CREATE TABLE IF NOT EXISTS contasreceber (
  codrec BIGINT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  codcli INT,
  codfunc INT,
  numped BIGINT,
  avulso VARCHAR(1),
  codconta INT,
  historico VARCHAR(100),
  parcela VARCHAR(50),
  dtvencimento DATE,
  dtfaturamento DATE,
  dtquitacao DATE,
  cxencerrado DATE,
  vlliq DOUBLE,
  vlsubtotal DOUBLE,
  vltotal DOUBLE,
  vldesc DOUBLE,
  vlcomissao DOUBLE,
  perccomiss DOUBLE,
  txjuros DOUBLE,
  txadministrativa DOUBLE,
  moeda INT,
  moedaorig INT,
  numerodocumento VARCHAR(30),
  autorizacao VARCHAR(20),
  numbanco VARCHAR(5),
  numcheque VARCHAR(15),
  StatusCH VARCHAR(20),
  comanda VARCHAR(20),
  Usuario VARCHAR(20),
  CodUsuario INT,
  CodFilial INT,
  codcaixa INT,
  acertado VARCHAR(1),
  lote VARCHAR(30),
  cpf VARCHAR(15),
  nomeusur VARCHAR(50),
  codusur INT,
  codusurbaixa INT,
  codvendedor INT,
  codbanco INT,
  -- The installment series the row was written in and its place there: a series whose answer to COMMIT was
  -- lost is looked for on a new link, and a second press cannot store it twice. Invisible, so that statements
  -- without a column list see the table as before.
  IdSerie CHAR(36) INVISIBLE,
  LinhaSerie SMALLINT UNSIGNED INVISIBLE,
  UNIQUE KEY ux_receber_serie (IdSerie, LinhaSerie),
  KEY ix_receber_cli_quitacao (codcli, dtquitacao),
  -- The cash flow's due-date windows read their sums from the index alone.
  KEY ix_receber_fluxo (dtvencimento, parcela, cxencerrado, dtquitacao, codcli, codfunc, vlliq),
  -- The cash flow's statement reads its pages in this order (the key follows the date in the index).
  KEY ix_receber_vencimento (dtvencimento),
  KEY ix_receber_ped (numped),
  KEY ix_receber_func (codfunc),
  KEY ix_receber_conta (codconta)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- ---------------------------------------------------------------- products

CREATE TABLE IF NOT EXISTS cadprod (
  codprod INT NOT NULL PRIMARY KEY,
  descricao VARCHAR(50),
  Referencia VARCHAR(20),
  codfabricante VARCHAR(25),
  ean13 VARCHAR(20),
  aplicacao VARCHAR(50),
  EndProd VARCHAR(10),
  punit DOUBLE,
  vlmenorpreco DOUBLE,
  qtestoque DOUBLE,
  codmarca INT,
  codsecao INT,
  codfornec INT,
  dtcadastro DATE,
  foto VARCHAR(20),
  excluido VARCHAR(1),
  materiaprima VARCHAR(1),
  TabPreco VARCHAR(1),
  Veiculo VARCHAR(1),
  TWchassi VARCHAR(20),
  TWrenavam VARCHAR(20),
  TWxCor VARCHAR(40),
  KEY ix_prod_desc (descricao),
  KEY ix_prod_secao (codsecao),
  KEY ix_prod_marca (codmarca),
  KEY ix_prod_ref (Referencia),
  KEY ix_prod_ean (ean13),
  KEY ix_prod_fabricante (codfabricante)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

CREATE TABLE IF NOT EXISTS cadmarcas (
  codmarca INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  marca VARCHAR(20)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

CREATE TABLE IF NOT EXISTS cadsecao (
  codsecao INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  secao VARCHAR(50),
  coddepto INT
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

CREATE TABLE IF NOT EXISTS caddepartamento (
  coddepto INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  departamento VARCHAR(50)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- ---------------------------------------------------------------- installation

CREATE TABLE IF NOT EXISTS cadempresa (
  codempresa INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  fantasia VARCHAR(50),
  cnpj VARCHAR(20),
  endereco VARCHAR(50),
  numero VARCHAR(20),
  bairro VARCHAR(30),
  cidade VARCHAR(30),
  uf VARCHAR(2),
  telefone VARCHAR(15)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Single row. Like the other tables written without a column list, its key is invisible.
CREATE TABLE IF NOT EXISTS cadparametos (
  CodLinha BIGINT NOT NULL AUTO_INCREMENT INVISIBLE PRIMARY KEY,
  CriticaCadCli VARCHAR(1),
  fotos VARCHAR(60)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- One row per rule two workstations must never check at the same time (a client's tax id is stored once):
-- a save writes its rule's row first inside its transaction, and that row's lock holds the other save until
-- the commit, on one server and on every node of a cluster alike.
CREATE TABLE IF NOT EXISTS guardas (
  nome VARCHAR(40) NOT NULL PRIMARY KEY,
  vezes BIGINT NOT NULL DEFAULT 0
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- ---------------------------------------------------------------- routes

-- The place of each address already found on the map, per client (0: the software house itself), so that the
-- route view asks the geocoder only for an address it has not seen; the address is compared byte for byte.
CREATE TABLE IF NOT EXISTS geocodigos (
  codcli INT NOT NULL,
  endereco VARCHAR(255) COLLATE utf8mb4_bin NOT NULL,
  latitude DOUBLE NOT NULL,
  longitude DOUBLE NOT NULL,
  PRIMARY KEY (codcli, endereco)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

CREATE TABLE IF NOT EXISTS clienterota (
  CodLinha BIGINT NOT NULL AUTO_INCREMENT INVISIBLE PRIMARY KEY,
  codcli INT,
  codrota INT,
  PosicaoCliente INT,
  KEY ix_clienterota_rota (codrota)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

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
