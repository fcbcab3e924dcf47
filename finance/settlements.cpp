/*
 * Lists payables and receivables, settles them, and reopens them. One union query joins a per-kind
 * select; the two selects share a column order, so installmentOf and find read both kinds the same
 * way. Settling goes through writePayment. Its conditional update only matches an unsettled row
 * whose amount is unchanged, and it then inserts a baixas row whose key commitSettlements checks
 * before the SqlTransaction commits. Statement settlement first records each line in
 * extratoimportado, optionally creates its installment with createFor, and then settles it. All
 * writes happen in one transaction. Reopening clears the settlement and marks or adds a baixas row
 * with the reason.
 */
#include "finance/settlements.h"

#include "platform/dberror.h"
#include "platform/money.h"
#include "platform/refusal.h"
#include "platform/session.h"
#include "platform/sql.h"
#include "platform/sqltransaction.h"

#include <QHash>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>
#include <algorithm>

namespace {
// Table and column names that differ between payables and receivables, so the statements built
// with QString::arg in writePayment and reopen serve both kinds.
struct KindSql {
    const char* table;
    const char* key;
    const char* due;
    const char* amount;
    const char* paidOn;
};
const KindSql kPayable{"contaspagar", "coddebito", "dtvencimento", "valor", "dtpagamento"};
const KindSql kReceivable{"contasreceber", "codrec", "dtvencimento", "vlliq", "dtquitacao"};

// Any kind other than Payable maps to the receivables table.
const KindSql& sqlOf(OpenInstallment::Kind kind)
{
    return kind == OpenInstallment::Payable ? kPayable : kReceivable;
}

// The code stored in baixas.tipo, the same literal that kPayables and kReceivables select as tipo.
QString kindCode(OpenInstallment::Kind kind)
{
    return kind == OpenInstallment::Payable ? "P" : "R";
}

// The columns both kinds give: tipo, codigo, dtvencimento, valor, parte, fiscal, doc1, doc2, codconta,
// descricao, dtbaixa, valorpago.
const QString kPayables =
    "select 'P' tipo, p.coddebito codigo, p.dtvencimento, p.valor, coalesce(f.fornecedor, fu.nome) parte, "
    "coalesce(nullif(f.cgc, ''), f.cpf, fu.cpf) fiscal, p.numnota doc1, p.Duplicata doc2, p.codconta, c.descricao, "
    "p.dtpagamento dtbaixa, p.vlpago valorpago from contaspagar p "
    "left join cadfornec f on f.codfornec = p.codfornec left join cadfunc fu on fu.codfunc = p.codfunc "
    "left join cadcontagerencial c on c.codconta = p.codconta where p.dtvencimento between ? and ? and p.valor > 0";
// Same column order as kPayables so the two can be joined with union all. valorpago is the newest
// baixas row of the receivable that has not been reopened, because contasreceber stores no paid
// amount of its own.
const QString kReceivables =
    "select 'R' tipo, r.codrec codigo, r.dtvencimento, r.vlliq valor, coalesce(cl.cliente, fu.nome) parte, "
    "coalesce(nullif(cl.cnpj, ''), cl.cpf, fu.cpf) fiscal, r.numped doc1, r.numerodocumento doc2, r.codconta, "
    "c.descricao, r.dtquitacao dtbaixa, (select b.valor from baixas b where b.tipo = 'R' and b.codtitulo = r.codrec "
    "and b.reaberta is null order by b.codbaixa desc limit 1) valorpago from contasreceber r "
    "left join cadcliente cl on cl.codcli = r.codcli left join cadfunc fu on fu.codfunc = r.codfunc "
    "left join cadcontagerencial c on c.codconta = r.codconta where r.dtvencimento between ? and ? and r.vlliq > 0";

// Reads columns 0 to 7 of either select; find reads columns 8 to 11. A document is kept only when
// it is non-empty after trimming and is not "0". For example, numnota 0 and Duplicata " 123 " give
// documents ["123"].
OpenInstallment installmentOf(const QSqlQuery& q)
{
    OpenInstallment o;
    o.kind = q.value(0).toString() == "P" ? OpenInstallment::Payable : OpenInstallment::Receivable;
    o.code = q.value(1).toLongLong();
    o.due = q.value(2).toDate();
    o.cents = Money::fromStored(q.value(3).toDouble());
    o.party = q.value(4).toString();
    o.taxId = q.value(5).toString();
    for (int c : {6, 7}) {
        const QString d = q.value(c).toString().trimmed();
        if (!d.isEmpty() && d != "0") o.documents << d;
    }
    return o;
}

// The settlement of one installment; returns the key of its baixas row. Refused when it is settled already.
qint64 writePayment(Conn conn, const QDate& date, const Payment& p, const BankTransaction* line)
{
    const Session& session = Session::current();
    const QString code = QString::number(p.code);
    // The where clause is the guard. The row is updated only while it is unsettled and its amount
    // in cents still equals dueCents, the amount read when it was listed. A receivable takes only
    // the date and the user; its paid amount is kept in the baixas row alone.
    QSqlQuery update =
        p.kind == OpenInstallment::Payable
            ? Sql::exec(conn,
                        "update contaspagar set dtpagamento = ?, vlpago = ? "
                        "where coddebito = ? and dtpagamento is null and round(valor * 100) = ?",
                        {date, Money::toStored(p.cents), p.code, p.dueCents})
            : Sql::exec(conn,
                        "update contasreceber set dtquitacao = ?, codusurbaixa = ? "
                        "where codrec = ? and dtquitacao is null and round(vlliq * 100) = ?",
                        {date, session.codUsuario.toInt(), p.code, p.dueCents});
    // Zero rows means a guard failed, and a second read tells which one. If dueCents is 15000 but
    // the open row now reads 15500, the refusal shows the new amount. A missing or already settled
    // row gives the second refusal.
    if (update.numRowsAffected() != 1) {
        const KindSql& k = sqlOf(p.kind);
        const auto open = Sql::firstRow(conn,
                                        QString("select round(%1 * 100) from %2 where %3 = ? and %4 is null")
                                            .arg(k.amount, k.table, k.key, k.paidOn),
                                        {p.code});
        // open is empty when no unsettled row has that key, so control falls through to the
        // settled-or-gone refusal.
        if (open && open->value(0).toLongLong() != p.dueCents)
            throw Refusal(QString("O valor do título %1 foi alterado por outro usuário para %2 depois de listado. "
                                  "Pesquise de novo. Nada foi baixado.")
                              .arg(code, Money::shown(open->value(0).toLongLong())));
        throw Refusal(QString("O título %1 já está baixado ou não existe mais (outro usuário pode tê-lo baixado agora "
                              "há pouco). Nada foi baixado.")
                          .arg(code));
    }
    // The amount is written as a decimal string with two places, so 12345 cents becomes "123.45".
    // A means of 0 or less, or a call without a statement line, stores typed nulls.
    const QSqlQuery insert = Sql::exec(
        conn,
        "insert into baixas (tipo, codtitulo, dtbaixa, valor, codmoeda, conta, fitid, codusuario, usuario) "
        "values (?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {kindCode(p.kind), p.code, date, QString::number(double(p.cents) / 100.0, 'f', 2),
         p.means > 0 ? QVariant(p.means) : QVariant(QMetaType(QMetaType::Int)),
         line ? QVariant(line->account) : QVariant(QMetaType(QMetaType::QString)),
         line ? QVariant(line->fitid) : QVariant(QMetaType(QMetaType::QString)), session.codUsuario.toInt(),
         session.loginUsuario});
    // The key of the new baixas row; callers collect these keys for commitSettlements.
    return insert.lastInsertId().toLongLong();
}

