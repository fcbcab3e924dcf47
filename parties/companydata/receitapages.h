#pragma once
// The federal revenue service's public company query as pages: where its captcha picture is and what the
// answer page says. The pages change over time; what is read from them lives here alone, and the addresses
// are settings ([services] receita_page, receita_captcha, receita_query).
#include "parties/companydata/companydata.h"

#include <QList>
#include <QPair>
#include <QString>

namespace ReceitaPages {
// The form field names the query page takes.
inline const QString kCnpjField = QStringLiteral("cnpj");
inline const QString kCaptchaField = QStringLiteral("txtTexto_captcha_serpro_gov_br");

// The captcha picture's address named by the request page (relative to it), or empty when it names none.
QString captchaAddress(const QByteArray& page);
// The hidden fields of the request page's form, to send back with the query.
QList<QPair<QString, QString>> hiddenFields(const QByteArray& page);

// The answer page read: the company, or an error message for the user ("Catpcha errado.", company not
// found, "Não foi possível obter os dados.").
CompanyAnswer answer(const QByteArray& page);
// The page as text, whether the server wrote it in UTF-8 or in Latin-1.
QString pageText(const QByteArray& page);
}  // namespace ReceitaPages
