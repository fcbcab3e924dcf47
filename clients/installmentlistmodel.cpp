/*
 * Serves a list of credit installments to Qt views as a flat table. The caller's column list
 * chooses the fields shown and their headings. Each cell is display text formatted here, and the
 * model never edits a row.
 */
#include "clients/installmentlistmodel.h"

#include "platform/format.h"
#include "platform/money.h"

InstallmentListModel::InstallmentListModel(QList<Column> columns, QObject* parent)
    : QAbstractTableModel(parent), columns_(std::move(columns))
{
}

void InstallmentListModel::setInstallments(QList<CreditInstallment> installments)
{
    // A reset, not row insertions, because the whole list is replaced at once.
    beginResetModel();
    installments_ = std::move(installments);
    endResetModel();
}

int InstallmentListModel::rowCount(const QModelIndex& parent) const
{
    // A flat table: a valid parent has no children.
    return parent.isValid() ? 0 : int(installments_.size());
}

int InstallmentListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(columns_.size());
}

QVariant InstallmentListModel::data(const QModelIndex& index, int role) const
{
    // checkIndex rejects rows and columns out of range before at() is reached.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
    const CreditInstallment& i = installments_.at(index.row());
    const Field field = columns_.at(index.column()).field;
    if (role == Qt::TextAlignmentRole) {
        const bool number = field == Field::Numped || field == Field::Dias || field == Field::Vlliq;
        return QVariant::fromValue(Qt::Alignment((number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter));
    }
    if (role != Qt::DisplayRole) return {};
    switch (field) {
    case Field::Numped: return QString::number(i.numped);
    case Field::Moeda: return i.moeda;
    case Field::Dtfaturamento: return Format::date(i.dtfaturamento);
    case Field::Dtvencimento: return Format::date(i.dtvencimento);
    // An installment without a day count shows an empty cell.
    case Field::Dias: return i.dias ? QString::number(*i.dias) : QString();
    // vlliq is held in centavos and is turned into display text here.
    case Field::Vlliq: return Money::shown(i.vlliq);
    }
    // Reached only for a Field value outside the enumeration.
    return {};
}

QVariant InstallmentListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= columns_.size())
        return {};
    return columns_.at(section).title;
}
