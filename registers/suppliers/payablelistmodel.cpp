/*
 * Presents a list of Payable rows as six read-only columns for one kind of list, open or paid.
 * setPayables swaps in a whole new list inside a model reset, and views then ask data and
 * headerData cell by cell. The kind changes only the second column, both its title and its date:
 * the entry date for open payables, the payment date for paid ones.
 */
#include "registers/suppliers/payablelistmodel.h"

#include "platform/format.h"
#include "platform/money.h"

#include <QColor>
#include <QFont>

namespace {
// The model's column order. Columns is the count, six, and columnCount returns it.
enum Column { Vencimento, Data, Atraso, Valor, Descricao, Historico, Columns };
const QColor kCream(0xFF, 0xFB, 0xF0);
}  // namespace

PayableListModel::PayableListModel(Kind kind, QObject* parent) : QAbstractTableModel(parent), kind_(kind) {}

void PayableListModel::setPayables(QList<Payable> payables)
{
    beginResetModel();
    payables_ = std::move(payables);
    endResetModel();
}

int PayableListModel::rowCount(const QModelIndex& parent) const
{
    // A flat table: only the invisible root has rows.
    return parent.isValid() ? 0 : int(payables_.size());
}

int PayableListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : Columns;
}

QVariant PayableListModel::data(const QModelIndex& index, int role) const
{
    // A row past the end of the list gives an empty value rather than reading beyond it.
    if (!index.isValid() || index.row() >= payables_.size()) return {};
    const Payable& p = payables_.at(index.row());
    // Style roles are answered before the display check. This paints the value column cream and
    // right-aligns the value and delay columns.
    if (role == Qt::BackgroundRole && index.column() == Valor) return kCream;
    if (role == Qt::TextAlignmentRole && (index.column() == Valor || index.column() == Atraso))
        return int(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole) return {};
    switch (index.column()) {
        case Vencimento: return Format::date(p.dtvencimento);
        case Data: return Format::date(kind_ == Kind::Open ? p.dtlancamento : p.dtpagamento);
        case Atraso: return Format::number(p.dias, "00");
        case Valor: return Money::shown(p.valor);
        case Descricao: return p.descricao;
        case Historico: return p.historico;
    }
    return {};
}

QVariant PayableListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal) return {};
    // Only the value column's title is bold.
    if (role == Qt::FontRole && section == Valor) {
        QFont bold;
        bold.setBold(true);
        return bold;
    }
    if (role != Qt::DisplayRole) return {};
    switch (section) {
        case Vencimento: return QString("Vencimento");
        case Data: return kind_ == Kind::Open ? QString("Lançamento") : QString("Pagamento");
        case Atraso: return QString("Atraso");
        case Valor: return QString("Valor");
        case Descricao: return QString("Descrição");
        case Historico: return QString("Histórico");
    }
    return {};
}