// The condition passed to SqlTransaction::commit rereads each baixas key returned by writePayment.
// It yields false as soon as one key is not found exactly once.
void commitSettlements(SqlTransaction& transaction, Conn conn, const QList<qint64>& rows)
{
    transaction.commit([&] {
        for (qint64 row : rows)
            if (Sql::scalar(conn, "select count(*) from baixas where codbaixa = ?", {row}).toInt() != 1) return false;
        return true;
    });
}

// A new installment for a statement line that pays none, due on the line's day; returns its key.
qint64 createFor(Conn conn, const BankTransaction& line, const NewInstallment& n, int means)
{
    const Session& session = Session::current();
    // The amount is the absolute value of the line, and the sign only picks the kind. A line of
    // -5000 cents becomes a payable of 50.00.
    const double amount = Money::toStored(std::abs(line.cents));
    // The history falls back to the line's name when it has no memo. It is cut to 500 characters
    // for payables and 100 for receivables.
    const QString history = (line.memo.isEmpty() ? line.name : line.memo);
    const QVariant none(QMetaType(QMetaType::LongLong));
    // The party code goes only to the column of its kind, and the other column gets a typed null.
    // For "E", codfunc is filled and codfornec or codcli stays null.
    const auto partyIf = [&](const char* kind) { return n.partyKind == kind ? QVariant(n.party) : none; };
    // A negative line is money leaving, so it becomes a payable, and only a supplier or an
    // employee may be its party.
    if (line.cents < 0) {
        if (n.partyKind != "F" && n.partyKind != "E") throw Refusal("Uma saída é paga a um fornecedor ou funcionário.");
        return Sql::exec(conn,
                         "insert into contaspagar (codfornec, codfunc, codconta, historico, dtvencimento, valor, "
                         "dtlancamento, Usuario, CodUsuario, CodFilial, numnota, Duplicata, tipo) "
                         "values (?, ?, ?, ?, ?, ?, current_date, ?, ?, 1, 0, '0', 'A')",
                         {partyIf("F"), partyIf("E"), n.account,
                          history.left(500), line.date, amount, session.loginUsuario, session.codUsuario.toInt()})
            .lastInsertId()
            .toLongLong();
    }
    // A zero or positive line becomes a receivable. The means goes into both moeda and moedaorig,
    // or null into both when none is given.
    if (n.partyKind != "C" && n.partyKind != "E") throw Refusal("Uma entrada é recebida de um cliente ou funcionário.");
    return Sql::exec(conn,
                     "insert into contasreceber (numped, codcli, codfunc, codconta, historico, dtvencimento, vlliq, "
                     "dtfaturamento, cxencerrado, Usuario, CodUsuario, CodFilial, avulso, moeda, moedaorig, parcela) "
                     "values (0, ?, ?, ?, ?, ?, ?, current_date, current_date, ?, ?, 1, 'S', ?, ?, '1')",
                     {partyIf("C"), partyIf("E"), n.account,
                      history.left(100), line.date, amount, session.loginUsuario, session.codUsuario.toInt(),
                      means > 0 ? QVariant(means) : QVariant(QMetaType(QMetaType::Int)),
                      means > 0 ? QVariant(means) : QVariant(QMetaType(QMetaType::Int))})
        .lastInsertId()
        .toLongLong();
}
}  // namespace

