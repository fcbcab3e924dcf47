/*
 * Describes the supplier form for the form builder as one static table, built on first use and
 * shared by every caller. From that table it derives the columns the register's record reads and
 * writes. Each entry names a widget, its caption, bound column, kind, mask or case, length, and
 * place on a grid of four columns and rows 0 to 7.
 */
#include "registers/suppliers/supplierfields.h"

#include "forms/fieldcolumns.h"
#include "platform/inputmask.h"
#include "platform/registermasks.h"

namespace SupplierFields {
namespace {
// Digits only, with the punctuation fixed in place: the CPF as 000.000.000-00 and the CEP as
// 00.000-000.
const QString kCpfMask = QStringLiteral("!000.000.000-00;1;_");
const QString kCepMask = QStringLiteral("!00.000-000;1;_");

constexpr auto Up = FieldCase::Upper;
constexpr auto Masked = FieldKind::Masked;
}  // namespace

const FieldTable& table()
{
    // A static local, built on the first call and returned by reference, so every caller shares
    // the same table. Cidade, UF and Cód. País are read-only here, and the register also disables
    // them in stateShown.
    static const FieldTable fields{
        {.name = "edtCnpj", .caption = "CNPJ:", .column = "cgc", .kind = Masked, .mask = InputMask::kCnpj},
        {.name = "edtInscricao", .caption = "Inscrição Estadual:", .column = "ie", .maxLength = 50, .col = 1},
        {.name = "edtCpf", .caption = "CPF:", .column = "cpf", .kind = Masked, .mask = kCpfMask, .col = 2},
        {.name = "DBText1", .caption = "Código:", .column = "codfornec", .kind = FieldKind::Label, .col = 3},
        {.name = "edtFornecedor", .caption = "Razão Social do Fornecedor:", .column = "fornecedor", .textCase = Up,
         .maxLength = 90, .row = 1, .span = 2},
        {.name = "edtFantasia", .caption = "Nome Fantasia:", .column = "fantasia", .textCase = Up, .maxLength = 50,
         .row = 1, .col = 2, .span = 2},
        {.name = "edtEnderecoForncedor", .caption = "Endereço:", .column = "endereco", .textCase = Up,
         .maxLength = 60, .row = 2, .span = 2},
        {.name = "edtNumero", .caption = "Número:", .column = "numero", .textCase = Up, .maxLength = 5, .row = 2,
         .col = 2},
        {.name = "edtCep", .caption = "CEP:", .column = "cep", .kind = Masked, .mask = kCepMask, .row = 2, .col = 3},
        {.name = "edtBairroFornecedor", .caption = "Bairro:", .column = "bairro", .textCase = Up, .maxLength = 50,
         .row = 3},
        {.name = "edtCodMunicipio", .caption = "Cód. Municipio:", .column = "codmunicipio", .maxLength = 7, .row = 3,
         .col = 1},
        {.name = "edtCidad", .caption = "Cidade:", .column = "cidade", .textCase = Up, .readOnly = true, .row = 3,
         .col = 2},
        {.name = "edtUfs", .caption = "UF", .column = "uf", .textCase = Up, .readOnly = true, .row = 3, .col = 3},
        {.name = "DBEdit8888", .caption = "Cód. País:", .column = "codpais", .readOnly = true, .row = 4},
        {.name = "edtTel1", .caption = "Telefone 1", .column = "tel1", .kind = Masked, .mask = InputMask::kPhone,
         .row = 4, .col = 1},
        {.name = "edtTel2", .caption = "Telefone 2", .column = "tel2", .kind = Masked, .mask = InputMask::kPhone,
         .row = 4, .col = 2},
        {.name = "edtTel3", .caption = "Fax:", .column = "tel3", .kind = Masked, .mask = InputMask::kPhone, .row = 4,
         .col = 3},
        {.name = "edtContato", .caption = "Contato:", .column = "contato", .textCase = Up, .maxLength = 50, .row = 5},
        {.name = "edtTelContato", .caption = "Tel.Contato:", .column = "telcontato", .kind = Masked,
         .mask = InputMask::kPhone, .row = 5, .col = 1},
        {.name = "edtEmail", .caption = "E-mail:", .column = "email", .textCase = FieldCase::Lower, .maxLength = 80,
         .row = 5, .col = 2, .span = 2},
        {.name = "edtDias", .caption = "Prazo de Entrega de Mercadorias:", .column = "diasentregamercadoria",
         .maxLength = 5, .row = 6},
        {.name = "edtSuframa", .caption = "SUFRAMA:", .column = "suframa", .maxLength = 9, .row = 6, .col = 1},
        {.name = "edtCei", .caption = "CEI:", .column = "cei", .maxLength = 20, .row = 6, .col = 2,
         .hint = "Número de Inscrição no Cadastro Específico do INSS"},
        {.name = "DBEdit2", .caption = "Insc. Substituição:", .column = "ie_st", .maxLength = 20, .row = 6, .col = 3},
        {.name = "DBEdit3", .caption = "Insc. Municipal:", .column = "insc_municipal", .maxLength = 20, .row = 7},
        {.name = "DBEdit1", .caption = "NIT:", .column = "nit", .maxLength = 20, .row = 7, .col = 1},
        {.name = "rgAtivo", .caption = "Ativo:", .column = "ativo", .kind = FieldKind::FlagRadio, .row = 7, .col = 2},
        {.name = "rgClassificacao", .caption = "Classificação:", .column = "Classificacao",
         .kind = FieldKind::CodeRadio, .items = {"M=Mercadoria", "S=Serviços", "D=Diversos"}, .row = 7, .col = 3},
    };
    return fields;
}

// The bound columns of the table plus four columns that no field shows. Of these four, the
// register's defaults set prazoentrega, TipoLogradouro and TipoBairro.
QStringList columns()
{
    QStringList out = boundColumns(table());
    out << "pais" << "prazoentrega" << "TipoLogradouro" << "TipoBairro";
    return out;
}
}  // namespace SupplierFields
