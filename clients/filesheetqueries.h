#pragma once
// The statements of the client file sheet, each with the client's code as its first value.
#include <QString>

namespace FileSheetQueries {
// The head, with the client's latest order: the next visit counts from his own.
inline const QString kClient = QStringLiteral(
    "select cliente, fantasia, endereco, cep, cidade, bairro, uf, tipofj, cnpj, ie, cpf, rg, tel1, pontos, "
    "periodicidade, (select max(dtpedido) from pedido where pedido.codcli = cadcliente.codcli) ultimopedido "
    "from cadcliente where codcli = ?");
// The items in the order of the visits, an order's items together; the range adds the first and last day.
inline const QString kItems = QStringLiteral(
    "select pedidoitens.numped, pedidoitens.dtpedido, cadprod.descricao, pedidoitens.qt, pedidoitens.vlliq "
    "from pedidoitens join cadprod on cadprod.codprod = pedidoitens.codprod where pedidoitens.codcli = ? "
    "order by pedidoitens.dtpedido, pedidoitens.numped");
inline const QString kItemsInRange = QStringLiteral(
    "select pedidoitens.numped, pedidoitens.dtpedido, cadprod.descricao, pedidoitens.qt, pedidoitens.vlliq "
    "from pedidoitens join cadprod on cadprod.codprod = pedidoitens.codprod where pedidoitens.codcli = ? "
    "and pedidoitens.dtpedido between ? and ? order by pedidoitens.dtpedido, pedidoitens.numped");
inline const QString kOrders = QStringLiteral(
    "select numped, dtpedido, vlliquido, pontos from pedido where codcli = ? order by dtpedido, numped");
}  // namespace FileSheetQueries
