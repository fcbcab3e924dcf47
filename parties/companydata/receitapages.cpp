/*
 * Reads the revenue service's HTML pages with regular expressions rather than a parser. The
 * request page yields the captcha image address and the hidden form inputs. The answer page is
 * first classified by the phrases it contains (not found, wrong captcha, unreadable). Each company
 * value is then taken from the first bold element after its label. pageText decodes the bytes, and
 * decoded turns each value's entities and tags into plain text.
 */
#include "parties/companydata/receitapages.h"

#include <QRegularExpression>
#include <QStringDecoder>

namespace ReceitaPages {
namespace {
const QString kNotFound = QStringLiteral("Não existe no Cadastro de Pessoas Jurídicas o número de CNPJ informado. "
                                         "Verifique se o mesmo foi digitado corretamente.");

QString decoded(QString t)
{
    // Numeric entities are replaced one at a time, from the start, until none is left; e.g.
    // "&#199;" becomes the character with code 199.
    static const QRegularExpression numeric("&#(\\d+);");
    QRegularExpressionMatch m;
    while ((m = numeric.match(t)).hasMatch()) t.replace(m.capturedStart(), m.capturedLength(), QChar(m.captured(1).toInt()));
    // "&amp;" is replaced last, so "&amp;lt;" ends as the text "&lt;" and not as "<".
    t.replace("&nbsp;", " ").replace("&quot;", "\"").replace("&lt;", "<").replace("&gt;", ">").replace("&amp;", "&");
    static const QRegularExpression tags("<[^>]*>");
    t.remove(tags);
    // Blanks inside the value stay as the registry wrote them (the window may collapse them).
    return t.replace('\r', ' ').replace('\n', ' ').replace('\t', ' ').trimmed();
}

// The value shown in bold after a label of the answer page (the label alone between its tags).
QString valueAfter(const QString& page, const QString& label)
{
    // The label must stand alone between ">" and "<", with blanks allowed around it and in any
    // case; so "> CEP <" matches, but ">CEP DE ENTREGA<" does not.
    const QRegularExpression labelled(">\\s*" + QRegularExpression::escape(label) + "\\s*<",
                                      QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch at = labelled.match(page);
    if (!at.hasMatch()) return {};
    static const QRegularExpression bold("<b>(.*?)</b>", QRegularExpression::CaseInsensitiveOption |
                                                             QRegularExpression::DotMatchesEverythingOption);
    // The search starts where the label ends, and the non-greedy capture stops at the first
    // "</b>", so the first bold value after the label is taken.
    const QRegularExpressionMatch m = bold.match(page, at.capturedEnd());
    if (!m.hasMatch()) return {};
    const QString v = decoded(m.captured(1));
    return v.count('*') == v.size() ? QString() : v;  // the page shows "********" for nothing
}

QString attribute(const QString& tag, const QString& name)
{
    // Takes the first quoted value, in either quote style; a tag without the attribute gives an
    // empty string.
    const QRegularExpression re(name + "\\s*=\\s*[\"']([^\"']*)[\"']", QRegularExpression::CaseInsensitiveOption);
    return re.match(tag).captured(1);
}
}  // namespace

QString pageText(const QByteArray& page)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(page);
    // A single invalid UTF-8 sequence makes the whole page be read as Latin-1, where every byte
    // maps to one character.
    return utf8.hasError() ? QString::fromLatin1(page) : text;
}

QString captchaAddress(const QByteArray& page)
{
    // Only an img whose id is "imgCaptcha" counts; without one, the capture is empty, no src is
    // found and the result is empty.
    static const QRegularExpression img("<img[^>]*id\\s*=\\s*[\"']imgCaptcha[\"'][^>]*>",
                                        QRegularExpression::CaseInsensitiveOption);
    return decoded(attribute(img.match(pageText(page)).captured(0), "src"));
}

QList<QPair<QString, QString>> hiddenFields(const QByteArray& page)
{
    static const QRegularExpression input("<input[^>]*type\\s*=\\s*[\"']hidden[\"'][^>]*>",
                                          QRegularExpression::CaseInsensitiveOption);
    QList<QPair<QString, QString>> fields;
    auto it = input.globalMatch(pageText(page));
    while (it.hasNext()) {
        const QString tag = it.next().captured(0);
        const QString name = attribute(tag, "name");
        // Unnamed inputs are dropped, and so are the CNPJ and captcha fields, since query appends
        // its own values for those.
        if (!name.isEmpty() && name != kCnpjField && name != kCaptchaField) fields.append({name, attribute(tag, "value")});
    }
    return fields;
}

CompanyAnswer answer(const QByteArray& body)
{
    // A blank or oversized page gives the generic site error.
    if (body.trimmed().isEmpty() || body.size() > CompanyData::kMaxAnswer)
        return {QStringLiteral("Erro no site da receita federal. Tente mais tarde."), {}, {}};
    const QString page = pageText(body);
    // The not-found phrase is checked first, so it wins over anything else on the page.
    if (page.contains("Não existe no Cadastro de Pessoas Jurídicas", Qt::CaseInsensitive)) return {kNotFound, {}, {}};
    const bool hasCompany = page.contains("NOME EMPRESARIAL", Qt::CaseInsensitive);
    // A page that mentions a captcha but lacks the name label is read as a rejected captcha; a
    // page with the label is read even if it also mentions a captcha.
    if (!hasCompany && page.contains("captcha", Qt::CaseInsensitive)) return {QStringLiteral("Catpcha errado."), {}, {}};
    CompanyAnswer a;
    Company& c = a.company;
    c.razaoSocial = valueAfter(page, "NOME EMPRESARIAL");
    if (c.razaoSocial.isEmpty()) return {QStringLiteral("Não foi possível obter os dados."), {}, {}};
    a.status = "OK";
    c.fantasia = valueAfter(page, "TÍTULO DO ESTABELECIMENTO (NOME DE FANTASIA)");
    c.logradouro = valueAfter(page, "LOGRADOURO");
    c.numero = valueAfter(page, "NÚMERO");
    c.complemento = valueAfter(page, "COMPLEMENTO");
    c.cep = CompanyData::serviceCep(valueAfter(page, "CEP"));
    c.bairro = valueAfter(page, "BAIRRO/DISTRITO");
    c.municipio = valueAfter(page, "MUNICÍPIO");
    c.uf = valueAfter(page, "UF");
    c.abertura = CompanyData::date(valueAfter(page, "DATA DE ABERTURA"));
    return a;
}
}  // namespace ReceitaPages
