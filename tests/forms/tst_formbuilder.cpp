// The form builder's contract: a field table becomes labelled widgets on their pages and grid places, with
// masks, case and limits applied, bound to the record both ways, in groups enabled as one.
#include "forms/formbuilder.h"
#include "platform/coderadiogroup.h"
#include "platform/registermasks.h"
#include "platform/lookupcombo.h"
#include "platform/record.h"
#include "platform/refusal.h"
#include "platform/valuelabel.h"
#include "tests/support/testdb.h"
#include "tests/support/testmain.h"
#include "tests/support/windowtest.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>

using namespace WindowTest;

namespace {
// Field table shared by several tests. A field at col c takes grid columns 2c and 2c+1: the label
// first, then the widget. Items of the CodeRadio field are code=text pairs. The lookup entry gives
// the connection, the query, the key column and the shown column. edtProcura has no column, so it
// is not bound to the record.
const FieldTable kClientFields{
    {.name = "edtCliente", .caption = "Cliente:", .column = "cliente", .textCase = FieldCase::Upper, .maxLength = 80,
     .span = 2, .group = "nome"},
    {.name = "edtEmail", .caption = "E-mail:", .column = "email", .textCase = FieldCase::Lower, .row = 1},
    {.name = "edtTel1", .caption = "Fone:", .column = "tel1", .kind = FieldKind::Masked,
     .mask = "!\\(99\\)00000-0000;1;_", .row = 1, .col = 1, .group = "contato"},
    {.name = "edtCep", .caption = "CEP:", .column = "cep", .kind = FieldKind::Masked, .mask = "00.000-000;1;_",
     .row = 2, .group = "contato"},
    {.name = "memObs", .caption = "Observações:", .column = "obs", .kind = FieldKind::Memo, .page = "Obs"},
    {.name = "rgCredICMS", .caption = "Crédito de ICMS", .column = "CredICMS", .kind = FieldKind::FlagRadio, .row = 3},
    {.name = "chkAtivo", .caption = "Ativo", .column = "Ativo", .kind = FieldKind::FlagCheck, .row = 3, .col = 1},
    {.name = "rgTipoVenda", .caption = "Venda", .column = "tipovenda", .kind = FieldKind::CodeRadio,
     .items = {"V=À vista", "P=A prazo"}, .row = 4},
    {.name = "cbEstadoCivil", .caption = "Estado civil:", .column = "estadocivil", .kind = FieldKind::FixedCombo,
     .items = {"SOLTEIRO", "CASADO"}, .row = 4, .col = 1},
    {.name = "lcbRamo", .caption = "Ramo:", .column = "CodRamo", .kind = FieldKind::Lookup,
     .lookup = {Conn::UniConnection1, "select CodRamo, ramo from cadramosativ order by ramo", "CodRamo", "ramo"},
     .row = 5},
    {.name = "edtNascimento", .caption = "Nascimento:", .column = "dtnascimento", .kind = FieldKind::Date, .row = 5,
     .col = 1},
    {.name = "edtLimite", .caption = "Limite de crédito:", .column = "limcred", .kind = FieldKind::Number,
     .format = "##,##0.00", .row = 6},
    {.name = "lblAnalise", .caption = "Análise:", .column = "Analise", .kind = FieldKind::Label, .row = 6, .col = 1},
    {.name = "edtProcura", .caption = "Procurar:", .row = 7},
};
}  // namespace

// Every slot shares one TestDatabase. It is made once in initTestCase, before the other slots run.
class TestFormBuilder : public QObject {
    Q_OBJECT
    std::unique_ptr<TestDatabase> db;

private slots:
    void initTestCase() { db = std::make_unique<TestDatabase>("formbuilder", true); }

