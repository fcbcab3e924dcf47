/*
 * Builds an order window that writes nothing. A header of labelled values comes from one joined
 * query and a grid of the order's items from a second, both keyed by the order number on the
 * DbRemoto connection. Each header value label carries an object name, which shown() uses to find
 * its text. TfrmPedidoConsulta2 is the same window under another object name.
 */
#include "clients/orderview.h"

#include "platform/command.h"
#include "platform/format.h"
#include "platform/grid.h"
#include "platform/listmodel.h"
#include "platform/sql.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const Conn kConn = Conn::DbRemoto;
}  // namespace

TfrmPedidoConsulta::TfrmPedidoConsulta(QWidget* owner, qint64 numped) : TfrmModelo(owner)
{
    setObjectName("frmPedidoConsulta");
    setWindowTitle("Pedido");
    auto* btnSair = addBarButton("Sair", "btnSair");
    addBarStretch();
    setEscapeButton(btnSair);
    connect(btnSair, &QPushButton::clicked, this, Command::guarded([this] { accept(); }));

    auto* layout = new QVBoxLayout(Panel2());
    auto* header = new QGridLayout;
    layout->addLayout(header);
    // A client deleted since still shows its order.
    const auto order = Sql::firstRow(kConn,
                                     "select pedido.numped, pedido.dtpedido, pedido.dtfatura, cadcliente.cliente, "
                                     "pedido.vlliquido from pedido left join cadcliente "
                                     "on cadcliente.codcli = pedido.codcli where pedido.numped = ?",
                                     {numped});
    // When no order is found, every value text is empty but the header is still built, so the
    // window opens with blank values.
    const struct {
        const char* caption;
        const char* name;
        QString text;
        int row, column;
    } fields[] = {
        {"Pedido:", "lblNumped", order ? order->value("numped").toString() : QString(), 0, 0},
        {"Dt. Pedido:", "lblDtPedido", order ? Format::display(order->value("dtpedido")) : QString(), 0, 1},
        {"Dt. Faturamento:", "lblDtFatura", order ? Format::display(order->value("dtfatura")) : QString(), 0, 2},
        {"Cliente:", "lblCliente", order ? order->value("cliente").toString() : QString(), 1, 0},
        {"Valor:", "lblValor", order ? Format::display(order->value("vlliquido"), "##,##0.00") : QString(), 1, 2},
    };
    for (const auto& f : fields) {
        auto* value = new QLabel(f.text, Panel2());
        value->setObjectName(f.name);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        header->addWidget(new QLabel(f.caption, Panel2()), f.row, f.column * 2);
        header->addWidget(value, f.row, f.column * 2 + 1);
        // The alignment is picked by name because the field table carries none. Only the value
        // label is right aligned.
        if (qstrcmp(f.name, "lblValor") == 0) value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    header->setColumnStretch(1, 1);

    qryItens_ = new SqlListModel({{"codprod", "Código", {}, {}, 70},
                                  {"descricao", "Descrição", {}, {}, 320},
                                  {"punit", "Preço", "##,##0.00", {}, 90},
                                  {"qt", "Qtde", "0.00", {}, 60},
                                  {"vlliq", "Total", "##,##0.00", {}, 90}},
                                 this);
    qryItens_->setObjectName("qryItens");
    DBGrid1_ = new DataGrid(Panel2());
    DBGrid1_->setObjectName("DBGrid1");
    DBGrid1_->setListModel(qryItens_);
    DBGrid1_->setMinimumSize(660, 300);
    layout->addWidget(DBGrid1_, 1);
    // The statement has no order by clause, so the items come in the order the database returns
    // them.
    qryItens_->open(kConn,
                    "select cadprod.codprod, cadprod.descricao, pedidoitens.punit, pedidoitens.qt, pedidoitens.vlliq "
                    "from pedidoitens join cadprod on cadprod.codprod = pedidoitens.codprod "
                    "where pedidoitens.numped = ?",
                    {numped});
    DBGrid1_->setFocus();
}

// Looks up a value label by object name, such as "lblCliente". An unknown name gives an empty
// string, the same as a label left blank for a missing order.
QString TfrmPedidoConsulta::shown(const char* label) const
{
    const auto* l = findChild<QLabel*>(label);
    return l ? l->text() : QString();
}

// Differs from the base window only in its object name.
TfrmPedidoConsulta2::TfrmPedidoConsulta2(QWidget* owner, qint64 numped) : TfrmPedidoConsulta(owner, numped)
{
    setObjectName("frmPedidoConsulta2");
}
