SET NAMES utf8mb4;

-- Demo data for a small software house. Load into an empty database
-- created from schema.sql. Passwords are stored encrypted with the
-- installation key (four digits, as text), which the loader puts in the
-- session variable @pwkey before running this file.
-- Dates are relative to the load day, so the ticket dashboard and the
-- cash flow always have overdue, due-today and future items.

-- Refuse to go on without the key: AES_ENCRYPT with a NULL key would
-- store NULL passwords and nobody could log in.
CREATE TEMPORARY TABLE demo_pwkey_check (pwkey VARCHAR(50) NOT NULL);
INSERT INTO demo_pwkey_check (pwkey) VALUES (@pwkey);
DROP TEMPORARY TABLE demo_pwkey_check;

-- ---------------------------------------------------------------- installation

INSERT INTO cadempresa (codempresa, fantasia, cnpj, endereco, numero, bairro, cidade, uf, telefone) VALUES
  (1, 'VARNEL SISTEMAS', '11.444.777/0001-61', 'RUA DOM AQUINO', '1354', 'CENTRO', 'CAMPO GRANDE', 'MS', '(67)3321-4455');

-- The product photo folder is set on each installation.
INSERT INTO cadparametos (CriticaCadCli, fotos) VALUES
  ('S', '');

-- ---------------------------------------------------------------- people

-- Employees. Sellers are the ones with recebecomissao S. Birthdays sit a few weeks or months
-- away from the load day, so the login never shows the birthday greeting by chance.
INSERT INTO cadfunc (codfunc, nome, Apelido, funcao, cpf, identidade, sexo, dtnascimento, dtadmissao, dtcadastro, endereco, Numero, bairro, cidade, Uf, cep, tel1, Email, ativo, recebecomissao, perccomiss, especial, comissaoespecial, tipovendedor, supervisor, Revenda, Motorista, Premio, QtSalario, NumDependente, NumPedInicial, NumPedAtual) VALUES
  (1, 'ROBERTO VARNEL DE OLIVEIRA', 'ROBERTO', 'DIRETOR', '752.657.865-03', '958734', 'M', CURRENT_DATE - INTERVAL 44 YEAR - INTERVAL 95 DAY, '2012-01-01', '2012-01-01', 'RUA 14 DE JULHO', '100', 'CENTRO', 'CAMPO GRANDE', 'MS', '79.010-100', '(67)99678-6530', 'roberto@varnel.com.br', 'S', 'N', 0.0, 'N', 0.0, NULL, 'N', 'N', 'N', 0.0, 1, 0, 1001, 1001),
  (2, 'MARIA APARECIDA DOS SANTOS', 'MARIA', 'TECNICA DE SUPORTE', '377.936.980-02', '948066', 'F', CURRENT_DATE - INTERVAL 38 YEAR - INTERVAL 40 DAY, '2013-02-01', '2013-02-01', 'RUA BARAO DO RIO BRANCO', '137', 'AMAMBAI', 'CAMPO GRANDE', 'MS', '79.011-111', '(67)98406-6989', 'maria@varnel.com.br', 'S', 'N', 0.0, 'N', 0.0, NULL, 'N', 'N', 'N', 0.0, 1, 1, 2001, 2001),
  (3, 'JOAO PEDRO FERREIRA', '', 'TECNICO DE SUPORTE', '871.207.939-18', '893975', 'M', CURRENT_DATE - INTERVAL 37 YEAR - INTERVAL 200 DAY, '2014-03-01', '2014-03-01', 'RUA MARACAJU', '174', 'JARDIM DOS ESTADOS', 'CAMPO GRANDE', 'MS', '79.012-122', '(67)99871-7042', 'joao@varnel.com.br', 'S', 'N', 0.0, 'N', 0.0, NULL, 'N', 'N', 'N', 0.0, 1, 2, 3001, 3001),
  (4, 'CARLOS EDUARDO BARBOSA', 'CARLAO', 'VENDEDOR', '459.334.835-83', '117973', 'M', CURRENT_DATE - INTERVAL 41 YEAR - INTERVAL 130 DAY, '2015-04-01', '2015-04-01', 'AVENIDA MATO GROSSO', '211', 'SAO FRANCISCO', 'CAMPO GRANDE', 'MS', '79.013-133', '(67)98574-5985', 'carlos@varnel.com.br', 'S', 'S', 5.0, 'N', 0.0, 'E', 'N', 'N', 'N', 0.0, 1, 0, 4001, 4001),
  (5, 'FERNANDA LIMA RODRIGUES', 'FERNANDA', 'VENDEDORA', '738.119.852-56', '230299', 'F', CURRENT_DATE - INTERVAL 37 YEAR - INTERVAL 300 DAY, '2016-05-01', '2016-05-01', 'RUA JOAQUIM MURTINHO', '248', 'MONTE CASTELO', 'CAMPO GRANDE', 'MS', '79.014-144', '(67)99870-1818', 'fernanda@varnel.com.br', 'S', 'S', 4.5, 'N', 0.0, 'I', 'N', 'N', 'N', 0.0, 1, 1, 5001, 5001),
  (6, 'PAULO HENRIQUE ALVES', '', 'AUXILIAR FINANCEIRO', '537.064.176-50', '475522', 'M', CURRENT_DATE - INTERVAL 39 YEAR - INTERVAL 250 DAY, '2017-06-01', '2017-06-01', 'RUA PEDRO CELESTINO', '285', 'TIRADENTES', 'CAMPO GRANDE', 'MS', '79.015-155', '(67)99633-5906', 'paulo@varnel.com.br', 'S', 'N', 0.0, 'N', 0.0, NULL, 'N', 'N', 'N', 0.0, 1, 2, 6001, 6001);

INSERT INTO cadperfil (codperfil, perfil, cadclient, cadcontagerencial, caddepartamento, cadempresa, cadforncedor, cadfuncionario, cadgrupoconta, cadproduto, opbaixavale, opinvale, relaniversario, relclientessemmovimentacao) VALUES
  (1, 'ADMINISTRADOR', 'S', 'S', 'S', 'S', 'S', 'S', 'S', 'S', 'S', 'S', 'S', 'S'),
  (2, 'SUPORTE', 'S', 'N', 'N', 'N', 'N', 'N', 'N', 'S', 'N', 'N', 'S', 'N');

