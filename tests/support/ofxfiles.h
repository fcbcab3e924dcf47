#pragma once
// Bank statement files of the tests' own making, shaped as Brazilian banks write them: OFX 1.x SGML in
// Windows-1252 with unclosed elements and CRLF lines, and OFX 2.x XML in UTF-8, with one account or several.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>

struct OfxLine {
    QString type;  // TRNTYPE
    QString date;  // DTPOSTED as written
    QString amount;
    QString fitid;
    QString memo;
    QString checkNumber;
};

struct OfxAccount {
    QString bank;
    QString branch;
    QString number;
    QList<OfxLine> lines;
};

namespace OfxFiles {
inline QString transactions(const OfxAccount& account, bool closeElements)
{
    const auto element = [&](const QString& name, const QString& value) {
        return "<" + name + ">" + value + (closeElements ? "</" + name + ">" : QString()) + "\r\n";
    };
    QString s = "<STMTTRNRS>\r\n" + element("TRNUID", "1") + "<STATUS>\r\n" + element("CODE", "0") +
                element("SEVERITY", "INFO") + "</STATUS>\r\n<STMTRS>\r\n" + element("CURDEF", "BRL") +
                "<BANKACCTFROM>\r\n" + element("BANKID", account.bank) + element("BRANCHID", account.branch) +
                element("ACCTID", account.number) + element("ACCTTYPE", "CHECKING") + "</BANKACCTFROM>\r\n" +
                "<BANKTRANLIST>\r\n" + element("DTSTART", "20261201") + element("DTEND", "20261231");
    for (const OfxLine& l : account.lines) {
        s += "<STMTTRN>\r\n" + element("TRNTYPE", l.type) + element("DTPOSTED", l.date) + element("TRNAMT", l.amount) +
             element("FITID", l.fitid);
        if (!l.checkNumber.isEmpty()) s += element("CHECKNUM", l.checkNumber);
        s += element("MEMO", l.memo) + "</STMTTRN>\r\n";
    }
    s += "</BANKTRANLIST>\r\n<LEDGERBAL>\r\n" + element("BALAMT", "0.00") + element("DTASOF", "20261231") +
         "</LEDGERBAL>\r\n</STMTRS>\r\n</STMTTRNRS>\r\n";
    return s;
}

inline QString signOn(bool closeElements)
{
    const QString end = closeElements ? "</CODE>" : "";
    return "<SIGNONMSGSRSV1>\r\n<SONRS>\r\n<STATUS>\r\n<CODE>0" + end + "\r\n<SEVERITY>INFO" +
           (closeElements ? "</SEVERITY>" : "") + "\r\n</STATUS>\r\n<DTSERVER>20261231120000[-3:BRT]" +
           (closeElements ? "</DTSERVER>" : "") + "\r\n<LANGUAGE>POR" + (closeElements ? "</LANGUAGE>" : "") +
           "\r\n</SONRS>\r\n</SIGNONMSGSRSV1>\r\n";
}

// OFX 1.02 SGML as most Brazilian banks send it; charset as the header says (1252 by default).
inline QByteArray sgml(const QList<OfxAccount>& accounts, const QString& charset = "1252")
{
    QString body = "OFXHEADER:100\r\nDATA:OFXSGML\r\nVERSION:102\r\nSECURITY:NONE\r\nENCODING:USASCII\r\nCHARSET:" +
                   charset + "\r\nCOMPRESSION:NONE\r\nOLDFILEUID:NONE\r\nNEWFILEUID:NONE\r\n\r\n<OFX>\r\n" +
                   signOn(false) + "<BANKMSGSRSV1>\r\n";
    for (const OfxAccount& a : accounts) body += transactions(a, false);
    body += "</BANKMSGSRSV1>\r\n</OFX>\r\n";
    QByteArray bytes;
    for (QChar c : body) bytes += c.unicode() < 256 ? char(c.unicode()) : '?';  // Latin-1 is 1252 for these texts
    return bytes;
}

// OFX 2.x XML, in UTF-8 or, as some banks write it, in Windows-1252.
inline QByteArray xml(const QList<OfxAccount>& accounts, const QString& encoding = "UTF-8")
{
    QString body = "<?xml version=\"1.0\" encoding=\"" + encoding + "\" standalone=\"no\"?>\r\n<?OFX OFXHEADER=\"200\" "
                   "VERSION=\"211\" SECURITY=\"NONE\" OLDFILEUID=\"NONE\" NEWFILEUID=\"NONE\"?>\r\n<OFX>\r\n" +
                   signOn(true) + "<BANKMSGSRSV1>\r\n";
    for (const OfxAccount& a : accounts) body += transactions(a, true);
    body += "</BANKMSGSRSV1>\r\n</OFX>\r\n";
    return encoding == "UTF-8" ? body.toUtf8() : body.toLatin1();
}

inline QString write(const QDir& folder, const QString& name, const QByteArray& bytes)
{
    QFile f(folder.filePath(name));
    if (!f.open(QIODevice::WriteOnly)) return {};
    f.write(bytes);
    return f.fileName();
}
}  // namespace OfxFiles
