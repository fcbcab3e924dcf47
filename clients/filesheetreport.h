#pragma once
// The printed client file sheet on the text report printer: the page head once, the client, then every order
// with its items and total, a sheet continued on the next page ("Continua", on line 61, before what follows)
// once the lines pass line 60, and the closing totals. Laid out from the values alone.
#include "reports/textreport.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QVariant>

namespace FileSheetReport {
inline const QString kTitle = QStringLiteral("Ficha de Cliente");

struct Client {
    QString cliente, fantasia, endereco, cep, cidade, bairro, uf, tipofj, cnpj, ie, cpf, rg;
    QVariant pontos;  // null: printed as none
    QDate nextVisit;  // invalid: no visit yet
};

struct Order {
    qint64 numped = 0;
    QDate dtpedido;
    double vlliquido = 0;
    QVariant pontos;  // null or unreadable: the order's points are left out
};

struct Item {
    qint64 numped = 0;
    QString descricao;
    double qt = 0;
    double vlliq = 0;
};

struct Printed {
    QString login;
    QDateTime at;
};

ReportSettings settings();
// Items of orders not listed are not printed; an order's items in the order given.
void compose(TextReport& report, const Client& client, const QList<Order>& orders, const QList<Item>& items,
             const Printed& printed);
// A quantity or a number of points as the sheet shows it: whole numbers without decimals.
QString quantity(double value);
}  // namespace FileSheetReport
