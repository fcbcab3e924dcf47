/*
 * Two municipality lookups that share one setup builder and one writer. The builder shows code,
 * state code, name and state, and also reads codpais and pais so the writer can copy them. Each
 * pick override sends five values through the caller's LookupTarget instead of a single picked
 * field. The two lookups differ in when they search, how the name matches and how the name is
 * written.
 */
#include "lookups/municipalitylookups.h"

#include "forms/textutils.h"
#include "platform/likepattern.h"

namespace {
LookupSetup municipalitySetup(const QString& caption, const QString& label, const QColor& nameBackground)
{
    LookupSetup s;
    s.caption = caption;
    s.panel.label = label;
    s.panel.searchBoxName = "MaskEdit2";
    s.panel.columns = {{"id", "Código", {}, {}, 70},
                       {"iduf", "Cód. UF", {}, {}, 60},
                       {"nome", "Município", {}, nameBackground, 320},
                       {"uf", "UF", {}, {}, 40}};
    // These columns are read but not shown; writeMunicipality needs them.
    s.panel.alsoRead = {"codpais", "pais"};
    return s;
}

// Because pick is overridden, pickedField stays empty and runsExitHandler is never consulted, so
// no exit handler runs.
void writeMunicipality(const LookupTarget& target, const QSqlRecord& row, const QString& city)
{
    target.write("cidade", city.toUpper());
    target.write("codpais", row.value("codpais").toString());
    target.write("uf", row.value("uf").toString());
    target.write("pais", row.value("pais").toString());
    target.write("codmunicipio", row.value("id").toString());
}
}  // namespace

TfrmProcMunicipios::TfrmProcMunicipios(QWidget* owner, LookupTarget target)
    : LookupDialog(owner, std::move(target), [] {
          LookupSetup s = municipalitySetup("Procura de Municípios", "Digite o nome do Município do Cliente:",
                                            QColor(0xF9, 0xF8, 0xBF));
          // With typing searches off, Enter searches on, and no search in the constructor, the
          // list stays empty until the first Enter.
          s.panel.searchesOnTyping = false;
          s.panel.searchesOnEnter = true;
          s.downFromWindow = true;
          return s;
      }())
{
}

SearchStatement TfrmProcMunicipios::statement(const QString& text, const SearchFilters&) const
{
    return {"from u_nfe_municipios where nome like ?" + LikePattern::kEscape + " order by nome",
            {LikePattern::contains(text)}};
}

void TfrmProcMunicipios::pick(const QSqlRecord& row)
{
    writeMunicipality(target(), row, text(row, "nome"));
}

TfrmProcMunicipiosFornec::TfrmProcMunicipiosFornec(QWidget* owner, LookupTarget target)
    : LookupDialog(owner, std::move(target),
                   municipalitySetup("Município", "Digite o nome do Município do Fornecedor:", QColor()))
{
    // A statement of its own without a filter, so every municipality is listed before anything is
    // typed.
    panel()->run({"from u_nfe_municipios order by nome"});
}

SearchStatement TfrmProcMunicipiosFornec::statement(const QString& text, const SearchFilters&) const
{
    // A prefix match, whereas the client register's lookup matches the text anywhere in the name.
    return {"from u_nfe_municipios where nome like ?" + LikePattern::kEscape + " order by nome",
            {LikePattern::startsWith(text)}};
}

void TfrmProcMunicipiosFornec::pick(const QSqlRecord& row)
{
    // Accents are folded before writeMunicipality capitalises, so "São Paulo" becomes "SAO PAULO";
    // the client lookup writes "SÃO PAULO".
    writeMunicipality(target(), row, TextUtils::RemoverAcentos(text(row, "nome")));
}
