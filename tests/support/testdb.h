#pragma once
// A fresh database on the private test server for one test program, with the schema loaded, and a settings
// file that points the program's connections at it.
#include <QString>
#include <QTemporaryDir>
#include <QVariantList>

class TestDatabase {
public:
    // Creates (or re-creates) the database; demo loads the demo rows too.
    explicit TestDatabase(const QString& name, bool demo = false);
    ~TestDatabase();

    const QString& name() const { return name_; }
    QString settingsFile() const;
    static QString sourceDir();
    static QString socket();
    // Runs statements through the server's command-line client, outside the program's connections.
    static void admin(const QString& statements);

    void exec(const QString& statement, const QVariantList& values = {}) const;
    QVariant scalar(const QString& statement, const QVariantList& values = {}) const;

private:
    QString name_;
    QTemporaryDir dir_;
};
