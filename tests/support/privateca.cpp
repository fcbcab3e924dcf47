/*
 * Runs the openssl command line in the temporary folder for each step, throwing with its standard
 * error on failure or after a minute. Every key is an unencrypted P-256 EC key, and every
 * certificate lasts two days. issue() writes a request and an extension file, then signs them with
 * the authority's key from the constructor. selfSigned() makes key and certificate in one req
 * -x509.
 */
#include "tests/support/privateca.h"

#include <QFile>
#include <QHostAddress>
#include <QProcess>
#include <stdexcept>

namespace {
const QStringList kKeyType{"-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes"};

QString altNames(const QStringList& hosts)
{
    QStringList names;
    for (const QString& h : hosts) names << (QHostAddress(h).isNull() ? "DNS:" : "IP:") + h;
    return "subjectAltName=" + names.join(',');
}
}  // namespace

PrivateCa::PrivateCa()
{
    openssl(QStringList{"req", "-x509"} + kKeyType +
            QStringList{"-keyout", dir_.filePath("ca.key"), "-out", caFile(), "-days", "2", "-subj",
                        "/CN=Varnel Test CA", "-addext", "basicConstraints=critical,CA:TRUE", "-addext",
                        "keyUsage=critical,keyCertSign,cRLSign"});
}

PrivateCa::KeyPair PrivateCa::files(const QString& name) const
{
    return {dir_.filePath(name + ".pem"), dir_.filePath(name + ".key")};
}

PrivateCa::KeyPair PrivateCa::issue(const QString& name, const QStringList& hosts)
{
    // The files are named <name>.pem, .key, .csr and .ext in the folder, so issuing the same name
    // twice overwrites the earlier files.
    const KeyPair pair = files(name);
    const QString request = dir_.filePath(name + ".csr");
    const QString extensions = dir_.filePath(name + ".ext");
    QFile ext(extensions);
    if (!ext.open(QIODevice::WriteOnly)) throw std::runtime_error("cannot write " + extensions.toStdString());
    ext.write((altNames(hosts) + "\nextendedKeyUsage=serverAuth\n").toUtf8());
    ext.close();
    openssl(QStringList{"req"} + kKeyType +
            QStringList{"-keyout", pair.key, "-out", request, "-subj", "/CN=" + hosts.first()});
    // -CAcreateserial makes the serial file beside the authority's certificate the first time it
    // signs.
    openssl({"x509", "-req", "-in", request, "-CA", caFile(), "-CAkey", dir_.filePath("ca.key"), "-CAcreateserial",
             "-out", pair.certificate, "-days", "2", "-extfile", extensions});
    return pair;
}

PrivateCa::KeyPair PrivateCa::selfSigned(const QString& name, const QStringList& hosts)
{
    const KeyPair pair = files(name);
    openssl(QStringList{"req", "-x509"} + kKeyType +
            QStringList{"-keyout", pair.key, "-out", pair.certificate, "-days", "2", "-subj", "/CN=" + hosts.first(),
                        "-addext", altNames(hosts)});
    return pair;
}

void PrivateCa::openssl(const QStringList& args)
{
    QProcess p;
    p.start("openssl", args);
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        throw std::runtime_error(("openssl " + args.join(' ') + ": " + p.readAllStandardError()).toStdString());
}
