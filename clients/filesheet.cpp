/*
 * Builds the client file sheet window: a bar with a date-range checkbox, two masked date boxes,
 * and search and print buttons, over a header of the client's data and a grid of the items he
 * bought. The constructor loads the client once and then every item. Ticking the box fills both
 * dates with today and searches that day, and unticking lists every item again. Printing reads all
 * of the client's orders from the database afresh but takes the items from the grid. So with a
 * range active, orders outside it print with no items under them.
 */
#include "clients/filesheet.h"

#include "clients/filesheetqueries.h"
#include "clients/nextvisit.h"
#include "platform/command.h"
#include "platform/format.h"
#include "platform/grid.h"
#include "platform/inputmask.h"
#include "platform/listmodel.h"
#include "platform/refusal.h"
#include "platform/session.h"
#include "platform/sql.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const Conn kConn = Conn::MySqlDatabase1;

// Parses the masked text as day/month/year. An incomplete or impossible date, such as the 31st of
// February, throws a Refusal quoting the text as displayed, before any query runs.
QDate typedDate(const QLineEdit* edit)
{
    const QDate d = QDate::fromString(edit->text(), "dd/MM/yyyy");
    if (!d.isValid()) throw Refusal(QString("'%1' não é uma data válida.").arg(edit->displayText()));
    return d;
}
}  // namespace

TfrmFichaDeCliente::TfrmFichaDeCliente(QWidget* owner, qint64 codcli) : TfrmModelo(owner), codcli_(codcli)
{
    setObjectName("frmFichaDeCliente");
    setWindowTitle(FileSheetReport::kTitle);

    auto* btnSair = addBarButton("Sair", "btnSair");
    setEscapeButton(btnSair);
    // Panel1's layout must be a QHBoxLayout, because static_cast does not check the type.
    auto* bar = static_cast<QHBoxLayout*>(Panel1()->layout());
    CheckBox1_ = new QCheckBox("Especificar Data", Panel1());
    CheckBox1_->setObjectName("CheckBox1");
    bar->addWidget(CheckBox1_);
    // The date boxes start disabled and are enabled only while CheckBox1 is ticked.
    const auto dateBox = [&](const char* name, const QString& caption) {
        auto* label = new QLabel(caption, Panel1());
        auto* edit = new QLineEdit(Panel1());
        edit->setObjectName(name);
        InputMask::apply(edit, InputMask::kDate);
        edit->setEnabled(false);
        label->setBuddy(edit);
        bar->addWidget(label);
        bar->addWidget(edit);
        return edit;
    };
    MaskEdit1_ = dateBox("MaskEdit1", "De:");
    MaskEdit2_ = dateBox("MaskEdit2", "até:");
    btnPesquisar_ = addBarButton("Pesquisar", "btnPesquisar");
    btnPesquisar_->setEnabled(false);
    auto* SpeedButton1 = addBarButton("Imprimir", "SpeedButton1");
    addBarStretch();

    auto* layout = new QVBoxLayout(Panel2());
    auto* header = new QGridLayout;
    layout->addLayout(header);
    // A field in column c takes grid columns 2c (caption) and 2c + 1 (value). For example, UF in
    // column 1 sits in grid columns 2 and 3.
    const auto field = [&](const QString& caption, const char* name, int row, int column) {
        auto* label = new QLabel(caption, Panel2());
        auto* value = new QLabel(Panel2());
        value->setObjectName(name);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        header->addWidget(label, row, column * 2);
        header->addWidget(value, row, column * 2 + 1);
        return value;
    };
    lblCliente_ = field("Cliente:", "lblCliente", 0, 0);
    lblEndereco_ = field("Endereço:", "lblEndereco", 1, 0);
    lblCidade_ = field("Cidade:", "lblCidade", 2, 0);
    lblUf_ = field("UF:", "lblUf", 2, 1);
    lblCep_ = field("CEP:", "lblCep", 2, 2);
    lblFone_ = field("Fone:", "lblFone", 1, 1);
    DtProxVisita_ = field("Data Prox. Visita:", "DtProxVisita", 0, 2);
    QFont bold = DtProxVisita_->font();
    bold.setBold(true);
    DtProxVisita_->setFont(bold);
    // Only the first value column stretches, so the client's name and address get the spare width.
    header->setColumnStretch(1, 1);

    qryItens_ = new SqlListModel({{"dtpedido", "Data Visita", {}, {}, 90},
                                  {"descricao", "Descrição", {}, {}, 380},
                                  {"qt", "Qnt", "0.00", {}, 70},
                                  {"vlliq", "Valor", "##,##0.00", {}, 100}},
                                 this);
    qryItens_->setObjectName("qryItens");
    DBGrid1_ = new DataGrid(Panel2());
    DBGrid1_->setObjectName("DBGrid1");
    DBGrid1_->setListModel(qryItens_);
    DBGrid1_->setMinimumSize(720, 360);
    layout->addWidget(DBGrid1_, 1);

    connect(btnSair, &QPushButton::clicked, this, Command::guarded([this] { accept(); }));
    connect(CheckBox1_, &QCheckBox::clicked, this, Command::guarded([this] { CheckBox1Click(); }));
    connect(btnPesquisar_, &QPushButton::clicked, this, Command::guarded([this] { btnPesquisarClick(); }));
    connect(SpeedButton1, &QPushButton::clicked, this, Command::guarded([this] { SpeedButton1Click(); }));

    loadClient();
    loadItems(std::nullopt);
    DBGrid1_->setFocus();
}

