#pragma once
// A company's data as the registry services answer them, and the reading of each service's answer: the
// plain-text look-up (one value a line, thirteen lines), the open JSON company registry (one object per
// CNPJ). An answer that is not what is expected (a page instead of lines, too few lines, no object, an empty
// or oversized body) is an error with a message for the user, never half of a company.
//
//     const CompanyAnswer a = CompanyData::fromPlainText(response.body);
//     if (!a.error.isEmpty()) throw Refusal(a.error);
//     if (a.status != "OK") Messages::inform(a.status); else write(a.company);
#include <QByteArray>
#include <QDate>
#include <QString>
#include <optional>

struct Company {
    QString razaoSocial;
    QString fantasia;
    QString logradouro;
    QString numero;
    QString complemento;
    QString bairro;
    QString cep;        // "99999-999"
    QString municipio;
    QString uf;
    QDate abertura;     // null when the answer has none
    std::optional<int> ibge;  // the official municipality code, when the answer has one
};

struct CompanyAnswer {
    QString error;   // the answer could not be read: why, for the user; empty otherwise
    QString status;  // plain-text service: "OK" when found, otherwise its own message for the user
    Company company;
};

namespace CompanyData {
// Largest answer read: a company is a few hundred bytes, a registry page some kilobytes.
constexpr qsizetype kMaxAnswer = 512 * 1024;

// The thirteen lines of the plain-text look-up: status, -, name, opening date, street, number, complement,
// district, city, state, CEP, -, trade name.
CompanyAnswer fromPlainText(const QByteArray& body);
// The open registry's object (razao_social, nome_fantasia, logradouro, numero, complemento, bairro, cep, uf,
// municipio, data_inicio_atividade, codigo_municipio_ibge); found means the object names a company.
CompanyAnswer fromOpenData(const QByteArray& body);

// Repeated blanks collapsed in the texts the registers write (name, trade name, street, number, complement,
// district, city).
Company collapsed(Company company);
// "99999-999" or eight digits as a register's CEP mask keeps it, "99.999-999"; empty for anything else.
QString registerCep(const QString& cep);
// The CEP as the services give it, "99999-999", from any writing of its eight digits; empty otherwise.
QString serviceCep(const QString& cep);
// An opening date as the services write it: "dd/mm/yyyy" or "yyyy-mm-dd".
QDate date(const QString& text);
}  // namespace CompanyData
