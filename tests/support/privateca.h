#pragma once
// A certificate authority of a test's own, made with openssl in a temporary folder: server certificates it
// signs for given host names, and self-signed ones that nobody trusts.
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class PrivateCa {
public:
    struct KeyPair {
        QString certificate;
        QString key;
    };

    PrivateCa();
    QString caFile() const { return dir_.filePath("ca.pem"); }
    // A server certificate signed by this authority for the names (DNS names or IP addresses).
    KeyPair issue(const QString& name, const QStringList& hosts);
    // A server certificate for the names that signs itself.
    KeyPair selfSigned(const QString& name, const QStringList& hosts);

private:
    void openssl(const QStringList& args);
    KeyPair files(const QString& name) const;

    QTemporaryDir dir_;
};
