/*
 * Turns the raw bodies of two company look-up services into a CompanyAnswer. fromPlainText reads a
 * one-value-per-line answer by position, and fromOpenData reads a JSON object by key. Both first
 * reject an empty or oversized body through emptyOrOversized. On failure they return only an error
 * message, with an empty status and company. The helpers serviceCep, registerCep and date
 * normalise the CEP and opening date that either answer carries, and collapsed squeezes repeated
 * spaces in the texts before they are written.
 */
#include "parties/companydata/companydata.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStringList>

namespace CompanyData {
namespace {
const QString kUnreadable = QStringLiteral("O serviço de consulta de CNPJ respondeu de forma inesperada.");

// Keeps only the characters QChar::isDigit accepts, so punctuation and blanks vanish; e.g.
// "01.310-100" gives "01310100".
QString digits(const QString& text)
{
    QString out;
    for (const QChar c : text)
        if (c.isDigit()) out += c;
    return out;
}

// Only the first 512 bytes are inspected, trimmed and lower-cased, so an HTML page served instead
// of the plain-text lines is caught cheaply; a body starting with "<" counts even without an html
// tag.
bool looksLikePage(const QByteArray& body)
{
    const QByteArray start = body.left(512).trimmed().toLower();
    return start.startsWith('<') || start.contains("<html") || start.contains("<!doctype");
}

// Gives the user's message when the body is blank or larger than kMaxAnswer, and nothing when it
// may be parsed.
std::optional<QString> emptyOrOversized(const QByteArray& body)
{
    if (body.trimmed().isEmpty()) return QStringLiteral("O serviço de consulta de CNPJ não respondeu nada.");
    if (body.size() > kMaxAnswer) return kUnreadable;
    return std::nullopt;
}

// Strings come back trimmed and numbers as whole-number text, so a value sent as a JSON number
// still reads; e.g. 1310100 gives "1310100". A missing key or any other type gives an empty
// string.
QString text(const QJsonObject& o, const char* name)
{
    const QJsonValue v = o.value(QLatin1String(name));
    if (v.isString()) return v.toString().trimmed();
    if (v.isDouble()) return QString::number(v.toDouble(), 'f', 0);
    return {};
}
}  // namespace

CompanyAnswer fromPlainText(const QByteArray& body)
{
    if (const auto error = emptyOrOversized(body)) return {*error, {}, {}};
    if (looksLikePage(body)) return {kUnreadable, {}, {}};
    // Each line is trimmed, which also drops the "\r" of CRLF endings.
    QStringList lines = QString::fromUtf8(body).split('\n');
    for (QString& line : lines) line = line.trimmed();
    // A break after the last line ends it: it starts no fourteenth line.
    while (lines.size() > 13 && lines.last().isEmpty()) lines.removeLast();
    // Once trailing empty lines are dropped, fewer than thirteen is an error that names the count;
    // more than thirteen are accepted and the extra lines ignored.
    if (lines.size() < 13)
        return {QString("O serviço de consulta de CNPJ respondeu %1 linhas em vez de 13.").arg(lines.size()), {}, {}};
    CompanyAnswer a;
    a.status = lines[0];
    // A status other than "OK" is returned with an empty error and company, so the caller can show
    // the service's own message.
    if (a.status != "OK") return a;
    Company& c = a.company;
    // Indexes 1 and 11 are never read; they are the "-" entries of the thirteen-line layout.
    c.razaoSocial = lines[2];
    c.abertura = date(lines[3]);
    c.logradouro = lines[4];
    c.numero = lines[5];
    c.complemento = lines[6];
    c.bairro = lines[7];
    c.municipio = lines[8];
    c.uf = lines[9];
    c.cep = serviceCep(lines[10]);
    c.fantasia = lines[12];
    // An "OK" answer with a blank name becomes an error, so a caller never gets a found company
    // without its name.
    if (c.razaoSocial.isEmpty()) return {QStringLiteral("Não foi possível obter os dados."), {}, {}};
    return a;
}

CompanyAnswer fromOpenData(const QByteArray& body)
{
    if (const auto error = emptyOrOversized(body)) return {*error, {}, {}};
    QJsonParseError parse;
    const QJsonDocument doc = QJsonDocument::fromJson(body, &parse);
    if (parse.error != QJsonParseError::NoError || !doc.isObject()) return {kUnreadable, {}, {}};
    const QJsonObject o = doc.object();
    CompanyAnswer a;
    Company& c = a.company;
    c.razaoSocial = text(o, "razao_social");
    // No razao_social means no company: the object's own "message", if any, becomes the error,
    // otherwise a generic one.
    if (c.razaoSocial.isEmpty()) {
        const QString message = text(o, "message");
        return {message.isEmpty() ? QStringLiteral("Não foi possível obter os dados.") : message, {}, {}};
    }
    a.status = "OK";
    c.fantasia = text(o, "nome_fantasia");
    // Some registries give the street's kind apart ("RUA") from its name.
    const QString kind = text(o, "descricao_tipo_de_logradouro");
    c.logradouro = text(o, "logradouro");
    // The kind is prefixed only when the street does not already start with it, in any case; e.g.
    // "RUA" and "DAS FLORES" give "RUA DAS FLORES", while "Rua das Flores" stays as it is.
    if (!kind.isEmpty() && !c.logradouro.startsWith(kind + ' ', Qt::CaseInsensitive))
        c.logradouro = kind + ' ' + c.logradouro;
    c.numero = text(o, "numero");
    c.complemento = text(o, "complemento");
    c.bairro = text(o, "bairro");
    c.cep = serviceCep(text(o, "cep"));
    c.municipio = text(o, "municipio");
    c.uf = text(o, "uf");
    c.abertura = date(text(o, "data_inicio_atividade"));
    bool ok = false;
    // Only a positive integer sets ibge; an absent, non-numeric or zero code leaves it empty, so
    // the writer falls back to name and state.
    const int ibge = text(o, "codigo_municipio_ibge").toInt(&ok);
    if (ok && ibge > 0) c.ibge = ibge;
    return a;
}

Company collapsed(Company c)
{
    // Runs of two or more spaces become one; tabs are untouched, and the CEP and UF are not among
    // the fields changed.
    static const QRegularExpression blanks(" {2,}");
    for (QString* t : {&c.razaoSocial, &c.fantasia, &c.logradouro, &c.numero, &c.complemento, &c.bairro, &c.municipio})
        t->replace(blanks, " ");
    return c;
}

QString serviceCep(const QString& cep)
{
    const QString d = digits(cep);
    // e.g. "01.310-100" gives the digits "01310100" and then "01310-100"; seven or nine digits
    // give an empty string.
    return d.size() == 8 ? d.left(5) + '-' + d.mid(5) : QString();
}

QString registerCep(const QString& cep)
{
    const QString d = digits(cep);
    // e.g. "01310-100" gives "01.310-100".
    return d.size() == 8 ? d.left(2) + '.' + d.mid(2, 3) + '-' + d.mid(5) : QString();
}

QDate date(const QString& text)
{
    const QString t = text.trimmed();
    // Only the first ten characters are parsed, so a trailing time is ignored. Day-first is tried
    // before ISO, and text that fits neither gives a null QDate.
    QDate d = QDate::fromString(t.left(10), "dd/MM/yyyy");
    if (!d.isValid()) d = QDate::fromString(t.left(10), "yyyy-MM-dd");
    return d;
}
}  // namespace CompanyData
