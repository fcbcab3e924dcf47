#pragma once
// A window's fields as a table, one line a field: the form builder (forms/formbuilder.h) creates, lays out
// and binds them.
//
//     const FieldTable kFields{
//         {.name = "edtNome", .caption = "Nome:", .column = "nome", .textCase = FieldCase::Upper, .maxLength = 60},
//         {.name = "edtFone", .caption = "Fone:", .column = "tel1", .kind = FieldKind::Masked,
//          .mask = "!\\(99\\)00000-0000;1;_", .row = 1},
//         {.name = "rgSexo", .caption = "Sexo", .column = "sexo", .kind = FieldKind::CodeRadio,
//          .items = {"M=Masculino", "F=Feminino"}, .row = 1, .col = 1},
//     };
#include "platform/connections.h"
#include "platform/lookupcombo.h"

#include <QString>
#include <QStringList>
#include <vector>

enum class FieldKind {
    Text,        // a line of text
    Masked,      // a line typed into a mask in Varnel's notation (platform/inputmask.h)
    Memo,        // lines of text
    FlagRadio,   // "S"/"N" as two radio buttons ("Sim", "Não" unless items say otherwise)
    FlagCheck,   // "S"/"N" as a check box
    CodeRadio,   // one code of a few, items "code=caption"
    FixedCombo,  // a drop-down of fixed texts (items), the text is stored
    Lookup,      // a drop-down over a query (lookup), its code is stored
    Date,        // a date with a calendar
    Number,      // a number shown by its display format ("##,##0.00")
    Label,       // shown, never written
};

enum class FieldCase { AsTyped, Upper, Lower };

// The rows a lookup drop-down lists: a statement, or the list's parts (query), which lets the form read all
// such lists of a window in one statement.
struct LookupSource {
    Conn conn = Conn::UniConnection1;
    QString statement{};
    QString keyField{};
    QString textField{};
    LookupQuery query{};
};

struct FieldSpec {
    const char* name = "";  // the object name (Varnel's control name)
    QString caption{};         // the label before the field (none: the label's place stays empty); a radio
                               // group or check box shows it itself
    QString column{};          // empty: a field of the window, not bound to the record
    FieldKind kind = FieldKind::Text;
    QString mask{};            // Masked
    FieldCase textCase = FieldCase::AsTyped;
    int maxLength = 0;       // 0: no limit
    bool readOnly = false;   // Text: shown for reading, the program fills it
    QString format{};          // Number and Label: display format
    QStringList items{};       // CodeRadio, FlagRadio, FixedCombo
    LookupSource lookup{};     // Lookup
    QString page{};            // the page (by its caption) the field sits on; empty: the window's body
    int row = 0;             // grid place: a row, and a column of label and field pairs
    int col = 0;
    int span = 1;            // how many label and field pairs the field spans
    QString group{};           // a named group enabled and disabled as one
    QString hint{};            // the field's tool tip
};

using FieldTable = std::vector<FieldSpec>;
