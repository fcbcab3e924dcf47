#pragma once
// The kinds of a means of payment (cadmoeda.tipo), in the order the window offers them.
#include <QStringList>

inline const QStringList kPaymentKinds{
    "BD=Borderô",         "CN=Carnê",       "CC=Cartão de Crédito", "CH=Cheque",
    "CP=Cheque Próprio",  "DB=Depósito Bancário", "D=Dinheiro",    "DS=Duplicata Simples",
    "PR=Promissória",     "DC=Desconto",    "PO=Pontos CRM",        "CO=Consórcio",
};