QString Settlements::partyKindName(const QString& kind)
{
    // Any kind other than "C" or "F", empty included, gives the employee name.
    return kind == "C" ? "Cliente" : kind == "F" ? "Fornecedor" : "Funcionário";
}

void Settlements::checkRegistered(Conn conn, const NewInstallment& n, QWidget* partyField, QWidget* accountField)
{
    // Any party kind other than "C" or "F" is looked up in cadfunc.
    const char* party = n.partyKind == "C" ? "select 1 from cadcliente where codcli = ?"
                        : n.partyKind == "F" ? "select 1 from cadfornec where codfornec = ?"
                                             : "select 1 from cadfunc where codfunc = ?";
    // Both existence checks run in one statement without a from clause, which always returns one
    // row, so found is used without a test.
    const auto found = Sql::firstRow(
        conn, QString("select exists(%1), exists(select 1 from cadcontagerencial where codconta = ?)").arg(party),
        {n.party, n.account});
    // The refusal carries the field to focus, which is null when the caller passes none.
    if (!found->value(0).toBool())
        throw Refusal(QString("%1 %2 não está cadastrado.").arg(partyKindName(n.partyKind)).arg(n.party), partyField);
    if (!found->value(1).toBool())
        throw Refusal(QString("A conta gerencial %1 não está cadastrada.").arg(n.account), accountField);
}