    void fieldsAreBuiltLabelledAndPlaced()
    {
        QWidget body, obs;
        FormBuilder form;
        // The page map routes any field whose .page is "Obs" to obs; every other field lands in
        // body's grid.
        form.build(kClientFields, &body, {{"Obs", &obs}});

        auto* grid = qobject_cast<QGridLayout*>(body.layout());
        QVERIFY(grid);
        // Returns row, first grid column and column span. The span is what shows how far a field
        // stretches.
        const auto placeOf = [grid](QWidget* w) {
            int row, column, rows, columns;
            grid->getItemPosition(grid->indexOf(w), &row, &column, &rows, &columns);
            return QList<int>{row, column, columns};
        };
        // edtTel1 is row 1, col 1, so its label goes in grid column 2*1 = 2 and the field in
        // column 3.
        QCOMPARE(placeOf(form.label("edtTel1")), (QList<int>{1, 2, 1}));
        QCOMPARE(placeOf(child<QLineEdit>(&body, "edtTel1")), (QList<int>{1, 3, 1}));
        // With span 2, edtCliente starts at grid column 1 and covers 2*2-1 = 3 columns. That is
        // its own column, the next field's label cell and the next field's cell.
        QCOMPARE(placeOf(child<QLineEdit>(&body, "edtCliente")), (QList<int>{0, 1, 3}));
        // A check box carries its caption, so it gets no separate label. It takes both grid cells
        // of col 1: columns 2 and 3, a span of 2.
        QCOMPARE(placeOf(child<QCheckBox>(&body, "chkAtivo")), (QList<int>{3, 2, 2}));  // its caption is its own
        QCOMPARE(form.label("edtTel1")->text(), QString("Fone:"));
        // The buddy link lets the label's mnemonic focus the field.
        QCOMPARE(form.label("edtTel1")->buddy(), form.field<QLineEdit>("edtTel1"));
        QVERIFY(!form.label("chkAtivo"));
        QCOMPARE(child<QPlainTextEdit>(&obs, "memObs")->parentWidget(), &obs);

        QCOMPARE(form.field<QLineEdit>("edtCliente")->maxLength(), 80);
        // The flag radio gets an N button captioned "Não" even though its table entry lists no
        // items.
        QCOMPARE(form.field<CodeRadioGroup>("rgCredICMS")->button("N")->text(), QString("Não"));
        QCOMPARE(form.field<QComboBox>("cbEstadoCivil")->count(), 2);
        // The lookup is filled from its query while build runs, so the test database must already
        // hold cadramosativ rows.
        QVERIFY(form.field<LookupCombo>("lcbRamo")->count() > 0);
        // Asking for a field as the wrong widget type throws rather than returning null.
        QVERIFY_THROWS_EXCEPTION(std::logic_error, form.field<QLineEdit>("chkAtivo"));

        // Case and mask apply while typing, not only on save.
        type(&body, "edtCliente", "maria d'avila");
        type(&body, "edtEmail", "Maria@Exemplo.com");
        type(&body, "edtTel1", "6733214455");
        QCOMPARE(form.field<QLineEdit>("edtCliente")->text(), QString("MARIA D'AVILA"));
        QCOMPARE(form.field<QLineEdit>("edtEmail")->text(), QString("maria@exemplo.com"));
        // Ten digits show as (67)3321-4455, while eleven digits show as (67)98106-4848 (see the
        // record test). So the mask fits both lengths.
        QCOMPARE(form.field<QLineEdit>("edtTel1")->text(), QString("(67)3321-4455"));
    }

