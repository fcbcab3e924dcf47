/*
 * Declares once, as a static table, every field of the prospect record: its caption, column, kind,
 * input limits and place. It also derives from that table the list of columns the register reads
 * and writes. Fields without a page are placed on the upper grid by row and col, while the stage,
 * the product flags and the notes name the page they go on. The stage radio takes its items from
 * ProspectSearch::statuses(), so the record offers the same stages the list search filters on.
 */
#include "clients/prospectfields.h"

#include "clients/prospectsearch.h"
#include "platform/inputmask.h"
#include "platform/registermasks.h"

namespace ProspectFields {
namespace {
// Shared by the contact phone and the three other phone fields, so all four store the same
// punctuation; the quick entry uses the same mask for its phone and compares the stored text with
// tel1.
const QString kPhoneMask = QStringLiteral("!\\(99\\)0000-0000;1;_");
// Used only by the call time field.
const QString kTimeMask = QStringLiteral("!90:00:00;1;_");
// Display format of the five count fields; kMoneyFormat below is used by the two value fields.
const QString kCountFormat = QStringLiteral("00");
const QString kMoneyFormat = QStringLiteral("##,##0.00");

// Short aliases that keep each table line below readable.
constexpr auto Up = FieldCase::Upper;
constexpr auto Masked = FieldKind::Masked;
constexpr auto Number = FieldKind::Number;
constexpr auto Check = FieldKind::FlagCheck;

// Pairs each stage with itself around '=', e.g. "FECHADO" becomes "FECHADO=FECHADO", so the same
// text stands on both sides of every radio item.
QStringList statusItems()
{
    QStringList items;
    for (const QString& s : ProspectSearch::statuses()) items << s + '=' + s;
    return items;
}
}  // namespace

const FieldTable& table()
{
    // Built on the first call and kept for the life of the program; callers get a reference, and
    // the register copies it before appending its responsible-user combo. lblDocumento has no
    // column, so it is shown only and never read or written. The other three labels show stored
    // columns without letting them be typed. The business line is a lookup on cadramosativ by
    // CodRamo, showing Ramo.
    static const FieldTable fields{
        {.name = "edtNome", .caption = "Nome da Empresa", .column = "nome", .textCase = Up, .maxLength = 40,
         .span = 2},
        {.name = "edtCNPJ", .caption = "CNPJ", .column = "cnpj", .kind = Masked, .mask = InputMask::kCnpj,
         .col = 2},
        {.name = "lblDocumento", .kind = FieldKind::Label, .col = 3},
        {.name = "edtEndereco", .caption = "Endereço", .column = "endereco", .textCase = Up, .maxLength = 80,
         .row = 1, .span = 2},
        {.name = "edtNumero", .caption = "Número", .column = "numero", .textCase = Up, .maxLength = 20, .row = 1,
         .col = 2},
        {.name = "edtBairro", .caption = "Bairro", .column = "bairro", .textCase = Up, .maxLength = 30, .row = 1,
         .col = 3},
        {.name = "edtCidade", .caption = "Cidade", .column = "cidade", .textCase = Up, .maxLength = 40, .row = 2,
         .span = 2},
        {.name = "edtUF", .caption = "UF", .column = "uf", .textCase = Up, .maxLength = 2, .row = 2, .col = 2},
        {.name = "lblDtCadastro", .caption = "Dt. Cadastro", .column = "dtcadastro", .kind = FieldKind::Label,
         .row = 2, .col = 3},
        {.name = "edtContato", .caption = "Contato", .column = "contato", .textCase = Up, .maxLength = 50, .row = 3,
         .span = 2},
        {.name = "edtTelContato", .caption = "Tel. Contato", .column = "telcontato", .kind = Masked,
         .mask = kPhoneMask, .row = 3, .col = 2},
        {.name = "edtTel1", .caption = "Telefone 1", .column = "tel1", .kind = Masked, .mask = kPhoneMask, .row = 3,
         .col = 3},
        {.name = "edtTel2", .caption = "Telefone 2", .column = "tel2", .kind = Masked, .mask = kPhoneMask, .row = 4},
        {.name = "edtTel3", .caption = "Telefone 3", .column = "tel3", .kind = Masked, .mask = kPhoneMask, .row = 4,
         .col = 1},
        {.name = "edtDtLigacao", .caption = "Dt. Ligação", .column = "dtlicacao", .kind = Masked,
         .mask = InputMask::kDate, .row = 4, .col = 2},
        {.name = "edtHrLigacao", .caption = "Hr. Ligação", .column = "hrligacao", .kind = Masked, .mask = kTimeMask,
         .row = 4, .col = 3},
        {.name = "edtDtPrevVisita", .caption = "Dt. Prev. Visita", .column = "dtprevvisita", .kind = Masked,
         .mask = InputMask::kDate, .row = 5},
        {.name = "edtDtVisita", .caption = "Dt. Visita (REAL)", .column = "dtvisita", .kind = Masked,
         .mask = InputMask::kDate, .row = 5, .col = 1},
        {.name = "edtDtFechamento", .caption = "Dt. Fechamento", .column = "dtfechamento", .kind = Masked,
         .mask = InputMask::kDate, .row = 5, .col = 2},
        {.name = "DBLookupComboBox1", .caption = "Ramo de Atividade", .column = "codramoatv",
         .kind = FieldKind::Lookup,
         .lookup = {.conn = Conn::MySqlDatabase1, .query = {"cadramosativ", "CodRamo", "Ramo"}},
         .row = 5, .col = 3},
        {.name = "edtQtParcelas", .caption = "Qt. Parcelas", .column = "qtparcelas", .kind = Number, .maxLength = 9,
         .format = kCountFormat, .row = 6},
        {.name = "edtQtAlunos", .caption = "Qt. Alunos", .column = "qtalunos", .kind = Number, .maxLength = 9,
         .format = kCountFormat, .row = 6, .col = 1},
        {.name = "edtQtFuncionarios", .caption = "Qt. Funcionários", .column = "qtfuncionarios", .kind = Number,
         .maxLength = 9, .format = kCountFormat, .row = 6, .col = 2},
        {.name = "edtQtPDV", .caption = "Qt. PDV", .column = "qtpdv", .kind = Number, .maxLength = 9,
         .format = kCountFormat, .row = 6, .col = 3},
        {.name = "edtQtUsuarios", .caption = "Qt. Usuários", .column = "qtusuarios", .kind = Number, .maxLength = 9,
         .format = kCountFormat, .row = 7},
        {.name = "edtValorAprazo", .caption = "Valor Aprazo", .column = "valoraprazo", .kind = Number,
         .maxLength = 15, .format = kMoneyFormat, .row = 7, .col = 1},
        {.name = "edtValorAvista", .caption = "Valor Avista", .column = "valoravista", .kind = Number,
         .maxLength = 15, .format = kMoneyFormat, .row = 7, .col = 2},
        {.name = "lblResponsavel", .caption = "Responsável", .column = "responsavel", .kind = FieldKind::Label,
         .row = 7, .col = 3},

        {.name = "rgStatus", .caption = kStatus, .column = "status", .kind = FieldKind::CodeRadio,
         .items = statusItems(), .page = kStatus},

        {.name = "chkSistemaEscolar", .caption = "Sistema Escolar", .column = "sistemaescolar", .kind = Check,
         .page = kProducts},
        {.name = "chkSistemaAtacado", .caption = "Sistema de Atacado", .column = "sistemaatacado", .kind = Check,
         .page = kProducts, .row = 1},
        {.name = "chkSistemaVarejo", .caption = "Sistema de Varejo", .column = "sistemavarejo", .kind = Check,
         .page = kProducts, .row = 2},
        {.name = "chkSistemaRestaurante", .caption = "Sistema de Restaurante", .column = "sistemarestaurante",
         .kind = Check, .page = kProducts, .row = 3},
        {.name = "chkSistemaForcaVenda", .caption = "Sistema de Força de Vendas", .column = "sistemaforcavenda",
         .kind = Check, .page = kProducts, .row = 4},
        {.name = "chkSistemaEstetica", .caption = "Sistema de Esteticista", .column = "sistemaestetica",
         .kind = Check, .page = kProducts, .row = 5},
        {.name = "chkSistemaComanda", .caption = "Sistema de Comanda Eletrônica",
         .column = "sistemacomandaeletronica", .kind = Check, .page = kProducts, .row = 6},
        {.name = "chkEmissorNFe", .caption = "Sistema de Emissão NF-e", .column = "emissornfe", .kind = Check,
         .page = kProducts, .row = 7},
        {.name = "chkSistemaOtica", .caption = "Sistema de Ótica", .column = "sistemaotica", .kind = Check,
         .page = kProducts, .row = 8},

        {.name = "memObs", .column = "obs", .kind = FieldKind::Memo, .page = kNotes},
    };
    return fields;
}

QStringList columns()
{
    QStringList out;
    // Walks the table in its order and skips entries without a column, such as lblDocumento.
    for (const FieldSpec& f : table())
        if (!f.column.isEmpty()) out << f.column;
    // hrcadastro is shown by no field but filled by the register's defaults, and codresponsavel
    // belongs to the combo the register adds outside this table; both must be read and written
    // with the record.
    out << "hrcadastro" << "codresponsavel";
    return out;
}
}  // namespace ProspectFields