// Account and fitid joined by a newline; imported() builds its keys the same way. Account "123"
// with fitid "A9" gives "123\nA9".
QString Settlements::key(const BankTransaction& line)
{
    return line.account + '\n' + line.fitid;
}

QList<InstallmentRow> Settlements::find(Conn conn, const SettlementFilter& filter)
{
    QStringList parts;
    QVariantList values;
    // Appends one kind's select and its own values. Values must follow the placeholders in order:
    // from, to, then party, cents and account as each filter is added.
    const auto part = [&](const QString& select, const char* prefix, bool payable) {
        QString s = select + (filter.settled ? QString(" and %1.%2 is not null") : QString(" and %1.%2 is null"))
                                 .arg(prefix, payable ? "dtpagamento" : "dtquitacao");
        QVariantList v{filter.from, filter.to};
        if (!filter.partyKind.isEmpty()) {
            // A party filter that cannot match a kind drops that whole kind. Filtering on "C"
            // skips payables, so only receivables are queried. "E" applies to both kinds through
            // codfunc.
            const char* column = filter.partyKind == "E" ? "codfunc" : payable ? "codfornec" : "codcli";
            const bool fits = filter.partyKind == "E" || (payable ? filter.partyKind == "F" : filter.partyKind == "C");
            if (!fits) return;
            s += QString(" and %1.%2 = ?").arg(prefix, column);
            v << filter.party;
        }
        // The amount is compared in whole cents against the column rounded the same way.
        if (filter.cents) {
            s += QString(" and round(%1.%2 * 100) = ?").arg(prefix, payable ? "valor" : "vlliq");
            v << *filter.cents;
        }
        // An account of 0 or less means any account.
        if (filter.account > 0) {
            s += QString(" and %1.codconta = ?").arg(prefix);
            v << filter.account;
        }
        parts << s;
        values += v;
    };
    if (filter.payables) part(kPayables, "p", true);
    if (filter.receivables) part(kReceivables, "r", false);
    QList<InstallmentRow> rows;
    // When both kinds are excluded, by the checkboxes or by a party kind that fits neither, an
    // empty list is returned and no query runs.
    if (parts.isEmpty()) return rows;
    // The order by sorts the whole union: by due date, then 'P' before 'R', then by code.
    QSqlQuery q = Sql::exec(conn, parts.join(" union all ") + " order by dtvencimento, tipo, codigo", values);
    while (q.next()) {
        InstallmentRow r;
        r.installment = installmentOf(q);
        r.account = q.value(8).toInt();
        r.accountName = q.value(9).toString();
        r.settledOn = q.value(10).toDate();
        // paidCents stays empty when the value is null, such as an unpaid payable or a receivable
        // without an open baixas row.
        if (!q.value(11).isNull()) r.paidCents = Money::fromStored(q.value(11).toDouble());
        rows << r;
    }
    return rows;
}

// Both halves carry the same placeholders in the same order, so the value list is doubled. For
// example, amounts {1000, 2500} give from, to, 1000, 2500, and then the same four again.
std::pair<QString, QVariantList> Settlements::openStatement(const QDate& from, const QDate& to,
                                                             const QList<qint64>& amounts)
{
    QString payables = kPayables + " and p.dtpagamento is null";
    QString receivables = kReceivables + " and r.dtquitacao is null";
    QVariantList values{from, to};
    // Without amounts, no amount filter is added and every open installment in the range is
    // returned.
    if (!amounts.isEmpty()) {
        QStringList marks;
        for (qint64 cents : amounts) {
            marks << "?";
            values << cents;
        }
        payables += " and round(p.valor * 100) in (" + marks.join(',') + ')';
        receivables += " and round(r.vlliq * 100) in (" + marks.join(',') + ')';
    }
    return {payables + " union all " + receivables, values + values};
}

