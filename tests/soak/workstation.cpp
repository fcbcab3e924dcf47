/*
 * Runs one workstation process of the soak. Workstation::run points the settings at the given file
 * and sets the session's user, then until the deadline has a Station draw an operation at random
 * for each number n and carry it out through the program's own record, installment and query code.
 * Each operation times itself and hands a JSON object to Journal, which appends it as one compact
 * line and flushes it before the next operation. Saves go through pressTwice, which turns each
 * failure into what a user would be told. Tickets a station stored are queued so a later draw can
 * close them.
 */
#include "tests/soak/workstation.h"

#include "app/dashboardqueries.h"
#include "finance/installmentwriter.h"
#include "finance/receivableinstallments.h"
#include "platform/record.h"
#include "platform/session.h"
#include "platform/settings.h"
#include "platform/sql.h"
#include "platform/sqltransaction.h"
#include "tickets/ticketqueries.h"

#include <QDate>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <functional>

namespace {
// The three outcomes a save can report; word spells them as the soak's check compares them,
// "stored" and "notstored".
enum class Told { Stored, NotStored, Unknown };

QString word(Told t)
{
    return t == Told::Stored ? "stored" : t == Told::NotStored ? "notstored" : "unknown";
}

class Journal {
public:
    explicit Journal(const QString& file) : file_(file)
    {
        if (!file_.open(QIODevice::WriteOnly | QIODevice::Append)) qFatal("no journal %s", qPrintable(file));
    }
    void write(QJsonObject entry, const QElapsedTimer& took)
    {
        // at is now minus the elapsed time, so it marks when the operation began; the soak
        // subtracts its pause windows from the span from at to at plus ms.
        entry["ms"] = took.elapsed();
        entry["at"] = QDateTime::currentMSecsSinceEpoch() - took.elapsed();
        file_.write(QJsonDocument(entry).toJson(QJsonDocument::Compact) + '\n');
        file_.flush();
    }

private:
    QFile file_;
};

// A save as a user does it: a press, and one more when the first failed or its outcome was not known.
Told pressTwice(const std::function<void()>& save, const std::function<Told(const DbError&)>& told)
{
    // If both presses throw, the second press's outcome wins: a first press told Unknown and a
    // second told NotStored reports NotStored. A success on either press returns Stored at once.
    Told outcome = Told::NotStored;
    for (int press = 0; press < 2; ++press) {
        try {
            save();
            return Told::Stored;
        } catch (const DbError& e) {
            outcome = told(e);
        } catch (const std::exception&) {
            // Any exception other than a DbError counts as not stored.
            outcome = Told::NotStored;
        }
    }
    return outcome;
}

Told recordTold(const DbError& e)
{
    // Only a CommitUnknown leaves the outcome unknown; every other DbError from the record counts
    // as not stored.
    return dynamic_cast<const CommitUnknown*>(&e) ? Told::Unknown : Told::NotStored;
}

// A read on another connection than the write's, right after it was reported: true when it saw the write,
// nothing when the read itself failed on a lost link.
std::optional<bool> seen(Conn conn, const QString& statement, const QVariantList& values)
{
    try {
        // The read saw the write only when the count is exactly one.
        return Sql::scalar(conn, statement, values).toInt() == 1;
    } catch (const DbError&) {
        return std::nullopt;
    }
}

class Station {
public:
    // Seeding with the index times 7919 gives each workstation its own fixed sequence of random
    // draws, the same on every run.
    Station(int index, Journal& journal) : index_(index), journal_(journal), random_(quint32(index) * 7919u) {}

    void operation(int n)
    {
        const QString tag = QString("SOAK W%1 N%2").arg(index_).arg(n);
        // Series take two of the six equal draws, so they come about twice as often as clients or
        // tickets.
        switch (random_.bounded(6)) {
            case 0: client(tag); break;
            case 1:
            case 2: series(tag); break;
            case 3: ticket(tag); break;
            case 4: closeTicket(tag); break;
            default: dashboard(); break;
        }
    }

private:
    void client(const QString& tag)
    {
        QElapsedTimer took;
        took.start();
        TableRecord record(Conn::MySqlDatabase1, "cadcliente", "codcli", {"cliente", "fantasia", "Ativo"});
        const Told told = pressTwice(
            [&] {
                // When the record is still inserting from the first press, its values are not set
                // again and only post runs once more.
                if (record.state() != TableRecord::State::Insert) {
                    record.open("codcli = 0");
                    record.append({{"Ativo", "S"}, {"fantasia", "SOAK"}});
                    record.setValue("cliente", tag);
                }
                record.post();
            },
            recordTold);
        journal_.write({{"op", "client"}, {"tag", tag}, {"told", word(told)}}, took);
    }

    void series(const QString& tag)
    {
        QElapsedTimer took;
        took.start();
        // bounded(10) gives 0 to 9, so a series has 2 to 11 rows.
        const int count = 2 + random_.bounded(10);
        QList<QVariantList> rows;
        for (int i = 1; i <= count; ++i)
            rows << QVariantList{7, 1, tag, QDate(2027, 1, 10).addMonths(i), 100.0, "ADMIN", 1, 1, 1, 1,
                                 QString("%1/%2").arg(i).arg(count), "DOC", ""};
        // s.id goes to the journal so the soak can count the series' rows in contasreceber by
        // IdSerie and check that all or none are there.
        InstallmentSeries s;
        const Told told = pressTwice(
            [&] { writeInstallmentSeries(Conn::UniConnection1, TfrmLancParcelas::receivables(), rows, s); },
            [](const DbError& e) {
                // Only an error whose message begins with that text counts as not stored; any
                // other DbError leaves the outcome unknown.
                return e.message().startsWith("Nenhuma parcela foi gravada") ? Told::NotStored : Told::Unknown;
            });
        journal_.write({{"op", "series"}, {"tag", tag}, {"id", s.id}, {"rows", count}, {"told", word(told)}}, took);
    }

