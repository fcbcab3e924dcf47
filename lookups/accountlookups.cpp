/*
 * Three account lookups built on LookupDialog. Two setup builders describe the panels, and each
 * class's statement turns the typed text into a LIKE filter. TfrmProcConta matches the text
 * anywhere in a management account's description. TfrmProcContaG keeps that statement and changes
 * only the keys. TfrmPesquisaContaContabil matches ledger account descriptions by prefix. Each
 * runs its first search while it is being constructed.
 */
#include "lookups/accountlookups.h"

#include "platform/likepattern.h"

namespace {
LookupSetup managementAccountSetup()
{
    LookupSetup s;
    s.caption = "Procura Conta Gerencial";
    s.panel.label = "Digite a Descrição da Conta Gerencial:";
    s.panel.searchBoxName = "Edit1";
    // CodContaN4 is shown but not picked; only codconta goes back to the caller.
    s.panel.columns = {{"codconta", "Código", {}, {}, 60},
                       {"descricao", "Descrição", {}, {}, 300},
                       {"despesa", "Despesa", {}, {}, 60},
                       {"CodContaN4", "Conta Contábil", {}, {}, 120}};
    s.pickedField = "codconta";
    s.runsExitHandler = true;
    return s;
}

LookupSetup ledgerAccountSetup()
{
    LookupSetup s;
    s.caption = "Pesquisa Conta Contábil";
    s.panel.label = "Digite o nome da Conta Desejada:";
    s.panel.searchBoxName = "MaskEdit2";
    s.panel.columns = {{"CodContaN4", "Conta", {}, {}, 120}, {"Descricao", "Descrição", {}, {}, 400}};
    s.pickedField = "CodContaN4";
    return s;
}
}  // namespace

TfrmProcConta::TfrmProcConta(QWidget* owner, LookupTarget target)
    : TfrmProcConta(owner, std::move(target), managementAccountSetup())
{
}

// This protected constructor lets TfrmProcContaG pass an altered setup while keeping the first
// search and the statement.
TfrmProcConta::TfrmProcConta(QWidget* owner, LookupTarget target, LookupSetup setup)
    : LookupDialog(owner, std::move(target), std::move(setup))
{
    // The first search runs here and not in LookupDialog's constructor, because statement is pure
    // virtual there and can only be dispatched once this part is built.
    panel()->search();
}

SearchStatement TfrmProcConta::statement(const QString& text, const SearchFilters&) const
{
    return {"from cadcontagerencial where descricao like ?" + LikePattern::kEscape + " order by descricao",
            {LikePattern::contains(text)}};
}

TfrmProcContaG::TfrmProcContaG(QWidget* owner, LookupTarget target)
    : TfrmProcConta(owner, std::move(target), [] {
          LookupSetup s = managementAccountSetup();
          s.panel.searchesOnEnter = true;
          s.panel.downFromSearchBox = true;
          // Esc now clicks a "Sair [ESC]" button instead of the flat "Sair".
          s.escapeCloses = true;
          return s;
      }())
{
}

TfrmPesquisaContaContabil::TfrmPesquisaContaContabil(QWidget* owner, LookupTarget target)
    : LookupDialog(owner, std::move(target), ledgerAccountSetup())
{
    panel()->search();
}

SearchStatement TfrmPesquisaContaContabil::statement(const QString& text, const SearchFilters&) const
{
    // A prefix match, unlike the management search, which matches the text anywhere in the
    // description.
    return {"from cadcontacontabilnv4 where Descricao like ?" + LikePattern::kEscape + " order by Descricao",
            {LikePattern::startsWith(text)}};
}