QList<OpenInstallment> Settlements::open(Conn conn, const QDate& from, const QDate& to, const QList<qint64>& amounts)
{
    QList<OpenInstallment> out;
    const auto [statement, values] = openStatement(from, to, amounts);
    QSqlQuery q = Sql::exec(conn, statement, values);
    while (q.next()) out << installmentOf(q);
    return out;
}

// Looked up by the bank's identifiers, whatever the dates: a bank may send a line again with another date.
QSet<QString> Settlements::imported(Conn conn, const QList<BankTransaction>& lines)
{
    // Fitids are grouped by account so that each account takes a single query with one in list.
    QHash<QString, QVariantList> fitidsByAccount;
    for (const BankTransaction& l : lines) fitidsByAccount[l.account] << l.fitid;
    QSet<QString> found;
    for (auto it = fitidsByAccount.cbegin(); it != fitidsByAccount.cend(); ++it) {
        // One placeholder per fitid. The account value goes first, then the fitids in the same
        // order.
        const QString marks = QStringList(it.value().size(), "?").join(',');
        QSqlQuery q = Sql::exec(conn, "select fitid from extratoimportado where conta = ? and fitid in (" + marks + ')',
                                QVariantList{it.key()} + it.value());
        while (q.next()) found.insert(it.key() + '\n' + q.value(0).toString());
    }
    return found;
}

void Settlements::settle(Conn conn, const QDate& date, const QList<Payment>& payments)
{
    // Both checks run before a transaction is opened.
    if (payments.isEmpty()) throw Refusal("Marque os títulos a baixar.");
    if (!date.isValid()) throw Refusal("Informe a data da baixa.");
    SqlTransaction transaction(conn);
    QList<qint64> rows;
    for (const Payment& p : payments) {
        // A zero or negative amount refuses the whole call, even after earlier payments were
        // written in the open transaction.
        if (p.cents <= 0) throw Refusal(QString("Informe o valor pago do título %1.").arg(p.code));
        // No statement line is passed, so conta and fitid stay null in baixas.
        rows << writePayment(conn, date, p, nullptr);
    }
    commitSettlements(transaction, conn, rows);
}

void Settlements::settleFromStatement(Conn conn, const QList<StatementPayment>& payments)
{
    if (payments.isEmpty()) throw Refusal("Marque os lançamentos do extrato a baixar.");
    // One order for every workstation, so that two imports of one file wait for each other instead of locking
    // each other out.
    QList<StatementPayment> ordered = payments;
    std::sort(ordered.begin(), ordered.end(), [](const StatementPayment& a, const StatementPayment& b) {
        return Settlements::key(a.line) < Settlements::key(b.line);
    });
    const Session& session = Session::current();
    SqlTransaction transaction(conn);
    QList<qint64> rows;
    for (const StatementPayment& s : ordered) {
        try {
            // The extratoimportado row is written before anything else for the line. The header
            // declares it unique on account and fitid, so this insert is what claims the line.
            Sql::exec(conn,
                      "insert into extratoimportado (conta, fitid, dtlancamento, valor, memo, codusuario) "
                      "values (?, ?, ?, ?, ?, ?)",
                      {s.line.account, s.line.fitid, s.line.date, QString::number(double(s.line.cents) / 100.0, 'f', 2),
                       s.line.memo.left(255), session.codUsuario.toInt()});
        } catch (const DbError& e) {
            // Only the native code 1062 becomes a refusal naming the line; any other database
            // error is rethrown as it is.
            if (e.nativeCode() != "1062") throw;
            throw Refusal(QString("O lançamento %1 da conta %2 já foi importado (por esta ou por outra estação). "
                                  "Nada desta importação foi baixado: leia o extrato de novo e confirme os que "
                                  "faltam.")
                              .arg(s.line.fitid, s.line.account));
        }
        // A line with create settles the new installment and ignores code.
        qint64 code = s.code;
        if (s.create) {
            // Called without fields, so the refusal focuses nothing.
            checkRegistered(conn, *s.create);
            code = createFor(conn, s.line, *s.create, s.means);
        }
        // Reached when there is no code and nothing was created.
        if (code <= 0) throw Refusal(QString("O lançamento %1 não tem título a baixar.").arg(s.line.fitid));
        // A line pays an installment of its own amount.
        const Payment p{s.line.cents < 0 ? OpenInstallment::Payable : OpenInstallment::Receivable, code,
                        std::abs(s.line.cents), s.means, std::abs(s.line.cents)};
        // Payment carries the line's amount as dueCents, so the installment must still hold
        // exactly that amount. The line's date becomes the settlement date, and the line supplies
        // conta and fitid.
        rows << writePayment(conn, s.line.date, p, &s.line);
    }
    commitSettlements(transaction, conn, rows);
}