    void ticket(const QString& tag)
    {
        QElapsedTimer took;
        took.start();
        TableRecord record(Conn::DbRemoto, "CadChamados", "CodChamado", TicketQueries::kTicketColumns);
        const Told told = pressTwice(
            [&] {
                if (record.state() != TableRecord::State::Insert) {
                    record.open("CodChamado = 0");
                    record.append({{"CNPJ", "11.444.777/0001-61"}, {"codcli", 1}, {"Tipo", 1},
                                   {"DtChamado", QDate::currentDate()}, {"DtPrevisao", QDate::currentDate()}});
                    record.setValue("Assunto", tag);
                }
                record.post();
            },
            recordTold);
        QJsonObject entry{{"op", "ticket"}, {"tag", tag}, {"told", word(told)}};
        if (told == Told::Stored) {
            const QVariant key = record.key();
            // Only a stored ticket is queued for closing, by its key, and closeTicket takes the
            // oldest first.
            tickets_ << key.toLongLong();
            // The dashboard's connection reads what the ticket window's connection stored.
            if (const auto saw = seen(Conn::UniConnection1,
                                      "select count(*) from CadChamados where CodChamado = ? and Assunto = ?",
                                      {key, tag})) {
                entry["readSaw"] = *saw;
                // Not seen elsewhere: what the writing connection itself sees, and whether it is still inside a
                // transaction (a COMMIT that did not end the one holding the row).
                if (!*saw) {
                    if (const auto own = seen(Conn::DbRemoto,
                                              "select count(*) from CadChamados where CodChamado = ? and Assunto = ?",
                                              {key, tag}))
                        entry["writerSaw"] = *own;
                    // These extra fields are only for looking into a failed read; a lost link here
                    // leaves them out of the entry.
                    try {
                        // @@in_transaction is 1 while the writing session still has an open
                        // transaction; connection_id ties that to one server session.
                        entry["writerInTransaction"] = Sql::scalar(Conn::DbRemoto, "select @@in_transaction").toInt();
                        entry["writerSession"] = Sql::scalar(Conn::DbRemoto, "select connection_id()").toLongLong();
                    } catch (const DbError&) {
                    }
                }
            }
        }
        journal_.write(entry, took);
    }

    void closeTicket(const QString& tag)
    {
        // With no ticket to close, the draw becomes a dashboard read and is journaled as one.
        if (tickets_.isEmpty()) return dashboard();
        QElapsedTimer took;
        took.start();
        // Each key is taken off the queue before the attempt, so a ticket is tried for closing at
        // most once, even when the close fails.
        const qlonglong key = tickets_.takeFirst();
        QJsonObject entry{{"op", "close"}, {"tag", tag}, {"key", key}};
        try {
            Sql::exec(Conn::DbRemoto, TicketQueries::kClose, {"RESOLVIDO " + tag, "ADMIN", 1, key});
            entry["told"] = "stored";
            // The check reads on a third connection and counts the ticket as closed once
            // DtEncerrado is set.
            if (const auto saw = seen(Conn::MySqlDatabase1,
                                      "select count(*) from CadChamados where CodChamado = ? and DtEncerrado is not null",
                                      {key}))
                entry["readSaw"] = *saw;
        } catch (const DbError&) {
            // "failed" matches neither "stored" nor "notstored", so the soak counts a close but
            // checks no rows for it.
            entry["told"] = "failed";
        }
        journal_.write(entry, took);
    }

    void dashboard()
    {
        QElapsedTimer took;
        took.start();
        QJsonObject entry{{"op", "dashboard"}};
        try {
            // The counters' result is not used; the query only has to run.
            Sql::exec(Conn::UniConnection1, DashboardQueries::counters(true));
            QSqlQuery list = Sql::exec(Conn::UniConnection1, DashboardQueries::allList());
            // Rows are counted by stepping through the whole list.
            int rows = 0;
            while (list.next()) ++rows;
            entry["rows"] = rows;
            entry["told"] = "read";
        } catch (const DbError&) {
            entry["told"] = "failed";
        }
        journal_.write(entry, took);
    }

    int index_;
    Journal& journal_;
    QRandomGenerator random_;
    QList<qlonglong> tickets_;
};
}  // namespace

int Workstation::run(int index, const QString& settingsFile, const QString& journalFile, qint64 deadlineMs)
{
    // The settings file is set before any operation opens a connection; the soak wrote the
    // proxies' addresses into it.
    Settings::useFile(settingsFile);
    Session& s = Session::current();
    s.codUsuario = "1";
    s.loginUsuario = "ADMIN";
    Journal journal(journalFile);
    Station station(index, journal);
    // An operation begun just before the deadline runs to its end. n numbers the tags, which with
    // the index are unique across workstations.
    for (int n = 1; QDateTime::currentMSecsSinceEpoch() < deadlineMs; ++n) station.operation(n);
    Connections::closeAll();
    return 0;
}
