#pragma once
// The lookup dialogs. Each serves one caller, which opens it with the target its pick goes into:
//
//   Windows::open<TfrmProcCli9>(this, LookupTarget::codeField(edtCodCli, [this] { edtCodCliExit(); }));
//   Windows::open<TfrmProcMunicipios>(this, LookupTarget::record(client));
//
//   TfrmProcCli9                             code field <- codcli, then the exit handler
//   TfrmProcConta, TfrmProcContaG            code field <- codconta, then the exit handler
//   TfrmProcFornecedor, TfrmProcFornecedor2  code field <- codfornec, then the exit handler
//   TfrmProcBanco4                           record codbanco, then the exit handler
//   TfrmPesquisaContaContabil                record CodContaN4
//   TfrmProcMunicipios, TfrmProcMunicipiosFornec  record cidade, codpais, uf, pais, codmunicipio
#include "lookups/accountlookups.h"
#include "lookups/banklookup.h"
#include "lookups/clientlookup.h"
#include "lookups/municipalitylookups.h"
#include "lookups/supplierlookups.h"