void Settlements::reopen(Conn conn, OpenInstallment::Kind kind, qint64 code, const QString& reason)
{
    const Session& session = Session::current();
    // The master check is repeated here, so the operation is refused even when the window's check
    // is bypassed.
    if (!session.isMaster()) throw Refusal(kNoAccess);
    if (reason.trimmed().isEmpty()) throw Refusal("Informe o motivo da reabertura.");
    const KindSql& k = sqlOf(kind);
    SqlTransaction transaction(conn);
    // for update locks the row for the transaction. The second column is vlpago for payables and
    // vlliq for receivables, the amount used if a baixas row has to be inserted.
    const auto row = Sql::firstRow(conn,
                                   QString("select %1, %2 from %3 where %4 = ? for update")
                                       .arg(k.paidOn, kind == OpenInstallment::Payable ? "vlpago" : k.amount, k.table, k.key),
                                   {code});
    // A missing row or a null settlement date both mean there is nothing to reopen.
    if (!row || row->value(0).isNull()) throw Refusal(QString("O título %1 não está baixado.").arg(code));
    Sql::exec(conn,
              kind == OpenInstallment::Payable
                  ? "update contaspagar set dtpagamento = null, vlpago = null where coddebito = ?"
                  : "update contasreceber set dtquitacao = null, codusurbaixa = null where codrec = ?",
              {code});
    // The reason is trimmed and cut to 200 characters, matching the field's maximum length in the
    // window.
    const QVariantList who{session.codUsuario.toInt(), reason.trimmed().left(200)};
    // Only the newest unreopened baixas row of the installment is marked. When none exists, a row
    // is inserted already reopened, with the stored date and amount and a null settling user.
    const QSqlQuery marked = Sql::exec(conn,
                                       "update baixas set reaberta = now(), codusureabertura = ?, motivoreabertura = ? "
                                       "where tipo = ? and codtitulo = ? and reaberta is null order by codbaixa desc limit 1",
                                       who + QVariantList{kindCode(kind), code});
    // Settled by another program: the reopening is kept all the same.
    if (marked.numRowsAffected() == 0)
        Sql::exec(conn,
                  "insert into baixas (tipo, codtitulo, dtbaixa, valor, codusuario, usuario, reaberta, codusureabertura, "
                  "motivoreabertura) values (?, ?, ?, ?, null, null, now(), ?, ?)",
                  QVariantList{kindCode(kind), code, row->value(0), QString::number(row->value(1).toDouble(), 'f', 2)} +
                      who);
    // Commits only if the installment's settlement date reads null again within the transaction.
    transaction.commit([&] {
        return Sql::scalar(conn, QString("select %1 is null from %2 where %3 = ?").arg(k.paidOn, k.table, k.key), {code})
            .toBool();
    });
}