-- Users. Passwords are what the login dialog sends (lower case) encrypted
-- with the installation key. JOAO is blocked (status N).
INSERT INTO cadusuario (codusur, login, senha, perfil, codfunc, depto, codcaixa, status, LiberaPreco, LiberaAtraso, AlteraCompra, AlteraJuros, CancelaAbastecimento, CancelaSangria, FechaCaixa, RecebeTitPeloCaixa) VALUES
  (1, 'ADMIN', AES_ENCRYPT('admin', @pwkey), '1', 1, 'DIRETORIA', 1, 'S', 'S', 'S', 'S', 'S', 'S', 'S', 'S', 'S'),
  (2, 'MARIA', AES_ENCRYPT('maria12', @pwkey), '1', 2, 'SUPORTE', 1, 'S', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N'),
  (3, 'JOAO', AES_ENCRYPT('joao', @pwkey), '1', 3, 'SUPORTE', 1, 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N'),
  (4, 'CARLOS', AES_ENCRYPT('carlos', @pwkey), '1', 4, 'COMERCIAL', 1, 'S', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N');

INSERT INTO cadramosativ (CodRamo, Ramo) VALUES
  (1, 'SUPERMERCADO'),
  (2, 'FARMACIA'),
  (3, 'RESTAURANTE'),
  (4, 'AUTO PECAS'),
  (5, 'LOJA DE ROUPAS'),
  (6, 'ESCOLA'),
  (7, 'DISTRIBUIDORA'),
  (8, 'OUTROS');

-- ---------------------------------------------------------------- clients

-- Clients. 17 and 19 are inactive. pontos and the purchase dates are set after the orders.
INSERT INTO cadcliente (codcli, cliente, fantasia, cnpj, cpf, ie, rg, orgexp, dtemissao, dtnascimento, DtFundacao, endereco, numero, complemento, bairro, cidade, uf, cep, codmunicipio, codpais, pais, tel1, tel2, OpTel1, OpTel2, telcontato, contato, email, CodRamo, CodFunc, Ativo, HabilitadoNF, MotivoNHabilitado, CredICMS, ContaCorrente, PrazoContaCorrente, limcred, Analise, DiaVencimento, PerMensalidade, periodicidade, tipovenda, Pasta, obs, mae, dtcadastro, usuario, codusuario, dtultalteracao, usualteracao, dtprimeiroservico, dtultvisita, tipofj, pontos) VALUES
  (1, 'SUPERMERCADO PANTANAL LTDA', 'SUPER PANTANAL', '34.384.231/0001-68', NULL, '233975373', NULL, NULL, NULL, NULL, '1990-04-11', 'RUA ANTONIO MARIA COELHO', '2450', '', 'JARDIM DOS ESTADOS', 'CAMPO GRANDE', 'MS', '79.100-086', 5002704, 1058, 'BRASIL', '(67)98106-4848', '', 'TIM', '', '(67)98106-4848', 'SERGIO MATOS', 'contato@superpantanal.com.br', 1, 4, 'S', 'S', '', 'N', 'N', 0, 15000.0, 'ÓTIMO', 10, 3.5, 30, 'V', '0001', 'CLIENTE DESDE A PRIMEIRA VERSAO DO SISTEMA. TEM 6 CAIXAS.', '', '2016-06-08', 'ADMIN', 1, NULL, NULL, NULL, NULL, 'J', 0.0),
  (2, 'FARMACIA BOA SAUDE LTDA', 'FARMACIA BOA SAUDE', '65.710.183/0001-84', NULL, '530142013', NULL, NULL, NULL, NULL, '1996-08-20', 'RUA 14 DE JULHO', '1820', '', 'CENTRO', 'CAMPO GRANDE', 'MS', '79.040-844', 5002704, 1058, 'BRASIL', '(67)99502-7134', '', 'OI', '', '(67)99502-7134', 'LUCIANA PRADO', 'contato@farmaciaboasaude.com.br', 2, 4, 'S', 'S', '', 'N', 'N', 0, 8000.0, 'BOM', 15, 2.0, 30, 'V', '0002', '', '', '2017-11-15', 'ADMIN', 1, NULL, NULL, NULL, NULL, 'J', 0.0),
  (3, 'D''AVILA COMERCIO LTDA', 'D''AVILA MATERIAIS', '17.484.944/0001-84', NULL, '902183948', NULL, NULL, NULL, NULL, '2008-05-12', 'AVENIDA MARCELINO PIRES', '3155', '', 'JARDIM AMERICA', 'DOURADOS', 'MS', '79.804-876', 5003702, 1058, 'BRASIL', '(67)98671-7178', '(67)98567-4570', 'CLARO', 'OI', '(67)98671-7178', 'RICARDO D''AVILA', 'contato@davilamateriais.com.br', 8, 5, 'S', 'S', '', 'N', 'N', 0, 10000.0, 'BOM', 5, 2.5, 30, 'V', '0003', 'CONTATO COM O SR. RICARDO D''AVILA. PREFERE ATENDIMENTO PELA MANHA.', '', '2018-04-22', 'ADMIN', 1, NULL, NULL, NULL, NULL, 'J', 0.0),
  (4, 'AUTO PECAS GUAICURUS LTDA', 'GUAICURUS PECAS', '99.363.512/0001-80', NULL, '503881226', NULL, NULL, NULL, NULL, '1990-06-27', 'AVENIDA GUAICURUS', '987', '', 'JARDIM LEBLON', 'CAMPO GRANDE', 'MS', '79.002-837', 5002704, 1058, 'BRASIL', '(67)99531-9500', '', 'OI', '', '(67)99531-9500', 'MARCIO TEIXEIRA', 'contato@guaicuruspecas.com.br', 4, 4, 'S', 'S', '', 'N', 'N', 0, 5000.0, 'REGULAR', 20, 2.0, 30, 'V', '0004', '', '', '2019-09-02', 'ADMIN', 1, NULL, NULL, NULL, NULL, 'J', 0.0),
  (5, 'RESTAURANTE SABOR DO CERRADO LTDA', 'SABOR DO CERRADO', '99.317.275/0001-10', NULL, '545692742', NULL, NULL, NULL, NULL, '2012-08-11', 'AVENIDA ANTONIO TRAJANO', '611', '', 'CENTRO', 'TRÊS LAGOAS', 'MS', '79.602-097', 5008305, 1058, 'BRASIL', '(67)99716-1978', '', 'VIVO', '', '(67)99716-1978', 'GISELE MOURA', 'contato@sabordocerrado.com.br', 3, 5, 'S', 'S', '', 'N', 'N', 0, 4000.0, 'BOM', 10, 1.5, 30, 'V', '0005', '', '', '2020-02-09', 'ADMIN', 1, NULL, NULL, NULL, NULL, 'J', 0.0),
  (6, 'COLEGIO NOVO SABER LTDA', 'COLEGIO NOVO SABER', '34.119.601/0001-30', NULL, '834441910', NULL, NULL, NULL, NULL, '1991-11-22', 'RUA DA PAZ', '455', '', 'VILA CARLOTA', 'CAMPO GRANDE', 'MS', '79.100-617', 5002704, 1058, 'BRASIL', '(67)98695-6335', '(67)99538-4415', 'VIVO', 'TIM', '(67)98695-6335', 'HELENA CASTRO', 'contato@colegionovosaber.com.br', 6, 4, 'S', 'S', '', 'N', 'N', 0, 12000.0, 'ÓTIMO', 10, 3.0, 30, 'V', '0006', '', '', '2021-07-16', 'ADMIN', 1, NULL, NULL, NULL, NULL, 'J', 0.0),
  (7, 'ELEGANCIA MODAS LTDA', 'ELEGANCIA MODAS', '41.868.122/0001-81', NULL, '366632037', NULL, NULL, NULL, NULL, '2016-06-12', 'RUA MARECHAL FLORIANO', '740', '', 'CENTRO', 'PONTA PORÃ', 'MS', '79.900-972', 5006606, 1058, 'BRASIL', '(67)99680-9637', '', 'OI', '', '(67)99680-9637', 'PATRICIA BENITEZ', 'contato@eleganciamodas.com.br', 5, 5, 'S', 'S', '', 'N', 'N', 0, 3000.0, 'REGULAR', 25, 1.5, 30, 'V', '0007', '', '', '2022-12-23', 'ADMIN', 1, NULL, NULL, NULL, NULL, 'J', 0.0),
  (8, 'MERCADO SAO JORGE LTDA', 'MERCADO SAO JORGE', '29.596.511/0001-08', NULL, '180630126', NULL, NULL, NULL, NULL, '2013-05-28', 'RUA FREI MARIANO', '1200', '', 'CENTRO', 'CORUMBÁ', 'MS', '79.301-564', 5003207, 1058, 'BRASIL', '(67)99788-5304', '', 'VIVO', '', '(67)99788-5304', 'JORGE ARRUDA', 'contato@mercadosaojorge.com.br', 1, 5, 'S', 'S', '', 'N', 'N', 0, 1500.0, 'RUIM', 10, 2.0, 30, 'V', '0008', 'ATRASOS FREQUENTES NA MENSALIDADE. CONSULTAR FINANCEIRO ANTES DE ATENDER.', '', '2023-05-03', 'ADMIN', 1, NULL, NULL, NULL, NULL, 'J', 0.0),
  (9, 'DISTRIBUIDORA CENTRO OESTE DE ALIMENTOS LTDA', 'CENTRO OESTE ALIMENTOS', '70.911.396/0001-04', NULL, '384840141', NULL, NULL, NULL, NULL, '2009-10-05', 'AVENIDA FERNANDO CORREA DA COSTA', '5100', '', 'DISTRITO INDUSTRIAL', 'CUIABÁ', 'MT', '78.098-750', 5103403, 1058, 'BRASIL', '(65)98277-4907', '(65)99858-6150', 'TIM', 'OI', '(65)98277-4907', 'ANDERSON LIMA', 'contato@centrooestealimentos.com.br', 7, 4, 'S', 'S', '', 'N', 'N', 0, 30000.0, 'ÓTIMO', 5, 4.0, 30, 'V', '0009', '', '', '2015-10-10', 'ADMIN', 1, NULL, NULL, NULL, NULL, 'J', 0.0),
  (10, 'PANIFICADORA PAO DOURADO LTDA', 'PAO DOURADO', '16.503.702/0001-28', NULL, '183767004', NULL, NULL, NULL, NULL, '1999-04-06', 'RUA HAYEL BON FAKER', '2210', '', 'VILA PLANALTO', 'DOURADOS', 'MS', '79.824-384', 5003702, 1058, 'BRASIL', '(67)99109-7745', '', 'CLARO', '', '(67)99109-7745', 'ODAIR NUNES', 'contato@paodourado.com.br', 8, 5, 'S', 'S', '', 'N', 'N', 0, 2500.0, 'BOM', 15, 1.5, 30, 'V', '0010', '', '', '2016-03-17', 'ADMIN', 1, NULL, NULL, NULL, NULL, 'J', 0.0),
  (11, 'ATACADAO RONDON LTDA', 'ATACADAO RONDON', '93.562.161/0001-50', NULL, '162050779', NULL, NULL, NULL, NULL, '2013-09-02', 'AVENIDA AMAZONAS', '880', '', 'CENTRO', 'RONDONÓPOLIS', 'MT', '78.700-291', 5107602, 1058, 'BRASIL', '(66)99544-8296', '', 'TIM', '', '(66)99544-8296', 'VALDIR SOUZA', 'contato@atacadaorondon.com.br', 7, 4, 'S', 'S', '', 'N', 'N', 0, 20000.0, 'BOM', 10, 3.5, 30, 'V', '0011', '', '', '2017-08-24', 'ADMIN', 1, NULL, NULL, NULL, NULL, 'J', 0.0),
  (12, 'OTICA VISAO CLARA LTDA', 'VISAO CLARA', '59.855.233/0001-19', NULL, '545289451', NULL, NULL, NULL, NULL, '1993-12-10', 'AVENIDA GOIAS', '312', 'SALA 2', 'SETOR CENTRAL', 'GOIÂNIA', 'GO', '74.003-384', 5208707, 1058, 'BRASIL', '(62)98105-6915', '(62)99552-4164', 'CLARO', 'CLARO', '(62)98105-6915', 'DENISE RAMOS', 'contato@visaoclara.com.br', 8, 5, 'S', 'S', '', 'N', 'N', 0, 3500.0, 'BOM', 20, 1.5, 30, 'V', '0012', '', '', '2018-01-04', 'ADMIN', 1, NULL, NULL, NULL, NULL, 'J', 0.0),
  (13, 'CHURRASCARIA GAUCHA LTDA', 'CHURRASCARIA GAUCHA', '64.650.929/0001-49', NULL, '927798968', NULL, NULL, NULL, NULL, '2013-10-28', 'AVENIDA AFONSO PENA', '4300', '', 'CHACARA CACHOEIRA', 'CAMPO GRANDE', 'MS', '79.051-151', 5002704, 1058, 'BRASIL', '(67)98252-6680', '', 'TIM', '', '(67)98252-6680', 'TIAGO FONTANA', 'contato@churrascariagaucha.com.br', 3, 4, 'S', 'S', '', 'N', 'N', 0, 6000.0, 'ÓTIMO', 10, 2.0, 30, 'V', '0013', '', '', '2019-06-11', 'ADMIN', 1, NULL, NULL, NULL, NULL, 'J', 0.0),
  (14, 'MATERIAIS DE CONSTRUCAO ALIANCA LTDA', 'ALIANCA MATERIAIS', '47.010.543/0001-53', NULL, '185271719', NULL, NULL, NULL, NULL, '2009-01-14', 'RUA INTERNACIONAL', '1050', '', 'CENTRO', 'MARACAJU', 'MS', '79.150-811', 5005400, 1058, 'BRASIL', '(67)99273-8778', '', 'TIM', '', '(67)99273-8778', 'EDSON PAIVA', 'contato@aliancamateriais.com.br', 8, 5, 'S', 'S', '', 'N', 'N', 0, 7000.0, 'REGULAR', 5, 2.0, 30, 'V', '0014', '', '', '2020-11-18', 'ADMIN', 1, NULL, NULL, NULL, NULL, 'J', 0.0),
  (15, 'PAPELARIA E LIVRARIA ESTUDANTIL LTDA', 'PAPELARIA ESTUDANTIL', '42.925.480/0001-41', NULL, '545699715', NULL, NULL, NULL, NULL, '2012-09-06', 'AVENIDA HIGIENOPOLIS', '640', '', 'CENTRO', 'LONDRINA', 'PR', '86.010-804', 4113700, 1058, 'BRASIL', '(43)99837-2457', '(43)99904-5979', 'TIM', 'CLARO', '(43)99837-2457', 'CAMILA YAMADA', 'contato@papelariaestudantil.com.br', 8, 4, 'S', 'S', '', 'N', 'N', 0, 4500.0, 'BOM', 10, 1.5, 30, 'V', '0015', '', '', '2021-04-25', 'ADMIN', 1, NULL, NULL, NULL, NULL, 'J', 0.0),
  (16, 'COMERCIAL NORTE SUL LTDA', 'NORTE SUL', '68.457.378/0001-52', NULL, '511377134', NULL, NULL, NULL, NULL, '2001-11-07', 'AVENIDA COLOMBO', '5790', '', 'ZONA 07', 'MARINGÁ', 'PR', '87.020-745', 4115200, 1058, 'BRASIL', '(44)99687-7940', '', 'OI', '', '(44)99687-7940', 'RAFAEL TANAKA', 'contato@nortesul.com.br', 7, 5, 'S', 'S', '', 'N', 'N', 0, 9000.0, 'BOM', 15, 2.5, 30, 'V', '0016', '', '', '2022-09-05', 'ADMIN', 1, NULL, NULL, NULL, NULL, 'J', 0.0),
  (17, 'PET SHOP AMIGO FIEL LTDA', 'AMIGO FIEL', '11.030.805/0001-02', NULL, '213811156', NULL, NULL, NULL, NULL, '2016-06-26', 'RUA SANTA CLARA', '233', '', 'TIRADENTES', 'CAMPO GRANDE', 'MS', '79.002-252', 5002704, 1058, 'BRASIL', '(67)99270-3195', '', 'TIM', '', '(67)99270-3195', 'BRUNO FARIAS', 'contato@amigofiel.com.br', 8, 4, 'N', 'N', 'CONTRATO CANCELADO', 'N', 'N', 0, 0.0, 'RUIM', 10, 1.0, 30, 'V', '0017', 'EMPRESA FECHOU AS PORTAS.', '', '2023-02-12', 'ADMIN', 1, NULL, NULL, NULL, NULL, 'J', 0.0),
  (18, 'CONVENIENCIA POSTO ESTRELA LTDA', 'POSTO ESTRELA', '41.853.544/0001-83', NULL, '665814866', NULL, NULL, NULL, NULL, '2004-07-17', 'AVENIDA WELLER', '1500', '', 'CENTRO', 'NAVIRAÍ', 'MS', '79.950-954', 5005707, 1058, 'BRASIL', '(67)98145-2007', '(67)99760-9976', 'VIVO', 'OI', '(67)98145-2007', 'LEANDRO COSTA', 'contato@postoestrela.com.br', 8, 5, 'S', 'S', '', 'N', 'N', 0, 5000.0, 'BOM', 20, 2.0, 30, 'V', '0018', '', '', '2015-07-19', 'ADMIN', 1, NULL, NULL, NULL, NULL, 'J', 0.0),
  (19, 'MARCENARIA IPE LTDA', 'MARCENARIA IPE', '13.693.762/0001-62', NULL, '133615213', NULL, NULL, NULL, NULL, '2006-05-02', 'RUA SAO PAULO', '78', '', 'CENTRO', 'SIDROLÂNDIA', 'MS', '79.170-626', 5007901, 1058, 'BRASIL', '(67)99792-7877', '', 'TIM', '', '(67)99792-7877', 'ANTONIO PERES', 'contato@marcenariaipe.com.br', 8, 4, 'N', 'N', 'CONTRATO CANCELADO', 'N', 'N', 0, 0.0, 'RUIM', 10, 1.0, 30, 'V', '0019', 'CANCELOU O CONTRATO.', '', '2016-12-26', 'ADMIN', 1, NULL, NULL, NULL, NULL, 'J', 0.0),
  (20, 'CLINICA ESTETICA BELLA PELE LTDA', 'BELLA PELE', '10.142.669/0001-71', NULL, '877828090', NULL, NULL, NULL, NULL, '2012-11-15', 'AVENIDA IBIRAPUERA', '2907', 'SALA 2', 'MOEMA', 'SÃO PAULO', 'SP', '04.077-805', 3550308, 1058, 'BRASIL', '(11)98683-4011', '', 'CLARO', '', '(11)98683-4011', 'VANESSA RIBEIRO', 'contato@bellapele.com.br', 8, 5, 'S', 'S', '', 'N', 'N', 0, 8000.0, 'ÓTIMO', 10, 2.0, 30, 'V', '0020', '', '', '2017-05-06', 'ADMIN', 1, NULL, NULL, NULL, NULL, 'J', 0.0),
  (21, 'AGROPECUARIA BOI GORDO LTDA', 'BOI GORDO', '61.055.393/0001-25', NULL, '145238953', NULL, NULL, NULL, NULL, '2015-11-06', 'RUA ESTEVAO ALVES CORREA', '520', '', 'CENTRO', 'AQUIDAUANA', 'MS', '79.200-887', 5001102, 1058, 'BRASIL', '(67)99367-2625', '(67)98114-6485', 'CLARO', 'TIM', '(67)99367-2625', 'GERALDO PINTO', 'contato@boigordo.com.br', 8, 4, 'S', 'S', '', 'N', 'N', 0, 6500.0, 'BOM', 10, 2.0, 30, 'V', '0021', '', '', '2018-10-13', 'ADMIN', 1, NULL, NULL, NULL, NULL, 'J', 0.0),
  (22, 'JOSE CARLOS DA SILVA', 'JOSE CARLOS', NULL, '979.619.296-90', NULL, '2599638', 'SSP/MS', '1993-12-12', '1975-08-12', NULL, 'RUA BRILHANTE', '1433', '', 'CORONEL ANTONINO', 'CAMPO GRANDE', 'MS', '79.010-572', 5002704, 1058, 'BRASIL', '(67)99696-5149', '', 'TIM', '', '', '', 'jose.silva@gmail.com', 8, 4, 'S', 'S', '', 'N', 'N', 0, 2000.0, 'BOM', 10, 0.0, 30, 'V', '0022', '', 'MARIA JOSE DA SILVA', '2019-03-20', 'ADMIN', 1, NULL, NULL, NULL, NULL, 'F', 0.0),
  (23, 'ANA PAULA MENDES', 'ANA PAULA', NULL, '521.210.802-01', NULL, '2202715', 'SSP/MS', '1994-10-09', '1976-11-06', NULL, 'AVENIDA IVINHEMA', '905', '', 'CENTRO', 'NOVA ANDRADINA', 'MS', '79.750-142', 5006200, 1058, 'BRASIL', '(67)99922-1175', '', 'OI', '', '', '', 'ana.mendes@gmail.com', 5, 5, 'S', 'S', '', 'N', 'N', 0, 1000.0, 'REGULAR', 15, 0.0, 30, 'V', '0023', '', 'TEREZINHA MENDES', '2020-08-27', 'ADMIN', 1, NULL, NULL, NULL, NULL, 'F', 0.0),
  (24, 'MARCOS ANTONIO PEREIRA', 'MARCOS', NULL, '175.281.939-09', NULL, '2429630', 'SSP/SP', '2005-07-24', '1987-04-21', NULL, 'RUA TENENTE NICOLAU MAFFEI', '210', '', 'VILA NOVA', 'PRESIDENTE PRUDENTE', 'SP', '19.010-409', 3541406, 1058, 'BRASIL', '(18)98987-5328', '(18)99973-5746', 'TIM', 'CLARO', '', '', 'marcos.pereira@gmail.com', 8, 5, 'S', 'S', '', 'N', 'N', 0, 1500.0, 'BOM', 20, 0.0, 30, 'V', '0024', '', 'IRACI PEREIRA', '2021-01-07', 'ADMIN', 1, NULL, NULL, NULL, NULL, 'F', 0.0),
  (25, 'SORVETERIA GELATO ITALIANO LTDA', 'GELATO ITALIANO', '74.887.657/0001-59', NULL, '596232630', NULL, NULL, NULL, NULL, '2008-06-11', 'AVENIDA DO BATEL', '1750', '', 'BATEL', 'CURITIBA', 'PR', '80.420-547', 4106902, 1058, 'BRASIL', '(41)99825-6072', '', 'VIVO', '', '(41)99825-6072', 'GIOVANNA ROSSI', 'contato@gelatoitaliano.com.br', 3, 4, 'S', 'S', '', 'N', 'N', 0, 3000.0, 'BOM', 10, 1.5, 30, 'V', '0025', '', '', '2022-06-14', 'ADMIN', 1, NULL, NULL, NULL, NULL, 'J', 0.0);

-- People who call in at some of the clients.
INSERT INTO cadsolicitante (codsolicitante, codcli, nome, tel1, tel2, tel3, email, dtnascimento, ativo) VALUES
  (1, 1, 'SERGIO MATOS', '(67)99785-2964', '', '', 'sergio@superpantanal.com.br', '1967-01-06', 'S'),
  (2, 1, 'ADRIANA GOMES', '(67)99814-1125', '', '', 'adriana@superpantanal.com.br', '1987-09-14', 'N'),
  (3, 2, 'LUCIANA PRADO', '(67)99499-1139', '', '', 'luciana@farmaciaboasaude.com.br', '1994-05-13', 'S'),
  (4, 3, 'RICARDO D''AVILA', '(67)99360-3937', '', '', 'ricardo@davilamateriais.com.br', '1982-05-23', 'S'),
  (5, 3, 'JULIANA MARTINS', '(67)98708-2487', '', '', 'juliana@davilamateriais.com.br', '1970-01-23', 'S'),
  (6, 4, 'MARCIO TEIXEIRA', '(67)98349-8418', '', '', 'marcio@guaicuruspecas.com.br', '1966-02-28', 'S'),
  (7, 5, 'GISELE MOURA', '(67)98822-3190', '', '', 'gisele@sabordocerrado.com.br', '1972-12-20', 'S'),
  (8, 6, 'HELENA CASTRO', '(67)99071-6240', '', '', 'helena@colegionovosaber.com.br', '1988-10-05', 'S'),
  (9, 6, 'FABIO RESENDE', '(67)99421-2217', '', '', 'fabio@colegionovosaber.com.br', '1980-05-22', 'S'),
  (10, 7, 'PATRICIA BENITEZ', '(67)98315-7644', '', '', 'patricia@eleganciamodas.com.br', '1979-12-17', 'S'),
  (11, 8, 'JORGE ARRUDA', '(67)99720-9778', '', '', 'jorge@mercadosaojorge.com.br', '1975-09-26', 'S'),
  (12, 9, 'ANDERSON LIMA', '(65)99101-2223', '', '', 'anderson@centrooestealimentos.com.br', '1990-08-28', 'S'),
  (13, 9, 'KATIA MORAES', '(65)99073-6939', '', '', 'katia@centrooestealimentos.com.br', '1980-09-04', 'S'),
  (14, 10, 'ODAIR NUNES', '(67)99277-8615', '', '', 'odair@paodourado.com.br', '1983-01-12', 'S'),
  (15, 11, 'VALDIR SOUZA', '(66)98514-8582', '', '', 'valdir@atacadaorondon.com.br', '1974-11-11', 'S'),
  (16, 13, 'TIAGO FONTANA', '(67)98810-9580', '', '', 'tiago@churrascariagaucha.com.br', '1994-09-11', 'S');

-- ---------------------------------------------------------------- tickets

INSERT INTO TipoChamados (CodTipo, Descricao, Dias) VALUES
  (1, 'DUVIDA', 1),
  (2, 'ERRO NO SISTEMA', 2),
  (3, 'INSTALACAO', 5),
  (4, 'URGENTE', 0),
  (5, 'TREINAMENTO', 7);

INSERT INTO CadSistemas (codsis, sistema) VALUES
  (1, 'VAREJO'),
  (2, 'ATACADO'),
  (3, 'GERAL'),
  (4, 'RESTAURANTE'),
  (5, 'NFE');

-- Open tickets 1-4 are overdue, 5-7 are due today, 8-12 are due later, 13-20 are closed.
INSERT INTO CadChamados (CodChamado, codcli, CNPJ, CodSolicitante, Tipo, codsis, codtecnico, codresponsavel, Assunto, Complemento, DtChamado, HrChamado, DtPrevisao, DtEncerrado, HrEncerrado, solucao, CodFuncEncerra, FuncEncerra) VALUES
  (1, 1, '34.384.231/0001-68', 1, 2, 1, 1, 2, 'ERRO AO EMITIR CUPOM NO CAIXA 3', 'AO FINALIZAR A VENDA O CAIXA 3 MOSTRA ERRO DE COMUNICACAO COM A IMPRESSORA. OS OUTROS CAIXAS FUNCIONAM.', CURRENT_DATE - INTERVAL 12 DAY, '08:15:00', CURRENT_DATE - INTERVAL 10 DAY, NULL, NULL, NULL, NULL, NULL),
  (2, 2, '65.710.183/0001-84', 3, 1, 1, 2, 2, 'DUVIDA NO RELATORIO DE VENDAS POR VENDEDOR', 'CLIENTE QUER SABER COMO FILTRAR O RELATORIO DE VENDAS POR VENDEDOR E POR PERIODO.', CURRENT_DATE - INTERVAL 6 DAY, '09:40:00', CURRENT_DATE - INTERVAL 5 DAY, NULL, NULL, NULL, NULL, NULL),
  (3, 3, '17.484.944/0001-84', 5, 3, 2, 1, 4, 'INSTALACAO DO SISTEMA EM COMPUTADOR NOVO', 'COMPRARAM UM COMPUTADOR NOVO PARA O ESCRITORIO. INSTALAR O SISTEMA E CONFIGURAR O ACESSO AO SERVIDOR.', CURRENT_DATE - INTERVAL 9 DAY, '14:05:00', CURRENT_DATE - INTERVAL 4 DAY, NULL, NULL, NULL, NULL, NULL),
  (4, 4, '99.363.512/0001-80', 6, 2, 3, 4, 4, 'ESTOQUE NEGATIVO APOS TRANSFERENCIA', 'DEPOIS DA TRANSFERENCIA ENTRE LOJAS ALGUNS PRODUTOS FICARAM COM ESTOQUE NEGATIVO.', CURRENT_DATE - INTERVAL 3 DAY, '10:20:00', CURRENT_DATE - INTERVAL 1 DAY, NULL, NULL, NULL, NULL, NULL),
  (5, 5, '99.317.275/0001-10', 7, 1, 4, 2, 2, 'COMO CADASTRAR ADICIONAIS NO CARDAPIO', 'CLIENTE QUER CADASTRAR ADICIONAIS (BACON, OVO, QUEIJO) NOS LANCHES DO CARDAPIO.', CURRENT_DATE - INTERVAL 1 DAY, '11:30:00', CURRENT_DATE, NULL, NULL, NULL, NULL, NULL),
  (6, 6, '34.119.601/0001-30', 8, 4, 3, 1, 1, 'SISTEMA NAO ABRE NA SECRETARIA', 'AO ABRIR O SISTEMA APARECE MENSAGEM DE ERRO DE CONEXAO. A SECRETARIA ESTA PARADA.', CURRENT_DATE, '07:50:00', CURRENT_DATE, NULL, NULL, NULL, NULL, NULL),
  (7, 7, '41.868.122/0001-81', 10, 2, 1, 2, 4, 'ERRO NO FECHAMENTO DO CAIXA', 'O FECHAMENTO DO CAIXA APRESENTA DIFERENCA NOS VALORES DE CARTAO.', CURRENT_DATE - INTERVAL 2 DAY, '15:10:00', CURRENT_DATE, NULL, NULL, NULL, NULL, NULL),
  (8, 8, '29.596.511/0001-08', 11, 3, 5, 1, 2, 'INSTALAR EMISSOR DE NFE', 'CLIENTE COMPROU O MODULO DE NFE. INSTALAR E CONFIGURAR O CERTIFICADO DIGITAL A1.', CURRENT_DATE - INTERVAL 1 DAY, '16:45:00', CURRENT_DATE + INTERVAL 4 DAY, NULL, NULL, NULL, NULL, NULL),
  (9, 9, '70.911.396/0001-04', 13, 5, 2, 4, 4, 'TREINAMENTO DE NOVOS FUNCIONARIOS', 'TREINAR TRES FUNCIONARIOS NOVOS NO MODULO DE PEDIDOS E FATURAMENTO.', CURRENT_DATE, '08:30:00', CURRENT_DATE + INTERVAL 7 DAY, NULL, NULL, NULL, NULL, NULL),
  (10, 10, '16.503.702/0001-28', 14, 2, 1, 2, 1, 'BALANCA NAO ENVIA O PESO', 'A BALANCA DO CAIXA 1 PAROU DE ENVIAR O PESO PARA O SISTEMA.', CURRENT_DATE, '10:00:00', CURRENT_DATE + INTERVAL 2 DAY, NULL, NULL, NULL, NULL, NULL),
  (11, 11, '93.562.161/0001-50', 15, 1, 2, 1, 2, 'DUVIDA SOBRE TABELA DE PRECOS', 'COMO CRIAR UMA TABELA DE PRECOS ESPECIAL PARA CLIENTES ATACADISTAS.', CURRENT_DATE, '13:25:00', CURRENT_DATE + INTERVAL 1 DAY, NULL, NULL, NULL, NULL, NULL),
  (12, 13, '64.650.929/0001-49', 16, 3, 3, 4, 2, 'INSTALACAO DE TERMINAL DE COMANDA', 'INSTALAR MAIS UM TERMINAL DE COMANDA NO SALAO.', CURRENT_DATE - INTERVAL 2 DAY, '17:00:00', CURRENT_DATE + INTERVAL 3 DAY, NULL, NULL, NULL, NULL, NULL),
  (13, 1, '34.384.231/0001-68', 1, 2, 1, 2, 2, 'LENTIDAO NO FECHAMENTO DO DIA', 'O FECHAMENTO DO DIA ESTA DEMORANDO MAIS DE 20 MINUTOS.', CURRENT_DATE - INTERVAL 30 DAY, '09:00:00', CURRENT_DATE - INTERVAL 28 DAY, CURRENT_DATE - INTERVAL 28 DAY, '11:00:00', 'REALIZADA MANUTENCAO NO BANCO DE DADOS E REINDEXACAO DAS TABELAS. FECHAMENTO VOLTOU AO NORMAL.', 2, 'MARIA'),
  (14, 2, '65.710.183/0001-84', 3, 1, 1, 1, 1, 'DUVIDA SOBRE BACKUP', 'CLIENTE PERGUNTOU ONDE FICA O BACKUP DIARIO.', CURRENT_DATE - INTERVAL 25 DAY, '10:10:00', CURRENT_DATE - INTERVAL 24 DAY, CURRENT_DATE - INTERVAL 25 DAY, '12:10:00', 'EXPLICADO QUE O BACKUP E GRAVADO NA PASTA BKP DO SERVIDOR E ENVIADO PARA A NUVEM TODA NOITE.', 1, 'ADMIN'),
  (15, 4, '99.363.512/0001-80', 6, 3, 3, 4, 4, 'INSTALACAO EM FILIAL', 'ABRIRAM UMA FILIAL NO BAIRRO TIRADENTES. INSTALAR DOIS CAIXAS.', CURRENT_DATE - INTERVAL 20 DAY, '14:00:00', CURRENT_DATE - INTERVAL 15 DAY, CURRENT_DATE - INTERVAL 16 DAY, '16:00:00', 'INSTALADOS DOIS CAIXAS E CONFIGURADA A REPLICACAO COM A MATRIZ.', 4, 'CARLOS'),
  (16, 6, '34.119.601/0001-30', 8, 5, 3, 2, 2, 'TREINAMENTO DO MODULO FINANCEIRO', 'TREINAR A EQUIPE DA TESOURARIA NO CONTAS A RECEBER.', CURRENT_DATE - INTERVAL 18 DAY, '08:00:00', CURRENT_DATE - INTERVAL 11 DAY, CURRENT_DATE - INTERVAL 12 DAY, '10:00:00', 'TREINAMENTO REALIZADO COM QUATRO PESSOAS. ENVIADO MANUAL POR E-MAIL.', 2, 'MARIA'),
  (17, 9, '70.911.396/0001-04', 13, 2, 2, 1, 4, 'NOTA FISCAL REJEITADA PELA SEFAZ', 'NOTA REJEITADA COM CODIGO 539 (DUPLICIDADE).', CURRENT_DATE - INTERVAL 14 DAY, '11:45:00', CURRENT_DATE - INTERVAL 12 DAY, CURRENT_DATE - INTERVAL 13 DAY, '13:45:00', 'CONSULTADA A CHAVE NA SEFAZ, NOTA JA AUTORIZADA. ATUALIZADO O STATUS NO SISTEMA.', 4, 'CARLOS'),
  (18, 3, '17.484.944/0001-84', 4, 1, 2, 2, 2, 'COMO EMITIR SEGUNDA VIA DE BOLETO', 'CLIENTE (SR. D''AVILA) PRECISA EMITIR SEGUNDA VIA DE BOLETO PARA UM CLIENTE DELE.', CURRENT_DATE - INTERVAL 8 DAY, '16:20:00', CURRENT_DATE - INTERVAL 7 DAY, CURRENT_DATE - INTERVAL 8 DAY, '18:20:00', 'ENSINADO O CAMINHO FINANCEIRO > CONTAS A RECEBER > REIMPRIMIR BOLETO.', 2, 'MARIA'),
  (19, 5, '99.317.275/0001-10', 7, 4, 4, 1, 1, 'IMPRESSORA DA COZINHA PAROU', 'OS PEDIDOS NAO ESTAO SAINDO NA IMPRESSORA DA COZINHA EM PLENO MOVIMENTO.', CURRENT_DATE - INTERVAL 5 DAY, '19:30:00', CURRENT_DATE - INTERVAL 5 DAY, CURRENT_DATE - INTERVAL 5 DAY, '21:30:00', 'IMPRESSORA ESTAVA SEM IP FIXO. CONFIGURADO IP FIXO E REINSTALADO O DRIVER.', 1, 'ADMIN'),
  (20, 13, '64.650.929/0001-49', 16, 2, 4, 4, 2, 'COMANDA DUPLICADA NO FECHAMENTO', 'AO FECHAR A MESA 12 A COMANDA FOI IMPRESSA DUAS VEZES.', CURRENT_DATE - INTERVAL 4 DAY, '12:15:00', CURRENT_DATE - INTERVAL 2 DAY, CURRENT_DATE - INTERVAL 3 DAY, '14:15:00', 'CORRIGIDO NA VERSAO 5.4.2. ATUALIZADO O SISTEMA DO CLIENTE.', 2, 'MARIA');

INSERT INTO ChamadosItens (CodItem, CodChamado, Data, Hora, Dizeres, CodUsuario, Usuario) VALUES
  (1, 1, CURRENT_DATE - INTERVAL 11 DAY, '10:00:00', 'VERIFICADO O CABO DA IMPRESSORA. CLIENTE VAI TROCAR O CABO USB.', 2, 'MARIA'),
  (2, 1, CURRENT_DATE - INTERVAL 9 DAY, '15:30:00', 'CABO TROCADO, ERRO CONTINUA. AGENDAR ACESSO REMOTO.', 2, 'MARIA'),
  (3, 3, CURRENT_DATE - INTERVAL 8 DAY, '09:15:00', 'CLIENTE AINDA NAO INSTALOU O WINDOWS NO COMPUTADOR NOVO.', 4, 'CARLOS'),
  (4, 4, CURRENT_DATE - INTERVAL 2 DAY, '11:00:00', 'SOLICITADO RELATORIO DAS TRANSFERENCIAS DO MES.', 4, 'CARLOS'),
  (5, 7, CURRENT_DATE - INTERVAL 1 DAY, '08:45:00', 'CONFERIDAS AS VENDAS DE CARTAO DO DIA ANTERIOR COM O EXTRATO DA OPERADORA.', 4, 'CARLOS'),
  (6, 13, CURRENT_DATE - INTERVAL 29 DAY, '14:00:00', 'FEITO BACKUP ANTES DA MANUTENCAO.', 2, 'MARIA'),
  (7, 15, CURRENT_DATE - INTERVAL 18 DAY, '10:30:00', 'LINK DE INTERNET DA FILIAL INSTALADO. AGUARDANDO O PROVEDOR LIBERAR A VPN.', 4, 'CARLOS'),
  (8, 12, CURRENT_DATE - INTERVAL 1 DAY, '17:20:00', 'TERMINAL SERA ENTREGUE PELO FORNECEDOR AMANHA.', 2, 'MARIA');

-- ---------------------------------------------------------------- prospects

-- Prospects of the sales staff (CARLOS and MARIA).
INSERT INTO cadcontatos (CodContato, nome, contato, cnpj, endereco, numero, bairro, cidade, uf, codmunicipio, tel1, telcontato, codramoatv, status, responsavel, codresponsavel, dtcadastro, hrcadastro, dtlicacao, hrligacao, dtprevvisita, dtvisita, dtfechamento, qtfuncionarios, qtusuarios, qtpdv, qtalunos, qtparcelas, valoravista, valoraprazo, sistemaatacado, sistemacomandaeletronica, sistemaescolar, sistemaestetica, sistemaforcavenda, sistemaotica, sistemarestaurante, sistemavarejo, emissornfe, obs, codcli, codvendedor, vendedor) VALUES
  (1, 'SUPERMERCADO BOM PRECO LTDA', 'ROGERIO ALVES', '30.871.519/0001-06', 'AVENIDA BANDEIRANTES', '1800', 'BANDEIRA', 'CAMPO GRANDE', 'MS', 5002704, '(67)3970-3722', '(67)3574-8361', 1, 'INTERESSADO', 'CARLOS', 4, CURRENT_DATE - INTERVAL 10 DAY, '09:00:00', CURRENT_DATE - INTERVAL 10 DAY, '10:30:00', CURRENT_DATE - INTERVAL 2 DAY, NULL, NULL, 25, 6, 4, 0, 10, 9800.0, 12000.0, 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'S', 'N', 'QUER TROCAR O SISTEMA ATUAL ATE O FIM DO ANO.', 0, 0, ''),
  (2, 'DROGARIA VIDA NOVA', 'CLAUDIA REIS', '84.391.602/0001-07', 'RUA RUI BARBOSA', '2677', 'CENTRO', 'CAMPO GRANDE', 'MS', 5002704, '(67)3973-4113', '(67)3555-6747', 2, 'EM NEGOCIACAO', 'CARLOS', 4, CURRENT_DATE - INTERVAL 20 DAY, '09:00:00', CURRENT_DATE - INTERVAL 19 DAY, '10:30:00', CURRENT_DATE - INTERVAL 12 DAY, CURRENT_DATE - INTERVAL 12 DAY, NULL, 8, 3, 2, 0, 6, 5400.0, 6500.0, 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'S', 'S', 'PEDIU DESCONTO NA IMPLANTACAO.', 0, 0, ''),
  (3, 'RESTAURANTE PEIXE NA TELHA', 'MAURO SANTANA', '61.800.394/0001-57', 'RUA DELAMARE', '455', 'CENTRO', 'CORUMBÁ', 'MS', 5003207, '(67)3274-4859', '(67)3590-3210', 3, 'FECHADO', 'CARLOS', 4, CURRENT_DATE - INTERVAL 40 DAY, '09:00:00', CURRENT_DATE - INTERVAL 40 DAY, '10:30:00', CURRENT_DATE - INTERVAL 35 DAY, CURRENT_DATE - INTERVAL 34 DAY, CURRENT_DATE - INTERVAL 30 DAY, 12, 4, 1, 0, 4, 4200.0, 4800.0, 'N', 'S', 'N', 'N', 'N', 'N', 'S', 'N', 'N', 'CONTRATO ASSINADO. INSTALACAO AGENDADA.', 0, 0, ''),
  (4, 'ESCOLA PEQUENO PRINCIPE', 'SANDRA MELO', '33.116.357/0001-99', 'RUA JOAO ROSA GOES', '1120', 'VILA PROGRESSO', 'DOURADOS', 'MS', 5003702, '(67)3403-1148', '(67)3786-4373', 6, 'ACHOU CARO', 'MARIA', 2, CURRENT_DATE - INTERVAL 15 DAY, '09:00:00', CURRENT_DATE - INTERVAL 15 DAY, '10:30:00', CURRENT_DATE - INTERVAL 8 DAY, CURRENT_DATE - INTERVAL 8 DAY, NULL, 30, 5, 0, 420, 12, 7800.0, 9000.0, 'N', 'N', 'S', 'N', 'N', 'N', 'N', 'N', 'N', 'ACHOU O VALOR DA MENSALIDADE ALTO. RETORNAR EM 3 MESES.', 0, 0, ''),
  (5, 'AUTO PECAS PANTANEIRA', 'LUIZ CARLOS NETO', NULL, 'RUA GUIA LOPES', '310', 'CENTRO', 'PONTA PORÃ', 'MS', 5006606, '(67)3259-9567', '(67)3142-8496', 4, 'JA TEM SISTEMA', 'CARLOS', 4, CURRENT_DATE - INTERVAL 5 DAY, '09:00:00', CURRENT_DATE - INTERVAL 5 DAY, '10:30:00', NULL, NULL, NULL, 6, 2, 1, 0, 0, 0.0, 0.0, 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'S', 'N', 'USA SISTEMA CONCORRENTE COM CONTRATO ATE DEZEMBRO.', 0, 0, ''),
  (6, 'BOUTIQUE ESTILO FINO', 'RENATA SOUZA', NULL, 'AVENIDA ROSARIO CONGRO', '980', 'CENTRO', 'TRÊS LAGOAS', 'MS', 5008305, '(67)3138-8855', '(67)3852-1343', 5, 'SEM VISITA', 'MARIA', 2, CURRENT_DATE - INTERVAL 2 DAY, '09:00:00', CURRENT_DATE - INTERVAL 2 DAY, '10:30:00', CURRENT_DATE + INTERVAL 3 DAY, NULL, NULL, 4, 2, 1, 0, 3, 3200.0, 3600.0, 'N', 'N', 'N', 'N', 'S', 'N', 'N', 'S', 'N', 'VISITA MARCADA PARA A PROXIMA SEMANA.', 0, 0, '');

-- ---------------------------------------------------------------- registers

INSERT INTO cadbanco (codbanco, banco, numbanco, agencia, contacorrente) VALUES
  (1, 'CAIXA GERAL', '000', '', ''),
  (2, 'BANCO DO BRASIL', '001', '2576-5', '41230-7'),
  (3, 'SICREDI', '748', '0914', '23871-4');

-- Means of payment. Kinds: D cash, CH cheque, CC card, DS bill, PR promissory note, DB bank deposit.
INSERT INTO cadmoeda (codmoeda, moeda, tipo, prazo, parcela, CartDebito, enviatablet, teclaatalho, txadministrativa, txfixa, VlMin, codbanco, codfornec, saldoinicial, saldoatual) VALUES
  (1, 'DINHEIRO', 'D', 0, 'N', 'N', 'S', 'F1', 0.0, 0.0, 0.0, 1, 0, 0.0, 0.0),
  (2, 'CHEQUE', 'CH', 30, 'S', 'N', 'S', 'F2', 0.0, 0.0, 0.0, 2, 0, 0.0, 0.0),
  (3, 'CARTAO DE CREDITO', 'CC', 30, 'S', 'N', 'S', 'F3', 3.2, 0.0, 5.0, 2, 0, 0.0, 0.0),
  (4, 'CARTAO DE DEBITO', 'CC', 1, 'N', 'S', 'S', 'F4', 1.5, 0.0, 0.0, 2, 0, 0.0, 0.0),
  (5, 'BOLETO BANCARIO', 'DS', 30, 'S', 'N', 'N', '', 0.0, 2.9, 0.0, 2, 0, 0.0, 0.0),
  (6, 'PROMISSORIA', 'PR', 30, 'S', 'N', 'N', '', 0.0, 0.0, 0.0, 1, 0, 0.0, 0.0),
  (7, 'PIX', 'DB', 0, 'N', 'N', 'S', 'F5', 0.0, 0.0, 0.0, 3, 0, 0.0, 0.0);

INSERT INTO cadfornec (codfornec, fornecedor, fantasia, cgc, cpf, ie, insc_municipal, endereco, numero, bairro, cidade, uf, cep, codmunicipio, codpais, pais, TipoLogradouro, TipoBairro, tel1, tel2, tel3, telcontato, contato, email, Classificacao, diasentregamercadoria, prazoentrega, ativo) VALUES
  (1, 'CONECTA TELECOMUNICACOES LTDA', 'CONECTA TELECOM', '95.743.664/0001-57', NULL, '230183145', '', 'AVENIDA AFONSO PENA', '3200', 'CENTRO', 'CAMPO GRANDE', 'MS', '79.021-260', 5002704, 1058, 'BRASIL', '35', '1', '(67)98487-1131', '', '', '(67)99464-7468', 'ATENDIMENTO EMPRESARIAL', 'empresas@conectatelecom.com.br', 'S', 0, 0, 'S'),
  (2, 'ENERGIA PANTANEIRA DISTRIBUIDORA S.A.', 'ENERGIA PANTANEIRA', '74.695.194/0001-23', NULL, '195367815', '', 'AVENIDA GURY MARQUES', '8000', 'UNIVERSITARIO', 'CAMPO GRANDE', 'MS', '79.040-738', 5002704, 1058, 'BRASIL', '35', '1', '(67)98800-9719', '', '', '(67)99007-3034', 'CENTRAL DE ATENDIMENTO', 'atendimento@energiapantaneira.com.br', 'S', 0, 0, 'S'),
  (3, 'IMOBILIARIA AFONSO PENA LTDA', 'IMOB AFONSO PENA', '96.079.122/0001-94', NULL, '324102381', '', 'RUA 13 DE MAIO', '2900', 'CENTRO', 'CAMPO GRANDE', 'MS', '79.020-217', 5002704, 1058, 'BRASIL', '35', '1', '(67)98345-9435', '', '', '(67)99834-8053', 'CRISTINA', 'aluguel@imobafonsopena.com.br', 'S', 0, 0, 'S'),
  (4, 'NUVEM SEGURA DATACENTER LTDA', 'NUVEM SEGURA', '44.510.066/0001-05', NULL, '494299895', '', 'AVENIDA PAULISTA', '1578', 'BELA VISTA', 'SAO PAULO', 'SP', '01.310-701', 3550308, 1058, 'BRASIL', '35', '1', '(11)99176-4121', '', '', '(11)98948-6341', 'SUPORTE', 'financeiro@nuvemsegura.com.br', 'S', 0, 0, 'S'),
  (5, 'INFORMATICA E PAPELARIA CENTRAL LTDA', 'CENTRAL INFORMATICA', '90.273.125/0001-88', NULL, '169097082', '', 'RUA CALOGERAS', '1450', 'CENTRO', 'CAMPO GRANDE', 'MS', '79.020-982', 5002704, 1058, 'BRASIL', '35', '1', '(67)99228-6208', '', '', '(67)99406-3168', 'ELIANE', 'vendas@centralinformatica.com.br', 'M', 0, 0, 'S'),
  (6, 'EXATA CONTABILIDADE S/S LTDA', 'EXATA CONTABILIDADE', '82.779.259/0001-47', NULL, '224881086', '', 'RUA PEDRO CELESTINO', '870', 'CENTRO', 'CAMPO GRANDE', 'MS', '79.051-256', 5002704, 1058, 'BRASIL', '35', '1', '(67)98374-4483', '', '', '(67)99014-7104', 'DR. NELSON', 'nelson@exatacontabil.com.br', 'S', 0, 0, 'S');

-- ---------------------------------------------------------------- finance

INSERT INTO cadgrupoconta (CodGrupoConta, Descricao) VALUES
  (1, 'RECEITAS'),
  (2, 'DESPESAS FIXAS'),
  (3, 'DESPESAS VARIAVEIS');

INSERT INTO cadcontacontabilnv4 (CodContaN4, CodContaN3, Descricao) VALUES
  ('3.1.1.01', '3.1.1', 'RECEITA DE PRESTACAO DE SERVICOS'),
  ('4.1.1.01', '4.1.1', 'ALUGUEIS'),
  ('4.1.1.02', '4.1.1', 'ENERGIA ELETRICA'),
  ('4.1.1.03', '4.1.1', 'TELEFONE E INTERNET');

INSERT INTO cadcontagerencial (codconta, descricao, codgrupoconta, despesa, Fixa, CodContaN4) VALUES
  (1, 'RECEITA DE MENSALIDADES', 1, 'N', 'N', '3.1.1.01'),
  (2, 'RECEITA DE IMPLANTACAO', 1, 'N', 'N', '3.1.1.01'),
  (3, 'ALUGUEL', 2, 'S', 'S', '4.1.1.01'),
  (4, 'ENERGIA ELETRICA', 2, 'S', 'S', '4.1.1.02'),
  (5, 'TELEFONE E INTERNET', 2, 'S', 'S', '4.1.1.03'),
  (6, 'HOSPEDAGEM DE SERVIDORES', 2, 'S', 'S', '0'),
  (7, 'HONORARIOS CONTABEIS', 2, 'S', 'S', '0'),
  (8, 'MATERIAL DE ESCRITORIO', 3, 'S', 'N', '0'),
  (9, 'ADIANTAMENTO SALARIAL', 3, 'S', 'N', '0');

-- Payables: paid ones have dtpagamento and vlpago, the rest are open.
INSERT INTO contaspagar (coddebito, codfornec, codfunc, codconta, historico, dtvencimento, valor, dtpagamento, vlpago, numnota, dtemissaonf, Duplicata, tipo, dtlancamento, Usuario, CodUsuario, CodFilial, codcaixa) VALUES
  (1, 3, 0, 3, 'ALUGUEL DA SEDE', CURRENT_DATE - INTERVAL 1 MONTH + INTERVAL 5 DAY, 2500.0, CURRENT_DATE - INTERVAL 1 MONTH + INTERVAL 5 DAY, 2500.0, 0, NULL, '0', 'A', CURRENT_DATE - INTERVAL 35 DAY, 'ADMIN', 1, 1, 1),
  (2, 3, 0, 3, 'ALUGUEL DA SEDE', CURRENT_DATE + INTERVAL 5 DAY, 2500.0, NULL, 0.0, 0, NULL, '0', 'A', CURRENT_DATE - INTERVAL 35 DAY, 'ADMIN', 1, 1, 1),
  (3, 3, 0, 3, 'ALUGUEL DA SEDE', CURRENT_DATE + INTERVAL 1 MONTH + INTERVAL 5 DAY, 2500.0, NULL, 0.0, 0, NULL, '0', 'A', CURRENT_DATE - INTERVAL 35 DAY, 'ADMIN', 1, 1, 1),
  (4, 2, 0, 4, 'CONTA DE ENERGIA', CURRENT_DATE - INTERVAL 20 DAY, 412.37, CURRENT_DATE - INTERVAL 21 DAY, 412.37, 0, NULL, '0', 'A', CURRENT_DATE - INTERVAL 35 DAY, 'ADMIN', 1, 1, 1),
  (5, 2, 0, 4, 'CONTA DE ENERGIA', CURRENT_DATE + INTERVAL 10 DAY, 398.9, NULL, 0.0, 0, NULL, '0', 'A', CURRENT_DATE - INTERVAL 35 DAY, 'ADMIN', 1, 1, 1),
  (6, 1, 0, 5, 'TELEFONE E INTERNET DA SEDE', CURRENT_DATE - INTERVAL 25 DAY, 289.9, CURRENT_DATE - INTERVAL 25 DAY, 289.9, 0, NULL, '0', 'A', CURRENT_DATE - INTERVAL 35 DAY, 'ADMIN', 1, 1, 1),
  (7, 1, 0, 5, 'TELEFONE E INTERNET DA SEDE', CURRENT_DATE - INTERVAL 2 DAY, 289.9, NULL, 0.0, 0, NULL, '0', 'A', CURRENT_DATE - INTERVAL 35 DAY, 'ADMIN', 1, 1, 1),
  (8, 1, 0, 5, 'TELEFONE E INTERNET DA SEDE', CURRENT_DATE + INTERVAL 28 DAY, 289.9, NULL, 0.0, 0, NULL, '0', 'A', CURRENT_DATE - INTERVAL 35 DAY, 'ADMIN', 1, 1, 1),
  (9, 4, 0, 6, 'HOSPEDAGEM DOS SERVIDORES', CURRENT_DATE - INTERVAL 15 DAY, 650.0, CURRENT_DATE - INTERVAL 15 DAY, 650.0, 0, NULL, '0', 'A', CURRENT_DATE - INTERVAL 35 DAY, 'ADMIN', 1, 1, 1),
  (10, 4, 0, 6, 'HOSPEDAGEM DOS SERVIDORES', CURRENT_DATE + INTERVAL 15 DAY, 650.0, NULL, 0.0, 0, NULL, '0', 'A', CURRENT_DATE - INTERVAL 35 DAY, 'ADMIN', 1, 1, 1),
  (11, 6, 0, 7, 'HONORARIOS CONTABEIS', CURRENT_DATE - INTERVAL 10 DAY, 1200.0, CURRENT_DATE - INTERVAL 11 DAY, 1200.0, 0, NULL, '0', 'A', CURRENT_DATE - INTERVAL 35 DAY, 'ADMIN', 1, 1, 1),
  (12, 6, 0, 7, 'HONORARIOS CONTABEIS', CURRENT_DATE + INTERVAL 20 DAY, 1200.0, NULL, 0.0, 0, NULL, '0', 'A', CURRENT_DATE - INTERVAL 35 DAY, 'ADMIN', 1, 1, 1),
  (13, 5, 0, 8, 'TONER E PAPEL A4 - NF 4521', CURRENT_DATE - INTERVAL 30 DAY, 180.5, CURRENT_DATE - INTERVAL 30 DAY, 180.5, 4521, CURRENT_DATE - INTERVAL 32 DAY, '4521/1', 'A', CURRENT_DATE - INTERVAL 35 DAY, 'ADMIN', 1, 1, 1),
  (14, 5, 0, 8, 'TONER E PAPEL A4 - NF 4521', CURRENT_DATE, 180.5, NULL, 0.0, 4521, CURRENT_DATE - INTERVAL 32 DAY, '4521/2', 'A', CURRENT_DATE - INTERVAL 35 DAY, 'ADMIN', 1, 1, 1),
  (15, 5, 0, 8, 'TONER E PAPEL A4 - NF 4521', CURRENT_DATE + INTERVAL 30 DAY, 180.5, NULL, 0.0, 4521, CURRENT_DATE - INTERVAL 32 DAY, '4521/3', 'A', CURRENT_DATE - INTERVAL 35 DAY, 'ADMIN', 1, 1, 1),
  (16, 0, 3, 9, 'ADIANTAMENTO SALARIAL JOAO PEDRO', CURRENT_DATE + INTERVAL 3 DAY, 800.0, NULL, 0.0, 0, NULL, '0', 'A', CURRENT_DATE - INTERVAL 35 DAY, 'ADMIN', 1, 1, 1);

-- ---------------------------------------------------------------- products

INSERT INTO caddepartamento (coddepto, departamento) VALUES
  (1, 'SOFTWARE E SERVICOS'),
  (2, 'EQUIPAMENTOS');

INSERT INTO cadsecao (codsecao, secao, coddepto) VALUES
  (1, 'LICENCAS DE SOFTWARE', 1),
  (2, 'SERVICOS', 1),
  (3, 'AUTOMACAO COMERCIAL', 2),
  (4, 'INFORMATICA', 2);

INSERT INTO cadmarcas (codmarca, marca) VALUES
  (1, 'SEM MARCA'),
  (2, 'VARNEL'),
  (3, 'ELGIN'),
  (4, 'BEMATECH');

-- Products. 19, 20 and 21 are new (last 30 days). 21 is off the price table, 22 is deleted, 23 is raw material.
-- Products without a brand have codmarca 0 (or NULL), which is what the SEM MARCA filter looks for.
INSERT INTO cadprod (codprod, descricao, Referencia, codfabricante, ean13, aplicacao, EndProd, punit, vlmenorpreco, qtestoque, codmarca, codsecao, codfornec, dtcadastro, foto, excluido, materiaprima, TabPreco, Veiculo) VALUES
  (1, 'LICENCA SISTEMA VAREJO - PDV', 'VAR-PDV', 'VN-001', '', 'LOJAS E SUPERMERCADOS', '', 1200.0, 1000.0, 0.0, 2, 1, 0, CURRENT_DATE - INTERVAL 900 DAY, '', 'N', 'N', 'S', 'N'),
  (2, 'LICENCA SISTEMA VAREJO - RETAGUARDA', 'VAR-RET', 'VN-002', '', 'LOJAS E SUPERMERCADOS', '', 2400.0, 2000.0, 0.0, 2, 1, 0, CURRENT_DATE - INTERVAL 900 DAY, '', 'N', 'N', 'S', 'N'),
  (3, 'LICENCA SISTEMA ATACADO', 'ATA-01', 'VN-003', '', 'DISTRIBUIDORAS', '', 3500.0, 3000.0, 0.0, 2, 1, 0, CURRENT_DATE - INTERVAL 800 DAY, '', 'N', 'N', 'S', 'N'),
  (4, 'LICENCA SISTEMA RESTAURANTE', 'RES-01', 'VN-004', '', 'BARES E RESTAURANTES', '', 1800.0, 1500.0, 0.0, 2, 1, 0, CURRENT_DATE - INTERVAL 700 DAY, '', 'N', 'N', 'S', 'N'),
  (5, 'LICENCA EMISSOR NFE', 'NFE-01', 'VN-005', '', 'TODOS OS RAMOS', '', 600.0, 500.0, 0.0, 2, 1, 0, CURRENT_DATE - INTERVAL 600 DAY, '', 'N', 'N', 'S', 'N'),
  (6, 'LICENCA SISTEMA ESCOLAR', 'ESC-01', 'VN-006', '', 'ESCOLAS E CURSOS', '', 2800.0, 2500.0, 0.0, 2, 1, 0, CURRENT_DATE - INTERVAL 12 DAY, '', 'N', 'N', 'S', 'N'),
  (7, 'MENSALIDADE DE SUPORTE TECNICO', 'SUP-MENS', '', '', '', '', 250.0, 200.0, 0.0, 0, 2, 0, CURRENT_DATE - INTERVAL 900 DAY, '', 'N', 'N', 'S', 'N'),
  (8, 'HORA TECNICA DE SUPORTE', 'SUP-HORA', '', '', '', '', 120.0, 100.0, 0.0, 0, 2, 0, CURRENT_DATE - INTERVAL 900 DAY, '', 'N', 'N', 'S', 'N'),
  (9, 'TREINAMENTO DE USUARIOS (HORA)', 'TRE-HORA', '', '', '', '', 150.0, 120.0, 0.0, 0, 2, 0, CURRENT_DATE - INTERVAL 900 DAY, '', 'N', 'N', 'S', 'N'),
  (10, 'IMPLANTACAO DE SISTEMA', 'IMP-01', '', '', '', '', 900.0, 700.0, 0.0, 0, 2, 0, CURRENT_DATE - INTERVAL 900 DAY, '', 'N', 'N', 'S', 'N'),
  (11, 'IMPRESSORA TERMICA NAO FISCAL 80MM', 'I9-USB', 'ELG-I9', '7892329303930', 'PDV E COZINHA', 'A1-01', 890.0, 820.0, 6.0, 3, 3, 5, CURRENT_DATE - INTERVAL 400 DAY, 'prod1.jpg', 'N', 'N', 'S', 'N'),
  (12, 'LEITOR DE CODIGO DE BARRAS USB', 'LEITOR-USB', 'BEM-S100', '7899949437991', 'PDV', 'A1-02', 320.0, 290.0, 12.0, 4, 3, 5, CURRENT_DATE - INTERVAL 380 DAY, 'prod2.jpg', 'N', 'N', 'S', 'N'),
  (13, 'GAVETA DE DINHEIRO 5 CEDULAS', 'GAV-5C', 'BEM-GD56', '7896467367236', 'PDV', 'A1-03', 410.0, 380.0, 4.0, 4, 3, 5, CURRENT_DATE - INTERVAL 380 DAY, 'prod3.jpg', 'N', 'N', 'S', 'N'),
  (14, 'BALANCA ELETRONICA 15KG', 'BAL-15', 'ELG-DP15', '7891517928603', 'SUPERMERCADOS E PADARIAS', 'A2-01', 1350.0, 1250.0, 2.0, 3, 3, 5, CURRENT_DATE - INTERVAL 300 DAY, '', 'N', 'N', 'S', 'N'),
  (15, 'TECLADO PROGRAMAVEL 44 TECLAS', 'TEC-44', 'GEN-TP44', '7899972531314', 'PDV', 'A2-02', 560.0, 520.0, 0.0, 0, 3, 5, CURRENT_DATE - INTERVAL 300 DAY, '', 'N', 'N', 'S', 'N'),
  (16, 'COMPUTADOR CORE I5 8GB SSD 240GB', 'PC-I5', '', '7895787002025', 'PDV E RETAGUARDA', 'B1-01', 3200.0, 2950.0, 3.0, 0, 4, 5, CURRENT_DATE - INTERVAL 200 DAY, '', 'N', 'N', 'S', 'N'),
  (17, 'MONITOR LED 19 POLEGADAS', 'MON-19', '', '7897005534370', '', 'B1-02', 690.0, 640.0, 5.0, 0, 4, 5, CURRENT_DATE - INTERVAL 200 DAY, '', 'N', 'N', 'S', 'N'),
  (18, 'NOBREAK 1200VA BIVOLT', 'NB-1200', '', '7893401430384', '', 'B1-03', 780.0, 720.0, 3.0, 0, 4, 5, CURRENT_DATE - INTERVAL 150 DAY, '', 'N', 'N', 'S', 'N'),
  (19, 'SWITCH 8 PORTAS GIGABIT', 'SW-8G', '', '7899074316468', '', 'B2-01', 260.0, 235.0, 7.0, 0, 4, 5, CURRENT_DATE - INTERVAL 3 DAY, '', 'N', 'N', 'S', 'N'),
  (20, 'LEITOR DE CODIGO DE BARRAS SEM FIO', 'LEITOR-SF', 'ELG-EL250', '7895948749783', 'PDV E ESTOQUE', 'A1-04', 540.0, 499.0, 4.0, 3, 3, 5, CURRENT_DATE - INTERVAL 10 DAY, '', 'N', 'N', 'S', 'N'),
  (21, 'CABO DE REDE CAT6 (METRO)', 'CAT6', '', '7899169090587', '', 'B2-02', 3.5, 3.0, 300.0, NULL, 4, 5, CURRENT_DATE - INTERVAL 25 DAY, '', 'N', 'N', 'N', 'N'),
  (22, 'IMPRESSORA MATRICIAL (FORA DE LINHA)', 'MAT-OLD', '', '7894542037456', '', '', 1100.0, 1000.0, 0.0, 4, 4, 5, CURRENT_DATE - INTERVAL 1500 DAY, '', 'S', 'N', 'S', 'N'),
  (23, 'BOBINA TERMICA 80MM (INSUMO)', 'BOB-80', '', '7892529036751', 'IMPRESSORAS TERMICAS', 'A3-01', 4.5, 4.0, 200.0, 0, 3, 5, CURRENT_DATE - INTERVAL 60 DAY, '', 'N', 'S', 'S', 'N');

-- ---------------------------------------------------------------- orders

INSERT INTO pedido (numped, codcli, dtpedido, dtfatura, numnota, vlliquido, pontos) VALUES
  (1001, 1, CURRENT_DATE - INTERVAL 300 DAY, CURRENT_DATE - INTERVAL 298 DAY, 3101, 14580.0, 145.8),
  (1002, 1, CURRENT_DATE - INTERVAL 40 DAY, CURRENT_DATE - INTERVAL 38 DAY, 3188, 1000.0, 10.0),
  (1003, 2, CURRENT_DATE - INTERVAL 200 DAY, CURRENT_DATE - INTERVAL 198 DAY, 3142, 7480.0, 74.8),
  (1004, 4, CURRENT_DATE - INTERVAL 120 DAY, CURRENT_DATE - INTERVAL 118 DAY, 3160, 11740.0, 117.4),
  (1005, 6, CURRENT_DATE - INTERVAL 90 DAY, CURRENT_DATE - INTERVAL 88 DAY, 3171, 4900.0, 49.0),
  (1006, 9, CURRENT_DATE - INTERVAL 60 DAY, CURRENT_DATE - INTERVAL 58 DAY, 3180, 14600.0, 146.0),
  (1007, 13, CURRENT_DATE - INTERVAL 35 DAY, NULL, 0, 4140.0, 41.4),
  (1008, 22, CURRENT_DATE - INTERVAL 15 DAY, NULL, 0, 500.0, 5.0);

INSERT INTO pedidoitens (numped, codcli, dtpedido, codprod, qt, punit, vlliq, Estatistica) VALUES
  (1001, 1, CURRENT_DATE - INTERVAL 300 DAY, 1, 4.0, 1200.0, 4800.0, 'S'),
  (1001, 1, CURRENT_DATE - INTERVAL 300 DAY, 2, 1.0, 2400.0, 2400.0, 'S'),
  (1001, 1, CURRENT_DATE - INTERVAL 300 DAY, 10, 1.0, 900.0, 900.0, 'S'),
  (1001, 1, CURRENT_DATE - INTERVAL 300 DAY, 11, 4.0, 890.0, 3560.0, 'S'),
  (1001, 1, CURRENT_DATE - INTERVAL 300 DAY, 12, 4.0, 320.0, 1280.0, 'S'),
  (1001, 1, CURRENT_DATE - INTERVAL 300 DAY, 13, 4.0, 410.0, 1640.0, 'S'),
  (1002, 1, CURRENT_DATE - INTERVAL 40 DAY, 8, 3.0, 120.0, 360.0, 'S'),
  (1002, 1, CURRENT_DATE - INTERVAL 40 DAY, 12, 2.0, 320.0, 640.0, 'S'),
  (1003, 2, CURRENT_DATE - INTERVAL 200 DAY, 1, 2.0, 1200.0, 2400.0, 'S'),
  (1003, 2, CURRENT_DATE - INTERVAL 200 DAY, 2, 1.0, 2400.0, 2400.0, 'S'),
  (1003, 2, CURRENT_DATE - INTERVAL 200 DAY, 10, 1.0, 900.0, 900.0, 'S'),
  (1003, 2, CURRENT_DATE - INTERVAL 200 DAY, 11, 2.0, 890.0, 1780.0, 'S'),
  (1004, 4, CURRENT_DATE - INTERVAL 120 DAY, 1, 2.0, 1200.0, 2400.0, 'S'),
  (1004, 4, CURRENT_DATE - INTERVAL 120 DAY, 16, 2.0, 3200.0, 6400.0, 'S'),
  (1004, 4, CURRENT_DATE - INTERVAL 120 DAY, 17, 2.0, 690.0, 1380.0, 'S'),
  (1004, 4, CURRENT_DATE - INTERVAL 120 DAY, 18, 2.0, 780.0, 1560.0, 'S'),
  (1005, 6, CURRENT_DATE - INTERVAL 90 DAY, 6, 1.0, 2800.0, 2800.0, 'S'),
  (1005, 6, CURRENT_DATE - INTERVAL 90 DAY, 10, 1.0, 900.0, 900.0, 'S'),
  (1005, 6, CURRENT_DATE - INTERVAL 90 DAY, 9, 8.0, 150.0, 1200.0, 'S'),
  (1006, 9, CURRENT_DATE - INTERVAL 60 DAY, 3, 1.0, 3500.0, 3500.0, 'S'),
  (1006, 9, CURRENT_DATE - INTERVAL 60 DAY, 5, 1.0, 600.0, 600.0, 'S'),
  (1006, 9, CURRENT_DATE - INTERVAL 60 DAY, 10, 1.0, 900.0, 900.0, 'S'),
  (1006, 9, CURRENT_DATE - INTERVAL 60 DAY, 16, 3.0, 3200.0, 9600.0, 'S'),
  (1007, 13, CURRENT_DATE - INTERVAL 35 DAY, 4, 1.0, 1800.0, 1800.0, 'S'),
  (1007, 13, CURRENT_DATE - INTERVAL 35 DAY, 11, 2.0, 890.0, 1780.0, 'S'),
  (1007, 13, CURRENT_DATE - INTERVAL 35 DAY, 15, 1.0, 560.0, 560.0, 'S'),
  (1008, 22, CURRENT_DATE - INTERVAL 15 DAY, 8, 2.0, 120.0, 240.0, 'S'),
  (1008, 22, CURRENT_DATE - INTERVAL 15 DAY, 19, 1.0, 260.0, 260.0, 'S');

-- Invoices issued for the orders above.
INSERT INTO nfsaidas (codcli) VALUES
  (1),
  (1),
  (2),
  (4),
  (6),
  (9);

-- Purchase dates and points follow the orders.
UPDATE cadcliente SET dtprimeiroservico = CURRENT_DATE - INTERVAL 300 DAY, dtultvisita = CURRENT_DATE - INTERVAL 40 DAY, pontos = 155.8 WHERE codcli = 1;
UPDATE cadcliente SET dtprimeiroservico = CURRENT_DATE - INTERVAL 200 DAY, dtultvisita = CURRENT_DATE - INTERVAL 200 DAY, pontos = 74.8 WHERE codcli = 2;
UPDATE cadcliente SET dtprimeiroservico = CURRENT_DATE - INTERVAL 120 DAY, dtultvisita = CURRENT_DATE - INTERVAL 120 DAY, pontos = 117.4 WHERE codcli = 4;
UPDATE cadcliente SET dtprimeiroservico = CURRENT_DATE - INTERVAL 90 DAY, dtultvisita = CURRENT_DATE - INTERVAL 90 DAY, pontos = 49.0 WHERE codcli = 6;
UPDATE cadcliente SET dtprimeiroservico = CURRENT_DATE - INTERVAL 60 DAY, dtultvisita = CURRENT_DATE - INTERVAL 60 DAY, pontos = 146.0 WHERE codcli = 9;
UPDATE cadcliente SET dtprimeiroservico = CURRENT_DATE - INTERVAL 35 DAY, dtultvisita = CURRENT_DATE - INTERVAL 35 DAY, pontos = 41.4 WHERE codcli = 13;
UPDATE cadcliente SET dtprimeiroservico = CURRENT_DATE - INTERVAL 15 DAY, dtultvisita = CURRENT_DATE - INTERVAL 15 DAY, pontos = 5.0 WHERE codcli = 22;

-- ---------------------------------------------------------------- receivables

-- Receivables: monthly fees (stand-alone), installments of orders, and one employee receivable. The till of order 1008 is still open (cxencerrado NULL).
INSERT INTO contasreceber (codrec, codcli, codfunc, numped, avulso, codconta, historico, parcela, dtvencimento, dtfaturamento, dtquitacao, cxencerrado, vlliq, vlsubtotal, vltotal, vldesc, vlcomissao, perccomiss, txjuros, txadministrativa, moeda, moedaorig, numerodocumento, autorizacao, Usuario, CodUsuario, CodFilial, codcaixa) VALUES
  (1, 1, 0, 0, 'S', 1, 'MENSALIDADE DE SUPORTE 1/3', '1', CURRENT_DATE - INTERVAL 1 MONTH, CURRENT_DATE - INTERVAL 1 MONTH - INTERVAL 5 DAY, CURRENT_DATE - INTERVAL 1 MONTH, CURRENT_DATE - INTERVAL 1 MONTH - INTERVAL 5 DAY, 480.0, 480.0, 480.0, 0.0, 0.0, 0.0, 0.0, 0.0, 5, 5, '00000000000', '00000000000', 'ADMIN', 1, 1, 1),
  (2, 1, 0, 0, 'S', 1, 'MENSALIDADE DE SUPORTE 2/3', '2', CURRENT_DATE, CURRENT_DATE - INTERVAL 1 MONTH - INTERVAL 5 DAY, CURRENT_DATE, CURRENT_DATE - INTERVAL 1 MONTH - INTERVAL 5 DAY, 480.0, 480.0, 480.0, 0.0, 0.0, 0.0, 0.0, 0.0, 5, 5, '00000000000', '00000000000', 'ADMIN', 1, 1, 1),
  (3, 1, 0, 0, 'S', 1, 'MENSALIDADE DE SUPORTE 3/3', '3', CURRENT_DATE + INTERVAL 1 MONTH, CURRENT_DATE - INTERVAL 1 MONTH - INTERVAL 5 DAY, NULL, CURRENT_DATE - INTERVAL 1 MONTH - INTERVAL 5 DAY, 480.0, 480.0, 480.0, 0.0, 0.0, 0.0, 0.0, 0.0, 5, 5, '00000000000', '00000000000', 'ADMIN', 1, 1, 1),
  (4, 2, 0, 0, 'S', 1, 'MENSALIDADE DE SUPORTE 1/3', '1', CURRENT_DATE - INTERVAL 1 MONTH, CURRENT_DATE - INTERVAL 1 MONTH - INTERVAL 5 DAY, CURRENT_DATE - INTERVAL 1 MONTH, CURRENT_DATE - INTERVAL 1 MONTH - INTERVAL 5 DAY, 320.0, 320.0, 320.0, 0.0, 0.0, 0.0, 0.0, 0.0, 5, 5, '00000000000', '00000000000', 'ADMIN', 1, 1, 1),
  (5, 2, 0, 0, 'S', 1, 'MENSALIDADE DE SUPORTE 2/3', '2', CURRENT_DATE, CURRENT_DATE - INTERVAL 1 MONTH - INTERVAL 5 DAY, NULL, CURRENT_DATE - INTERVAL 1 MONTH - INTERVAL 5 DAY, 320.0, 320.0, 320.0, 0.0, 0.0, 0.0, 0.0, 0.0, 5, 5, '00000000000', '00000000000', 'ADMIN', 1, 1, 1),
  (6, 2, 0, 0, 'S', 1, 'MENSALIDADE DE SUPORTE 3/3', '3', CURRENT_DATE + INTERVAL 1 MONTH, CURRENT_DATE - INTERVAL 1 MONTH - INTERVAL 5 DAY, NULL, CURRENT_DATE - INTERVAL 1 MONTH - INTERVAL 5 DAY, 320.0, 320.0, 320.0, 0.0, 0.0, 0.0, 0.0, 0.0, 5, 5, '00000000000', '00000000000', 'ADMIN', 1, 1, 1),
  (7, 6, 0, 0, 'S', 1, 'MENSALIDADE DE SUPORTE 1/3', '1', CURRENT_DATE - INTERVAL 1 MONTH, CURRENT_DATE - INTERVAL 1 MONTH - INTERVAL 5 DAY, CURRENT_DATE - INTERVAL 1 MONTH, CURRENT_DATE - INTERVAL 1 MONTH - INTERVAL 5 DAY, 450.0, 450.0, 450.0, 0.0, 0.0, 0.0, 0.0, 0.0, 5, 5, '00000000000', '00000000000', 'ADMIN', 1, 1, 1),
  (8, 6, 0, 0, 'S', 1, 'MENSALIDADE DE SUPORTE 2/3', '2', CURRENT_DATE, CURRENT_DATE - INTERVAL 1 MONTH - INTERVAL 5 DAY, NULL, CURRENT_DATE - INTERVAL 1 MONTH - INTERVAL 5 DAY, 450.0, 450.0, 450.0, 0.0, 0.0, 0.0, 0.0, 0.0, 5, 5, '00000000000', '00000000000', 'ADMIN', 1, 1, 1),
  (9, 6, 0, 0, 'S', 1, 'MENSALIDADE DE SUPORTE 3/3', '3', CURRENT_DATE + INTERVAL 1 MONTH, CURRENT_DATE - INTERVAL 1 MONTH - INTERVAL 5 DAY, NULL, CURRENT_DATE - INTERVAL 1 MONTH - INTERVAL 5 DAY, 450.0, 450.0, 450.0, 0.0, 0.0, 0.0, 0.0, 0.0, 5, 5, '00000000000', '00000000000', 'ADMIN', 1, 1, 1),
  (10, 9, 0, 0, 'S', 1, 'MENSALIDADE DE SUPORTE 1/3', '1', CURRENT_DATE - INTERVAL 1 MONTH, CURRENT_DATE - INTERVAL 1 MONTH - INTERVAL 5 DAY, CURRENT_DATE - INTERVAL 1 MONTH, CURRENT_DATE - INTERVAL 1 MONTH - INTERVAL 5 DAY, 750.0, 750.0, 750.0, 0.0, 0.0, 0.0, 0.0, 0.0, 5, 5, '00000000000', '00000000000', 'ADMIN', 1, 1, 1),
  (11, 9, 0, 0, 'S', 1, 'MENSALIDADE DE SUPORTE 2/3', '2', CURRENT_DATE, CURRENT_DATE - INTERVAL 1 MONTH - INTERVAL 5 DAY, CURRENT_DATE, CURRENT_DATE - INTERVAL 1 MONTH - INTERVAL 5 DAY, 750.0, 750.0, 750.0, 0.0, 0.0, 0.0, 0.0, 0.0, 5, 5, '00000000000', '00000000000', 'ADMIN', 1, 1, 1),
  (12, 9, 0, 0, 'S', 1, 'MENSALIDADE DE SUPORTE 3/3', '3', CURRENT_DATE + INTERVAL 1 MONTH, CURRENT_DATE - INTERVAL 1 MONTH - INTERVAL 5 DAY, NULL, CURRENT_DATE - INTERVAL 1 MONTH - INTERVAL 5 DAY, 750.0, 750.0, 750.0, 0.0, 0.0, 0.0, 0.0, 0.0, 5, 5, '00000000000', '00000000000', 'ADMIN', 1, 1, 1),
  (13, 13, 0, 0, 'S', 1, 'MENSALIDADE DE SUPORTE 1/3', '1', CURRENT_DATE - INTERVAL 1 MONTH, CURRENT_DATE - INTERVAL 1 MONTH - INTERVAL 5 DAY, CURRENT_DATE - INTERVAL 1 MONTH, CURRENT_DATE - INTERVAL 1 MONTH - INTERVAL 5 DAY, 300.0, 300.0, 300.0, 0.0, 0.0, 0.0, 0.0, 0.0, 5, 5, '00000000000', '00000000000', 'ADMIN', 1, 1, 1),
  (14, 13, 0, 0, 'S', 1, 'MENSALIDADE DE SUPORTE 2/3', '2', CURRENT_DATE, CURRENT_DATE - INTERVAL 1 MONTH - INTERVAL 5 DAY, NULL, CURRENT_DATE - INTERVAL 1 MONTH - INTERVAL 5 DAY, 300.0, 300.0, 300.0, 0.0, 0.0, 0.0, 0.0, 0.0, 5, 5, '00000000000', '00000000000', 'ADMIN', 1, 1, 1),
  (15, 13, 0, 0, 'S', 1, 'MENSALIDADE DE SUPORTE 3/3', '3', CURRENT_DATE + INTERVAL 1 MONTH, CURRENT_DATE - INTERVAL 1 MONTH - INTERVAL 5 DAY, NULL, CURRENT_DATE - INTERVAL 1 MONTH - INTERVAL 5 DAY, 300.0, 300.0, 300.0, 0.0, 0.0, 0.0, 0.0, 0.0, 5, 5, '00000000000', '00000000000', 'ADMIN', 1, 1, 1),
  (16, 9, 0, 1006, 'N', 2, 'PEDIDO 1006', '1', CURRENT_DATE - INTERVAL 30 DAY, CURRENT_DATE - INTERVAL 60 DAY, CURRENT_DATE - INTERVAL 30 DAY, CURRENT_DATE - INTERVAL 60 DAY, 7300.0, 14600.0, 14600.0, 0.0, 0.0, 0.0, 0.0, 0.0, 3, 3, '00000000000', '00000000000', 'ADMIN', 1, 1, 1),
  (17, 9, 0, 1006, 'N', 2, 'PEDIDO 1006', '2', CURRENT_DATE, CURRENT_DATE - INTERVAL 60 DAY, NULL, CURRENT_DATE - INTERVAL 60 DAY, 7300.0, 14600.0, 14600.0, 0.0, 0.0, 0.0, 0.0, 0.0, 3, 3, '00000000000', '00000000000', 'ADMIN', 1, 1, 1),
  (18, 13, 0, 1007, 'N', 2, 'PEDIDO 1007', '1', CURRENT_DATE - INTERVAL 5 DAY, CURRENT_DATE - INTERVAL 35 DAY, NULL, CURRENT_DATE - INTERVAL 35 DAY, 2070.0, 4140.0, 4140.0, 0.0, 0.0, 0.0, 0.0, 0.0, 6, 6, '00000000000', '00000000000', 'ADMIN', 1, 1, 1),
  (19, 13, 0, 1007, 'N', 2, 'PEDIDO 1007', '2', CURRENT_DATE + INTERVAL 25 DAY, CURRENT_DATE - INTERVAL 35 DAY, NULL, CURRENT_DATE - INTERVAL 35 DAY, 2070.0, 4140.0, 4140.0, 0.0, 0.0, 0.0, 0.0, 0.0, 6, 6, '00000000000', '00000000000', 'ADMIN', 1, 1, 1),
  (20, 22, 0, 1008, 'N', 2, 'PEDIDO 1008', '1', CURRENT_DATE + INTERVAL 15 DAY, CURRENT_DATE - INTERVAL 15 DAY, NULL, NULL, 500.0, 500.0, 500.0, 0.0, 0.0, 0.0, 0.0, 0.0, 1, 1, '00000000000', '00000000000', 'ADMIN', 1, 1, 1),
  (21, 0, 3, 0, 'S', 9, 'DEVOLUCAO DE ADIANTAMENTO JOAO PEDRO', '1', CURRENT_DATE + INTERVAL 12 DAY, CURRENT_DATE - INTERVAL 3 DAY, NULL, CURRENT_DATE - INTERVAL 3 DAY, 400.0, 400.0, 400.0, 0.0, 0.0, 0.0, 0.0, 0.0, 1, 1, '00000000000', '00000000000', 'ADMIN', 1, 1, 1);

-- Route 1: visits in Campo Grande.
INSERT INTO clienterota (codcli, codrota, PosicaoCliente) VALUES
  (1, 1, 1),
  (6, 1, 2),
  (2, 1, 3),
  (4, 1, 4);
