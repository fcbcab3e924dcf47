/*
 * Loads a fresh database per test object through the repository's scripts and writes an INI file
 * pointing the program at it over the shared server's socket. Settings::useFile switches the
 * program to that file, and connections are closed on construction and destruction so none carry
 * over between tests. Statements run on UniConnection1.
 */
#include "tests/support/testdb.h"

#include "platform/connections.h"
#include "platform/settings.h"
#include "platform/sql.h"

#include <QProcess>
#include <QSettings>
#include <stdexcept>

namespace {
// Input is fed on standard input and then closed. Any non-zero exit, or no exit within two
// minutes, throws with the command line and its standard error.
void run(const QString& program, const QStringList& args, const QByteArray& input = {})
{
    QProcess p;
    p.start(program, args);
    p.write(input);
    p.closeWriteChannel();
    if (!p.waitForFinished(120000) || p.exitCode() != 0)
        throw std::runtime_error((program + ' ' + args.join(' ') + ": " + p.readAllStandardError()).toStdString());
}
}  // namespace

QString TestDatabase::sourceDir()
{
    return qEnvironmentVariable("VARNEL_SOURCE_DIR");
}

QString TestDatabase::socket()
{
    return qEnvironmentVariable("VARNEL_DB_DIR") + "/mysqld.sock";
}

void TestDatabase::admin(const QString& statements)
{
    run(sourceDir() + "/scripts/db.sh", {"client"}, statements.toUtf8());
}

// The name gets a t_ prefix, so "abc" loads database t_abc.
TestDatabase::TestDatabase(const QString& name, bool demo) : name_("t_" + name)
{
    QStringList args{name_, "4729"};
    if (demo) args << "--demo";
    run(sourceDir() + "/scripts/load-database.sh", args);

    const QString file = dir_.filePath("varnel.ini");
    {
        QSettings s(file, QSettings::IniFormat);
        s.setValue("database/host", "localhost");
        s.setValue("database/socket", socket());
        s.setValue("database/name", name_);
        s.setValue("database/user", "root");
        s.setValue("login/password_key", "4729");
    }
    Connections::closeAll();
    Settings::useFile(file);
}

TestDatabase::~TestDatabase()
{
    Connections::closeAll();
}

QString TestDatabase::settingsFile() const
{
    return dir_.filePath("varnel.ini");
}

void TestDatabase::exec(const QString& statement, const QVariantList& values) const
{
    // Runs on UniConnection1, which after the closeAll in the constructor uses this object's
    // settings file.
    Sql::exec(Conn::UniConnection1, statement, values);
}

QVariant TestDatabase::scalar(const QString& statement, const QVariantList& values) const
{
    return Sql::scalar(Conn::UniConnection1, statement, values);
}
