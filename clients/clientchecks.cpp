/*
 * Checks the client fields a save requires in a fixed order and returns the first that fails, with
 * its control name and message.
 */
#include "clients/clientchecks.h"

namespace ClientChecks {
std::optional<Missing> firstMissing(const RequiredFields& f)
{
    // An RG longer than six characters also makes the issue date and the issuing body required.
    const bool rgNeedsIssue = f.rg.size() > 6;
    // Lengths allow for masks: an empty CEP reads five characters, so fewer than six means
    // unfilled.
    const struct {
        bool refused;
        const char* field;
        const char* message;
    } rules[] = {
        {f.endereco.size() < 5, "edtEndereco", "Campo de Endereço não está preenchido"},
        {f.numero.isEmpty(), "edtNum", "Campo de Número não está preenchido"},
        {f.cep.size() < 6, "edtCep", "Campo de Cep não está preenchido"},
        {f.codMunicipio.size() < 5, "edtCodMunicipio", "Campo de Cidade não está preenchido"},
        {f.nome.isEmpty(), "edtNome", "Campo de Nome não está preenchido"},
        {f.bairro.isEmpty(), "edtBairro", "Campo de Bairro não está preenchido"},
        {rgNeedsIssue && f.emissaoRg.size() < 5, "edtEmissRG", "Campo de Data de Emissão do RG não está preenchido"},
        {rgNeedsIssue && f.orgExp.size() < 5, "edtOrgExp", "Campo de Orgão Emissor do RG não está preenchido"},
    };
    // The first broken rule wins: with both address and name empty, only the address is reported.
    for (const auto& rule : rules)
        if (rule.refused) return Missing{rule.field, QString::fromUtf8(rule.message)};
    return std::nullopt;
}

}  // namespace ClientChecks