void TfrmFichaDeCliente::loadClient()
{
    // When no client row is found, the labels stay empty and client_ keeps its defaults, including
    // an invalid next-visit date.
    const auto row = Sql::firstRow(kConn, FileSheetQueries::kClient, {codcli_});
    if (!row) return;
    const auto text = [&](const char* column) { return row->value(column).toString(); };
    // The initializer follows the order of FileSheetReport::Client's fields. tel1 is only shown on
    // screen, so the printed sheet carries no phone.
    client_ = {text("cliente"), text("fantasia"), text("endereco"), text("cep"), text("cidade"), text("bairro"),
               text("uf"),      text("tipofj"),   text("cnpj"),     text("ie"),  text("cpf"),    text("rg"),
               row->value("pontos"),
               NextVisit::from(row->value("ultimopedido").toDate(), row->value("periodicidade").toInt())};
    lblCliente_->setText(client_.cliente);
    lblEndereco_->setText(client_.endereco);
    lblCidade_->setText(client_.cidade);
    lblUf_->setText(client_.uf);
    lblCep_->setText(client_.cep);
    lblFone_->setText(text("tel1"));
    DtProxVisita_->setText(Format::date(client_.nextVisit));
}

// Without a range every item is listed. With one, both ends are inclusive because the statement
// uses between.
void TfrmFichaDeCliente::loadItems(const std::optional<std::pair<QDate, QDate>>& range)
{
    if (!range) {
        qryItens_->open(kConn, FileSheetQueries::kItems, {codcli_});
        return;
    }
    qryItens_->open(kConn, FileSheetQueries::kItemsInRange, {codcli_, range->first, range->second});
}

void TfrmFichaDeCliente::CheckBox1Click()
{
    // Runs on clicked, so isChecked already gives the state after the click.
    const bool on = CheckBox1_->isChecked();
    MaskEdit1_->setEnabled(on);
    MaskEdit2_->setEnabled(on);
    btnPesquisar_->setEnabled(on);
    // Unticking lists every item again and leaves the typed dates as they were.
    if (!on) {
        loadItems(std::nullopt);
        return;
    }
    // Both boxes get today, so the first search after ticking covers a single day.
    const QString today = QDate::currentDate().toString("dd/MM/yyyy");
    MaskEdit1_->setText(today);
    MaskEdit2_->setText(today);
    btnPesquisarClick();
    MaskEdit1_->setFocus();
}

void TfrmFichaDeCliente::btnPesquisarClick()
{
    // Both dates are parsed before loading, so a bad second date leaves the grid unchanged.
    const QDate from = typedDate(MaskEdit1_);
    const QDate to = typedDate(MaskEdit2_);
    loadItems(std::pair{from, to});
}

void TfrmFichaDeCliente::SpeedButton1Click()
{
    QList<FileSheetReport::Order> orders;
    // Columns by position: numped, dtpedido, vlliquido, pontos. There is no range condition, so
    // every order of the client is printed.
    QSqlQuery q = Sql::exec(kConn, FileSheetQueries::kOrders, {codcli_});
    while (q.next())
        orders.append({q.value(0).toLongLong(), q.value(1).toDate(), q.value(2).toDouble(), q.value(3)});
    // Every item the grid lists, also those it has not fetched for the screen yet.
    while (qryItens_->canFetchMore({})) qryItens_->fetchMore({});
    QList<FileSheetReport::Item> items;
    // numped is read from the model although the grid shows no such column. The print groups the
    // items under their orders by this value.
    for (int r = 0; r < qryItens_->rowCount(); ++r)
        items.append({qryItens_->value(r, "numped").toLongLong(), qryItens_->value(r, "descricao").toString(),
                      qryItens_->value(r, "qt").toDouble(), qryItens_->value(r, "vlliq").toDouble()});
    TextReport report(FileSheetReport::settings());
    // The sheet is stamped with the session's login and the current time.
    FileSheetReport::compose(report, client_, orders, items,
                             {Session::current().loginUsuario, QDateTime::currentDateTime()});
    report.close();
}
