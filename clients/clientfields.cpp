/*
 * Describes every field of the client register as data: one FieldSpec per widget, giving its
 * object name, caption, the cadcliente column it binds to, its kind, mask or format, case, length
 * and grid place on a page. The register hands table() to its form builder together with the page
 * widgets keyed by page name, then finds widgets again by these object names. columns() derives
 * from the same table the column list of the register's record, so a field added here also enters
 * that list. The masks below are shared by several entries.
 */
#include "clients/clientfields.h"
#include "platform/inputmask.h"

namespace ClientFields {
namespace {
// CPF mask used by the client and the father: its "9" places may be left empty, so an empty or
// partly typed CPF passes the mask, and the text still goes to the register's tax-id checks on
// leaving the field and on save.
const QString kCpfMask = QStringLiteral("!999.999.999-99;1;_");
// Same layout with "0" places, each of which must be filled; only the mother's CPF uses it.
const QString kCpfRequiredMask = QStringLiteral("!000.000.000-00;1;_");
// CEP mask with places that may stay empty, used by the client's own CEP and the mother's.
const QString kCepMask = QStringLiteral("!99.999-999;1;_");
// CEP mask with every digit place required; only the father's CEP uses it.
const QString kCepRequiredMask = QStringLiteral("!00.000-000;1;_");
// Phone mask for the three client phones and the father's phone: the escaped parentheses stay as
// literals around the "9" places, and the "0" places after them must be filled. The mother's phone
// is a plain text of up to 20 characters instead.
const QString kPhoneMask = QStringLiteral("!\\(99\\)00000-0000;1;_");

// Short names for the two settings most entries use, to keep each table line short.
constexpr auto Up = FieldCase::Upper;
constexpr auto Masked = FieldKind::Masked;
}  // namespace

// Builds the table on the first call, as a function-local static, and returns that same table on
// every later call; callers may keep the reference for the program's life.
const FieldTable& table()
{
    // Members left out take FieldSpec's defaults, and an entry without .page sits on the upper
    // part of the details page. Members must be written in FieldSpec's declaration order, as C++20
    // designated initializers require, or the table does not compile. Every .page must name a page
    // the register builds: the four lower tabs, the credit page or the notes box. Each OpTel label
    // must stay on the upper part directly right of its phone, because the register places that
    // phone's operator button one column to the label's left.
    static const FieldTable fields{
        // Identity and address.
        {.name = "edtCNPJ", .caption = "CNPJ:", .column = "cnpj", .kind = Masked, .mask = kCnpjMask},
        {.name = "edtIe", .caption = "Inscrição Estadual:", .column = "ie", .maxLength = 25, .col = 1},
        {.name = "edtCpf", .caption = "CPF:", .column = "cpf", .kind = Masked, .mask = kCpfMask, .col = 2},
        {.name = "edtRG", .caption = "RG:", .column = "rg", .maxLength = 20, .col = 3},
        {.name = "edtOrgExp", .caption = "Org. Exp. RG:", .column = "orgexp", .textCase = Up, .maxLength = 10,
         .row = 1},
        {.name = "edtEmissRG", .caption = "Emissão RG:", .column = "dtemissao", .kind = Masked,
         .mask = InputMask::kDate,
         .row = 1, .col = 1},
        {.name = "edtNascimento", .caption = "Dt. Nascimento:", .column = "dtnascimento", .kind = Masked,
         .mask = InputMask::kDate, .row = 1, .col = 2},
        {.name = "edtFundacao", .caption = "Dt.Fundação:", .column = "DtFundacao", .kind = Masked,
         .mask = InputMask::kDate,
         .row = 1, .col = 3},
        {.name = "edtNome", .caption = "Nome / Razão Social:", .column = "cliente", .textCase = Up, .maxLength = 80,
         .row = 2, .span = 2},
        {.name = "edtFantasia", .caption = "Nome Fantasia:", .column = "fantasia", .textCase = Up, .maxLength = 50,
         .row = 2, .col = 2, .span = 2},
        {.name = "edtEndereco", .caption = "Endereço:", .column = "endereco", .textCase = Up, .maxLength = 50,
         .row = 3, .span = 2},
        {.name = "edtNum", .caption = "Número", .column = "numero", .textCase = Up, .maxLength = 8, .row = 3,
         .col = 2},
        {.name = "edtCompl", .caption = "Complemento:", .column = "complemento", .textCase = Up, .maxLength = 70,
         .row = 3, .col = 3},
        {.name = "edtBairro", .caption = "Bairro:", .column = "bairro", .textCase = Up, .maxLength = 30, .row = 4},
        {.name = "edtCodMunicipio", .caption = "Cód. Município", .column = "codmunicipio", .maxLength = 7, .row = 4,
         .col = 1},
        {.name = "edtCidade", .caption = "Cidade:", .column = "cidade", .textCase = Up, .readOnly = true, .row = 4,
         .col = 2},
        {.name = "edtUf", .caption = "UF", .column = "uf", .textCase = Up, .readOnly = true, .row = 4, .col = 3},
        {.name = "edtCep", .caption = "CEP:", .column = "cep", .kind = Masked, .mask = kCepMask, .row = 5},
        {.name = "edtrefer", .caption = "Ponto de Referência", .column = "PontoReferencia", .textCase = Up,
         .maxLength = 40, .row = 5, .col = 1, .span = 3},
        {.name = "edtTel1", .caption = "Telefone 1:", .column = "tel1", .kind = Masked, .mask = kPhoneMask, .row = 6},
        {.name = "OpTel1", .column = "OpTel1", .kind = FieldKind::Label, .row = 6, .col = 1},
        {.name = "edtTel2", .caption = "Telefone 2:", .column = "tel2", .kind = Masked, .mask = kPhoneMask, .row = 6,
         .col = 2},
        {.name = "OpTel2", .column = "OpTel2", .kind = FieldKind::Label, .row = 6, .col = 3},
        {.name = "edtTel3", .caption = "Telefone 3:", .column = "tel3", .kind = Masked, .mask = kPhoneMask, .row = 7},
        {.name = "OpTel3", .column = "OpTel3", .kind = FieldKind::Label, .row = 7, .col = 1},
        {.name = "edtPais", .caption = "País:", .column = "pais", .textCase = Up, .maxLength = 20, .row = 7, .col = 2},
        {.name = "edtCodPais", .caption = "Cód. País:", .column = "codpais", .maxLength = 4, .row = 7, .col = 3},

        // Dados Complementares 01.
        {.name = "DBLookupComboBox1", .caption = "Ramos de Atividade:", .column = "CodRamo", .kind = FieldKind::Lookup,
         .lookup = {Conn::MySqlDatabase1, "select CodRamo, Ramo from cadramosativ order by ramo", "CodRamo", "Ramo"},
         .page = kComplementary1, .span = 2},
        {.name = "rgCorrente", .caption = "Conta Corrente:", .column = "ContaCorrente", .kind = FieldKind::FlagRadio,
         .page = kComplementary1, .row = 1},
        {.name = "edtPrazo", .caption = "Dias de Prazo Conta  Corrente:", .column = "PrazoContaCorrente",
         .maxLength = 5, .page = kComplementary1, .row = 1, .col = 1},
        {.name = "edtPeriodicidade", .caption = "Periodicidade:", .column = "periodicidade", .maxLength = 5,
         .page = kComplementary1, .row = 2},
        {.name = "edtEmail", .caption = "E-Mail:", .column = "email", .textCase = FieldCase::Lower, .maxLength = 160,
         .page = kComplementary1, .row = 2, .col = 1, .span = 2},
        {.name = "rgHabilitado", .caption = "Habilitado a Emitir NF:", .column = "HabilitadoNF",
         .kind = FieldKind::FlagRadio, .page = kComplementary1, .row = 3},
        {.name = "edtMotivo", .caption = "Motivo para não emissão de NF:", .column = "MotivoNHabilitado",
         .textCase = Up, .maxLength = 30, .page = kComplementary1, .row = 3, .col = 1, .span = 2},
        {.name = "edtSuframa", .caption = "SUFRAMA", .column = "suframa", .maxLength = 9, .page = kComplementary1,
         .row = 4},
        {.name = "edtPasta", .caption = "Pasta", .column = "Pasta", .textCase = Up, .maxLength = 15,
         .page = kComplementary1, .row = 4, .col = 1,
         .hint = "Pasta onde está armazenado informações sobre o cliente no arquivo pessoal da empresa"},
        {.name = "edtRegIBAMA", .caption = "Registro IBAMA:", .column = "RegIBAMA", .textCase = Up, .maxLength = 1,
         .page = kComplementary1, .row = 4, .col = 2},
        {.name = "edtTelContato", .caption = "Tel. Contato:", .column = "telcontato", .maxLength = 20,
         .page = kComplementary1, .row = 5},
        {.name = "edtContato", .caption = "Contato:", .column = "contato", .textCase = Up, .maxLength = 30,
         .page = kComplementary1, .row = 5, .col = 1, .span = 2},

        // Dados Complementares 02.
        {.name = "DBEdit37", .caption = "Caixa Postal:", .column = "caixapostal", .textCase = Up, .maxLength = 20,
         .page = kComplementary2},
        {.name = "DBEdit38", .caption = "Cep Caixa Postal:", .column = "cep_caixapostal", .textCase = Up,
         .maxLength = 20, .page = kComplementary2, .col = 1},
        {.name = "cbAnalise", .caption = "Analise:", .column = "Analise", .kind = FieldKind::FixedCombo,
         .items = {"ÓTIMO", "BOM", "REGULAR", "RUIM"}, .page = kComplementary2, .row = 1},
        {.name = "rgExterior", .caption = "Ativo:", .column = "Ativo", .kind = FieldKind::FlagRadio,
         .page = kComplementary2, .row = 1, .col = 1},
        {.name = "rgCredito", .caption = "Gera Crédito:", .column = "CredICMS", .kind = FieldKind::FlagRadio,
         .page = kComplementary2, .row = 1, .col = 2,
         .hint = "Informa se gera crédito de ICMS para ele no momento da emissão da NFe."},
        {.name = "DBEdit2", .caption = "% Mensalidade", .column = "PerMensalidade", .kind = FieldKind::Number,
         .maxLength = 12, .format = "##,##0.00 %", .page = kComplementary2, .row = 2},
        {.name = "DBEdit3", .caption = "Dia Vencimento", .column = "DiaVencimento", .kind = FieldKind::Number,
         .maxLength = 2, .format = "00", .page = kComplementary2, .row = 2, .col = 1},
        {.name = "lblDataCadastro", .caption = "Data Cadastro:", .column = "dtcadastro", .kind = FieldKind::Label,
         .page = kComplementary2, .row = 3},
        {.name = "lblPrimeiraCompra", .caption = "Data Primeira Compra:", .column = "dtprimeiroservico",
         .kind = FieldKind::Label, .page = kComplementary2, .row = 3, .col = 1},
        {.name = "lblUltimaCompra", .caption = "Data Última Compra:", .column = "dtultvisita",
         .kind = FieldKind::Label, .page = kComplementary2, .row = 3, .col = 2},
        {.name = "lblUltimaAtualizacao", .caption = "Ultima atualização:", .column = "usualteracao",
         .kind = FieldKind::Label, .page = kComplementary2, .row = 4},
        {.name = "lblCodUsuario", .caption = "Cód. Usuário:", .column = "codusuario", .kind = FieldKind::Label,
         .page = kComplementary2, .row = 4, .col = 1},
        {.name = "lblUsuario", .caption = "Usuário:", .column = "usuario", .kind = FieldKind::Label,
         .page = kComplementary2, .row = 4, .col = 2},

        // Filiação (Pai).
        {.name = "edtFiliacaoPai", .caption = "Nome:", .column = "pai", .textCase = Up, .maxLength = 80,
         .page = kFather, .span = 3},
        {.name = "edtCPFpai", .caption = "CPF:", .column = "cpfpai", .kind = Masked, .mask = kCpfMask,
         .page = kFather, .row = 1},
        {.name = "rgPai", .caption = "RG:", .column = "identidadepai", .textCase = Up, .maxLength = 20,
         .page = kFather, .row = 1, .col = 1},
        {.name = "edtenderecoPai", .caption = "Endereço:", .column = "enderecopai", .textCase = Up, .maxLength = 50,
         .page = kFather, .row = 2, .span = 2},
        {.name = "edtBairroPai", .caption = "Bairro:", .column = "bairropai", .textCase = Up, .maxLength = 30,
         .page = kFather, .row = 2, .col = 2},
        {.name = "edtCidadePai", .caption = "Cidade:", .column = "cidadepai", .textCase = Up, .readOnly = true,
         .page = kFather, .row = 3},
        {.name = "edtUFpai", .caption = "UF:", .column = "ufpai", .textCase = Up, .maxLength = 2, .page = kFather,
         .row = 3, .col = 1},
        {.name = "edtCEPpai", .caption = "CEP:", .column = "ceppai", .kind = Masked, .mask = kCepRequiredMask,
         .page = kFather, .row = 3, .col = 2},
        {.name = "edtTelPai", .caption = "Telefone:", .column = "telpai", .kind = Masked, .mask = kPhoneMask,
         .page = kFather, .row = 4},

        // Filiação (Mãe).
        {.name = "edtNomeMae", .caption = "Nome:", .column = "mae", .textCase = Up, .maxLength = 80, .page = kMother,
         .span = 3},
        {.name = "edtCPFmae", .caption = "CPF:", .column = "cpfmae", .kind = Masked, .mask = kCpfRequiredMask,
         .page = kMother, .row = 1},
        {.name = "edtRGMae", .caption = "RG:", .column = "identidademae", .textCase = Up, .maxLength = 20,
         .page = kMother, .row = 1, .col = 1},
        {.name = "edtEnderecoMae", .caption = "Endereço:", .column = "enderecomae", .textCase = Up, .maxLength = 50,
         .page = kMother, .row = 2, .span = 2},
        {.name = "edtBairroMae", .caption = "Bairro:", .column = "bairromae", .textCase = Up, .maxLength = 30,
         .page = kMother, .row = 2, .col = 2},
        {.name = "edtCidadeMae", .caption = "Cidade:", .column = "cidademae", .textCase = Up, .readOnly = true,
         .page = kMother, .row = 3},
        {.name = "edtUFMae", .caption = "UF:", .column = "ufmae", .textCase = Up, .maxLength = 2, .page = kMother,
         .row = 3, .col = 1},
        {.name = "edtCEPmae", .caption = "CEP:", .column = "cepmae", .kind = Masked, .mask = kCepMask,
         .page = kMother, .row = 3, .col = 2},
        {.name = "edtTelefoneMae", .caption = "Telefone:", .column = "telmae", .maxLength = 20, .page = kMother,
         .row = 4},

        // Análise de Crédito.
        {.name = "edtLimCred", .caption = "Limite de Crédito Concedido:", .column = "limcred",
         .kind = FieldKind::Number, .maxLength = 16, .format = "##,##0.00", .page = kCredit},
        {.name = "memo", .column = "obs", .kind = FieldKind::Memo, .page = kNotes},
    };
    // The register also acts on some entries by object name: edtCidade, edtUf, edtCidadePai and
    // edtCidadeMae are disabled by it in every state; DBEdit2, DBEdit3 and their captions are
    // hidden for non-master users; DBLookupComboBox1 is reloaded from the business-lines menu. The
    // Label entries of Dados Complementares 02 only show values: dtcadastro, usuario and
    // codusuario come from the register's defaults and usualteracao is stamped on save. Renaming
    // an object name here means renaming it there.
    return fields;
}

// Builds the column list the register's TableRecord is made with: each column of the table once,
// in table order, then three columns no field shows: tipovenda, set by the register's defaults,
// dtultalteracao, stamped on save, and insc_municipal, which the register reads when copying the
// client to the suppliers.
QStringList columns()
{
    // Computed anew on each call, while the table itself is built only once.
    QStringList out;
    // The contains check is case-insensitive, so two spellings of one column, such as "DtFundacao"
    // and "dtfundacao", would be kept once under the first spelling met; an entry with an empty
    // column would be skipped.
    for (const FieldSpec& f : table())
        if (!f.column.isEmpty() && !out.contains(f.column, Qt::CaseInsensitive)) out << f.column;
    // Appended without the duplicate check: if a table entry is ever given one of these columns,
    // the list holds it twice.
    out << "tipovenda" << "dtultalteracao" << "insc_municipal";
    return out;
}
}  // namespace ClientFields