    // A value shown beside a field keeps its room whatever it shows: a long name is elided, whole in its hint,
    // and the window around it keeps its size; a date field is as wide as a date.
    void valuesKeepTheirRoom()
    {
        QWidget body;
        FormBuilder form;
        form.build({{.name = "edtCod", .caption = "Código:"},
                    {.name = "lblNome", .kind = FieldKind::Label, .col = 1},
                    {.name = "lblCurto", .kind = FieldKind::Label, .maxLength = 10, .row = 1, .col = 1},
                    {.name = "edtData", .caption = "Data:", .kind = FieldKind::Date, .row = 2}},
                   &body);
        body.show();
        QVERIFY(QTest::qWaitForWindowExposed(&body));
        // The size hint is taken before any text is set, so the comparison below proves that long
        // text does not grow the window.
        const QSize before = body.sizeHint();
        auto* name = form.field<ValueLabel>("lblNome");
        auto* shortOne = form.field<ValueLabel>("lblCurto");
        // maxLength 10 makes lblCurto's hint narrower than that of lblNome, which has no limit.
        QVERIFY(shortOne->sizeHint().width() < name->sizeHint().width());
        name->setText(QString("COMERCIO DE MATERIAIS DE CONSTRUCAO E FERRAGENS BOA VISTA LTDA"));
        shortOne->setText("BAR DO ZE");
        QCOMPARE(body.sizeHint(), before);
        QVERIFY(name->isElided());
        QVERIFY(!shortOne->isElided());
        // A date field has a fixed horizontal policy, so the grid never stretches it past a date's
        // width.
        QCOMPARE(form.field<QDateEdit>("edtData")->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    }

    // A value longer than its field is shown from its start; a masked field is at least as wide as its mask
    // filled, however little room its row has; typing keeps the cursor where the typing is.
    void fieldsShowTheStartOfTheirTextAndTheWholeMask()
    {
        QWidget body;
        FormBuilder form;
        form.build({{.name = "edtNome", .caption = "Nome:", .maxLength = 80},
                    {.name = "edtCnpj", .caption = "CNPJ:", .kind = FieldKind::Masked, .mask = InputMask::kCnpj,
                     .row = 1},
                    {.name = "edtOutro", .caption = "Outro:", .row = 2}},
                   &body);
        // A 120x80 window leaves the masked field less room than its mask needs, which tests its
        // minimum width.
        body.resize(120, 80);  // far less than the fields would like
        body.show();
        QVERIFY(QTest::qWaitForWindowExposed(&body));
        // With focus elsewhere, the setText calls below are programmatic values, not typing in the
        // field itself.
        form.field<QLineEdit>("edtOutro")->setFocus();  // the values come while another field is typed in
        auto* name = form.field<QLineEdit>("edtNome");
        name->setText("COMERCIO DE MATERIAIS DE CONSTRUCAO E FERRAGENS BOA VISTA DEPARTAMENTO EMPRESARIAL");
        // Cursor 0 means the start of the over-long text stays in view.
        QCOMPARE(name->cursorPosition(), 0);
        auto* cnpj = form.field<QLineEdit>("edtCnpj");
        cnpj->setText("34384231000168");
        QCOMPARE(cnpj->cursorPosition(), 0);
        // The 8 pixels allow for frame and margins beyond the filled mask's text width. The
        // failure message shows the actual width.
        QVERIFY2(cnpj->width() > cnpj->fontMetrics().horizontalAdvance(cnpj->displayText()) + 8,
                 qPrintable(QString::number(cnpj->width())));
        name->setFocus();
        QTRY_VERIFY(name->hasFocus());
        // end(false) moves the cursor to the end without selecting, so the keys below append.
        name->end(false);
        QTest::keyClicks(name, " SA");
        // After typing, the cursor stays at the end, where the typing was, and is not reset to 0.
        QCOMPARE(name->cursorPosition(), name->text().size());
    }

    // Lists of the record's columns are titled as the fields are, and amounts shown in their format.
    void listColumnsAreTitledAsTheFields()
    {
        const FieldTable table{{.name = "edtNome", .caption = "Razão Social:", .column = "cliente"},
                               {.name = "edtLimite", .caption = "Limite:", .column = "limcred",
                                .kind = FieldKind::Number, .format = "##,##0.00"}};
        // "CLIENTE" still matches the field on "cliente", so column names are matched regardless
        // of case. codcli has no field, so it keeps the title given here.
        const QList<ListColumn> columns =
            FormBuilder::listColumns(table, {{"CLIENTE", {}}, {"limcred", {}}, {"codcli", "Código"}});
        // The title is the caption without its trailing colon.
        QCOMPARE(columns[0].title, QString("Razão Social"));
        QCOMPARE(columns[1].title, QString("Limite"));
        // A Number field's format becomes the list column's mask.
        QCOMPARE(columns[1].mask, QString("##,##0.00"));
        QCOMPARE(columns[2].title, QString("Código"));
    }

    void aFieldOnAPageTheWindowLacksIsAFault()
    {
        QWidget body;
        FormBuilder form;
        // A page name that is missing from the page map throws logic_error while build runs.
        QVERIFY_THROWS_EXCEPTION(std::logic_error, form.build({{.name = "x", .page = "Nenhuma"}}, &body));
    }

    void groupsAreEnabledAsOne()
    {
        QWidget body, obs;
        // The record binds only "cliente". Groups are still formed from the whole table.
        TableRecord record(Conn::MySqlDatabase1, "cadcliente", "codcli", {"cliente"});
        FormBuilder form(&record);
        form.build(kClientFields, &body, {{"Obs", &obs}});
        // Only the two "contato" fields, edtTel1 and edtCep, change; edtCliente in "nome" stays
        // enabled.
        form.groups().setEnabled("contato", false);
        QVERIFY(!form.field<QLineEdit>("edtTel1")->isEnabled());
        QVERIFY(!form.field<QLineEdit>("edtCep")->isEnabled());
        QVERIFY(form.field<QLineEdit>("edtCliente")->isEnabled());
        // kRecordFields holds every field with a column, whatever its named group.
        form.groups().setEnabled(FormBuilder::kRecordFields, false);
        QVERIFY(!form.field<QLineEdit>("edtCliente")->isEnabled());
        QVERIFY(form.field<QLineEdit>("edtProcura")->isEnabled());  // no column: the window's own field
    }

    void fieldsShowAndWriteTheRecord()
    {
        QWidget body, obs;
        TableRecord record(Conn::MySqlDatabase1, "cadcliente", "codcli",
                           {"cliente", "email", "tel1", "cep", "obs", "CredICMS", "Ativo", "tipovenda", "estadocivil",
                            "CodRamo", "dtnascimento", "limcred", "Analise"});
        FormBuilder form(&record);
        form.build(kClientFields, &body, {{"Obs", &obs}});
        // Opening the record pushes its values into the bound fields. build ran first, so the
        // bindings exist by then.
        record.open("codcli = ?", {1});
        // The ##,##0.00 format shows 15000 with dot thousands and a comma decimal.
        QCOMPARE(form.field<QLineEdit>("edtLimite")->text(), QString("15.000,00"));
        QCOMPARE(form.field<QLineEdit>("edtTel1")->text(), QString("(67)98106-4848"));
        QCOMPARE(form.field<CodeRadioGroup>("rgTipoVenda")->code(), QString("V"));
        QCOMPARE(form.field<QLabel>("lblAnalise")->text(), QString("ÓTIMO"));
        // A lookup's current data is the key column (CodRamo), not the shown text.
        QCOMPARE(form.field<LookupCombo>("lcbRamo")->currentData().toInt(), 1);

        record.edit();
        // Typed text is parsed back by the field's format, so "1.234,56" is stored as 1234.56.
        type(&body, "edtLimite", "1.234,56");
        type(&body, "edtCep", "79100");
        try {
            // A partly filled mask makes post throw Refusal. The message uses the caption without
            // its colon.
            record.post();
            QFAIL("a half-filled CEP was stored");
        } catch (const Refusal& r) {
            QCOMPARE(r.message(), QString("O campo CEP não foi preenchido por completo"));
        }
        type(&body, "edtCep", "79100086");
        form.field<CodeRadioGroup>("rgTipoVenda")->button("P")->click();
        form.field<QCheckBox>("chkAtivo")->click();
        choose(&body, "cbEstadoCivil", "CASADO");
        form.field<QDateEdit>("edtNascimento")->setDate(QDate(1980, 5, 17));
        record.post();
        // concat_ws joins the stored values. The CEP is stored with its mask punctuation, the
        // check box stores N, and cliente and obs stay as read.
        QCOMPARE(db->scalar("select concat_ws('|', limcred, cep, tipovenda, Ativo, estadocivil, dtnascimento, cliente,"
                            " obs) from cadcliente where codcli = 1")
                     .toString(),
                 QString("1234.56|79.100-086|P|N|CASADO|1980-05-17|SUPERMERCADO PANTANAL LTDA|"
                         "CLIENTE DESDE A PRIMEIRA VERSAO DO SISTEMA. TEM 6 CAIXAS."));

        record.edit();
        // Text that is not a number is refused by post. The catch below checks the message.
        type(&body, "edtLimite", "mil");
        try {
            record.post();
            QFAIL("a number that is no number was stored");
        } catch (const Refusal& r) {
            QCOMPARE(r.message(), QString("Valor inválido no campo Limite de crédito"));
        }
        // The refused post left the last stored limit in place.
        QCOMPARE(db->scalar("select limcred from cadcliente where codcli = 1").toDouble(), 1234.56);
    }

    // Lists read together come back each under its own field names, in its own order, with its condition's
    // values bound, and keep the code chosen before; a list without rows is emptied.
    void listsReadTogetherMatchListsReadApart()
    {
        // Arguments run: source, key column, shown column, extra columns, bound values, order.
        const LookupQuery types{"TipoChamados", "CodTipo", "Descricao", {"Dias"}};
        // Placeholders in the source are bound from the values list in order: "S", then 1.
        const LookupQuery users{"cadusuario where status = ? and codusur > ?", "codusur", "login", {}, {"S", 1}};
        const LookupQuery none{"CadSistemas where codsis < 0", "codsis", "sistema"};
        const LookupQuery byCode{"CadSistemas", "codsis", "sistema", {}, {}, "codsis desc"};
        // Each query fills one combo through reloadTogether and its twin through its own reload.
        // The two must end up alike.
        LookupCombo together[4], apart[4];
        const LookupQuery* queries[] = {&types, &users, &none, &byCode};
        for (int i = 0; i < 4; ++i) {
            together[i].setSource(Conn::UniConnection1, *queries[i]);
            apart[i].setSource(Conn::UniConnection1, *queries[i]);
            apart[i].reload();
        }
        LookupCombo::reloadTogether({&together[0], &together[1], &together[2], &together[3]});
        // Code 3 is chosen before the second joint reload, to show the choice survives a reload.
        together[0].setCurrentIndex(together[0].findData(3));
        // The new row sorts first by text, so the selection has to follow its code rather than its
        // index.
        db->exec("insert into TipoChamados (CodTipo, Descricao, Dias) values (9, 'AAA PRIMEIRO', 4)");
        LookupCombo::reloadTogether({&together[0], &together[1], &together[2], &together[3]});
        // Only the TipoChamados twin is reloaded apart, since only that table changed.
        apart[0].reload();

        for (int i = 0; i < 4; ++i) {
            QCOMPARE(together[i].count(), apart[i].count());
            for (int row = 0; row < apart[i].count(); ++row) {
                QCOMPARE(together[i].itemText(row), apart[i].itemText(row));
                QCOMPARE(together[i].itemData(row).toLongLong(), apart[i].itemData(row).toLongLong());
            }
        }
        // Only users with status S and codusur > 1 qualify.
        QCOMPARE(together[1].count(), 2);  // MARIA and CARLOS: active, not ADMIN
        QCOMPARE(together[0].itemText(0), QString("AAA PRIMEIRO"));
        // byCode keeps its own descending order on codsis, so the highest code comes first.
        QCOMPARE(together[3].itemData(0).toInt(), 5);  // its own order: by code, descending
        QCOMPARE(together[0].currentData().toInt(), 3);
        // currentRow carries the extra column Dias asked for in the query.
        QCOMPARE(together[0].currentRow().value("Dias").toInt(), 5);
        QCOMPARE(together[0].textOf(2), std::optional<QString>("ERRO NO SISTEMA"));
        // A code missing from the list gives no text, not an empty string.
        QCOMPARE(together[1].textOf(3), std::nullopt);
        // The row inserted above is removed so later tests see TipoChamados as before.
        db->exec("delete from TipoChamados where CodTipo = 9");
    }
};

VARNEL_TEST_MAIN(TestFormBuilder)
#include "tst_formbuilder.moc"
