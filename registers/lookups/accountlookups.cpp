/*
 * Three account lookups. TfrmProcConta lists management accounts from cadcontagerencial by any
 * part of the description and writes codconta back. TfrmProcContaG runs that same search, but adds
 * Enter to search, Esc to close and Down from the search box to the grid.
 * TfrmPesquisaContaContabil lists ledger accounts from cadcontacontabilnv4 by the start of the
 * description.
 */
#include "registers/lookups/accountlookups.h"

namespace {
LookupSetup managementAccountSetup()
{
    LookupSetup s;
    s.caption = "Procura Conta Gerencial";
    s.label = "Digite a Descrição da Conta Gerencial:";
    s.searchBoxName = "Edit1";
    s.columns = {{"codconta", "Código", {}, {}, 60},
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
    s.label = "Digite o nome da Conta Desejada:";
    s.searchBoxName = "MaskEdit2";
    s.columns = {{"CodContaN4", "Conta", {}, {}, 120}, {"Descricao", "Descrição", {}, {}, 400}};
    s.pickedField = "CodContaN4";
    return s;
}
}  // namespace

// Delegates to the constructor that takes a setup, which TfrmProcContaG calls with its changed
// copy.
TfrmProcConta::TfrmProcConta(QWidget* owner, LookupTarget target)
    : TfrmProcConta(owner, std::move(target), managementAccountSetup())
{
}

TfrmProcConta::TfrmProcConta(QWidget* owner, LookupTarget target, LookupSetup setup)
    : LookupDialog(owner, std::move(target), std::move(setup))
{
    // TfrmProcContaG's constructor body is empty and it keeps this search(), so its first search
    // also runs here.
    search();
}

void TfrmProcConta::search()
{
    list("from cadcontagerencial where descricao like ? order by descricao", {'%' + searchText() + '%'});
}

TfrmProcContaG::TfrmProcContaG(QWidget* owner, LookupTarget target)
    : TfrmProcConta(owner, std::move(target), [] {
          LookupSetup s = managementAccountSetup();
          s.searchesOnEnter = true;
          s.escapeCloses = true;
          s.downToGrid = LookupSetup::Down::FromSearchBox;
          return s;
      }())
{
}

TfrmPesquisaContaContabil::TfrmPesquisaContaContabil(QWidget* owner, LookupTarget target)
    : LookupDialog(owner, std::move(target), ledgerAccountSetup())
{
    search();
}

void TfrmPesquisaContaContabil::search()
{
    // Only descriptions starting with the typed text match.
    list("from cadcontacontabilnv4 where Descricao like ? order by Descricao", {searchText() + '%'});
}
