/*
 * Builds the shared body of the installment windows from the subclass's field table and wires the
 * party and account code fields with their search buttons. The window switches between an idle
 * state and an entry state. In entry the entry fields, Cancelar and the generate button are
 * enabled and Novo is not. Generating runs checkedPlan, then a confirmation, then
 * installmentSchedule, then writeInstallmentSeries. Subclasses add their own checks, required
 * codes, table and row through the virtual hooks. The writing_ flag and state_ together decide
 * whether the generate button is enabled, and generate restores both on every way out.
 */
#include "finance/installmentwindow.h"

#include "finance/installmententry.h"
#include "finance/managementaccounts.h"
#include "platform/command.h"
#include "platform/coderadiogroup.h"
#include "platform/fieldexit.h"
#include "platform/lookupcombo.h"
#include "platform/messages.h"
#include "platform/sql.h"
#include "platform/windows.h"

#include <QAbstractButton>
#include <QAction>
#include <QDate>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// The group that showState enables and disables as a whole.
const QString kEntryFields = QStringLiteral("entry");
}  // namespace

InstallmentWindow::InstallmentWindow(QWidget* owner, Setup setup)
    : TfrmModelo(owner), exitInEntry_(setup.exitInEntry), partyField_(setup.partyField), partyCaption_(setup.partyCaption)
{
    setObjectName(setup.objectName);
    setWindowTitle(setup.caption);
    pages_ = new QTabWidget(Panel2());
    pages_->setObjectName("PageControl1");
    page_ = new QWidget(pages_);
    page_->setObjectName("TabSheet1");
    pages_->addTab(page_, "Detalhes");
    (new QVBoxLayout(Panel2()))->addWidget(pages_);

    // Every field of the table goes into the entry group, so none of them can be typed in while
    // the window is idle.
    for (FieldSpec& spec : setup.fields) spec.group = kEntryFields;
    form_.build(setup.fields, page_);

    party_ = std::make_unique<CodeField>(field<QLineEdit>(setup.partyField),
                                         QList<QLabel*>{field<QLabel>("DBText2"), field<QLabel>("DBText3")},
                                         std::move(setup.party));
    account_ = std::make_unique<CodeField>(field<QLineEdit>("edtConta"), QList<QLabel*>{field<QLabel>("DBText1")},
                                           std::move(setup.account));
    FieldExit::connect(party_->edit(), Command::guarded([this] { party_->exit(); }));
    FieldExit::connect(account_->edit(), Command::guarded([this] { account_->exit(); }));
    // Each search button sits right after its field on the same grid row. It belongs to the entry
    // group, so it is disabled together with the fields.
    const auto searchButton = [this](const char* name, const QString& hint, const char* besideField, CodeField* code) {
        auto* button = new QToolButton(page_);
        button->setObjectName(name);
        button->setText("...");
        button->setToolTip(hint);
        placeBeside(besideField, {button});
        form_.groups().add(kEntryFields, button);
        connect(button, &QToolButton::clicked, this, Command::guarded([code] { code->search(); }));
    };
    searchButton("btnPesquisarFornecedor", setup.partySearchHint, setup.partyField, party_.get());
    searchButton("btnPesquisaConta", "Procura Conta Gerencial", "edtConta", account_.get());

    field<QLineEdit>("edtValor")->setText("0,00");
    field<QLineEdit>("edtDias")->setText("30");
    field<QLineEdit>("edtParcela")->setText("1");
    // Months is the default; checkedPlan reads "D" as days and any other code as months.
    field<CodeRadioGroup>("RadioGroup1")->setCode("M");
    field<QLineEdit>("edtDtEmissao")->setText(QDate::currentDate().toString("dd/MM/yyyy"));

    auto* company = field<LookupCombo>("lcbFilial");
    auto* companyName = field<QLabel>("DBText8");
    // This is connected before the company is chosen below, so the name label is filled from the
    // first selection.
    connect(company, &QComboBox::currentIndexChanged, this,
            Command::guarded([company, companyName] { companyName->setText(company->currentText()); }));
    // This selects the entry whose data is 1. If there is none, findData gives -1 and nothing is
    // selected, which checkedPlan then refuses as no company.
    company->setCurrentIndex(company->findData(1));
}

void InstallmentWindow::placeBeside(const char* fieldName, const QList<QWidget*>& widgets)
{
    QWidget* f = field<QWidget>(fieldName);
    auto* grid = qobject_cast<QGridLayout*>(page_->layout());
    int row = 0, column = 0, rows = 0, columns = 0;
    // This relies on form_.build having given page_ a grid. The widgets go in the columns after
    // the field's span: a field at column 1 spanning 2 puts the first widget at column 3.
    grid->getItemPosition(grid->indexOf(f), &row, &column, &rows, &columns);
    column += columns;
    for (QWidget* w : widgets) grid->addWidget(w, row, column++);
}

void InstallmentWindow::addContextEntries(const QString& partyCaption, const char* partyName,
                                          const std::function<void(QWidget*)>& openParty)
{
    const auto entry = [this](const QString& caption, const char* name, const std::function<void(QWidget*)>& open) {
        auto* action = new QAction(caption, page_);
        action->setObjectName(name);
        // An entry with no opener is shown but cannot be triggered.
        action->setEnabled(bool(open));
        if (open) connect(action, &QAction::triggered, this, Command::guarded([this, open] { open(this); }));
        page_->addAction(action);
    };
    entry(partyCaption, partyName, openParty);
    entry("007 - Contas Gerenciais", "CadContaGerencial",
          [](QWidget* window) { Windows::open<TfrmCadastroContaGerencial>(window); });
    page_->setContextMenuPolicy(Qt::ActionsContextMenu);
}

void InstallmentWindow::setButtons(Buttons buttons)
{
    buttons_ = buttons;
    connect(buttons.novo, &QAbstractButton::clicked, this, Command::guarded([this] { btnNovoClick(); }));
    connect(buttons.cancelar, &QAbstractButton::clicked, this, Command::guarded([this] { btnCancelarClick(); }));
    connect(buttons.sair, &QAbstractButton::clicked, this, Command::guarded([this] { btnSairClick(); }));
    connect(buttons.generate, &QAbstractButton::clicked, this, Command::guarded([this] { generate(); }));
    setEscapeButton(buttons.sair);
    // A window starts idle, with its entry fields disabled.
    showState(State::Idle);
}

void InstallmentWindow::showState(State state)
{
    state_ = state;
    const bool entry = state == State::Entry;
    form_.groups().setEnabled(kEntryFields, entry);
    buttons_.novo->setEnabled(!entry);
    buttons_.cancelar->setEnabled(entry);
    buttons_.generate->setEnabled(entry && !writing_);
    // Sair is disabled during entry unless exitInEntry is set.
    buttons_.sair->setEnabled(!entry || exitInEntry_);
}

void InstallmentWindow::btnNovoClick()
{
    // A new series starts empty, so nothing kept from an earlier press of the generate button
    // carries over.
    series_ = {};
    resetForNew();
    showState(State::Entry);
    party_->edit()->setFocus();
}

void InstallmentWindow::btnCancelarClick()
{
    showState(State::Idle);
}

void InstallmentWindow::btnSairClick()
{
    reject();
}

QVariant InstallmentWindow::companyCode() const
{
    return field<LookupCombo>("lcbFilial")->currentData();
}

void InstallmentWindow::refuse(const char* fieldName, const QString& message)
{
    Messages::error(message);
    if (QWidget* f = findChild<QWidget*>(fieldName)) f->setFocus();
}

QList<InstallmentWindow::RequiredCode> InstallmentWindow::requiredCodes() const
{
    // A code that is not a plain number becomes an invalid QVariant, which checkedPlan refuses
    // without asking.
    const auto codeOf = [](const CodeField& f) { return f.code() ? QVariant(*f.code()) : QVariant(); };
    QList<RequiredCode> codes{
        {party_->countStatement(), codeOf(*party_), partyField_, partyCaption_, true},
        {account_->countStatement(), codeOf(*account_), "edtConta", "Conta Gerencial:", true},
    };
    return codes + ownRequiredCodes();
}

std::optional<InstallmentPlan> InstallmentWindow::checkedPlan()
{
    const CheckedInstallmentEntry checked = checkInstallmentEntry(
        {field<QLineEdit>("edtValor")->text(), field<QLineEdit>("edtDias")->text(),
         field<QLineEdit>("edtParcela")->text(), field<QLineEdit>("edtVencimento")->text(),
         field<CodeRadioGroup>("RadioGroup1")->code() == "D" ? InstallmentSpacing::Days : InstallmentSpacing::Months});
    if (!checked.plan) {
        // The Latin-1 bytes live until the end of this statement, which is long enough for refuse
        // to find the control.
        refuse(checked.refusal.field.toLatin1().constData(), checked.refusal.message);
        return std::nullopt;
    }
    try {
        checkOwnFields();
        if (!companyCode().isValid()) throw FieldRefusal("lcbFilial", "Escolha a empresa das parcelas.");
        // Every code in one look-up.
        const QList<RequiredCode> codes = requiredCodes();
        QStringList counts;
        QVariantList values;
        for (const RequiredCode& c : codes) {
            counts << c.countStatement;
            values << c.value;
        }
        // This builds, for example, "select (select count(*) from t where k = ?),(select count(*)
        // from c where k = ?)". The values are bound in the same order, so column i is the count
        // for codes[i].
        const std::optional<QSqlRecord> found = Sql::firstRow(Conn::UniConnection1, "select " + counts.join(','), values);
        for (qsizetype i = 0; i < codes.size(); ++i) {
            QString caption = codes[i].caption;
            if (caption.endsWith(':')) caption.chop(1);
            const QString notFound = QString("O código informado em \"%1\" não foi encontrado.").arg(caption);
            const bool matches = codes[i].value.isValid() && found && found->value(int(i)).toLongLong() > 0;
            if (matches) continue;
            // A code that is not a number, or a code that must exist, is refused outright; the
            // catch below turns the throw into a message and moves the focus.
            if (!codes[i].value.isValid() || !codes[i].mayMatchNothing) throw FieldRefusal(codes[i].fieldName, notFound);
            // A party or account code that matches nothing may stand (a receivable of no client is code 0), once
            // the user says so.
            if (!Messages::askDefaultNo(notFound + " Deseja lançar assim mesmo?")) {
                // A no leaves the series unwritten and puts the user back in the field to change
                // it.
                if (QWidget* f = findChild<QWidget*>(codes[i].fieldName)) f->setFocus();
                return std::nullopt;
            }
        }
    } catch (const FieldRefusal& r) {
        refuse(r.fieldName(), r.message());
        return std::nullopt;
    }
    return checked.plan;
}

void InstallmentWindow::generate()
{
    // A second press while the series is being written (a double click, Enter held down) does nothing.
    if (writing_ || state_ != State::Entry) return;
    // writing_ is set back on every return and on a throw.
    const QScopedValueRollback busy(writing_, true);
    buttons_.generate->setEnabled(false);
    // On every way out, the button comes back only if the window is still in entry. After a
    // successful series btnCancelarClick has set the window idle, so the button stays disabled.
    struct Reenable {
        InstallmentWindow* w;
        ~Reenable() { w->buttons_.generate->setEnabled(w->state_ == State::Entry); }
    } reenable{this};

    const std::optional<InstallmentPlan> plan = checkedPlan();
    if (!plan) return;
    if (!Messages::ask("Deseja processar as parcelas agora?")) return;
    QList<QVariantList> rows;
    for (const Installment& i : installmentSchedule(*plan)) rows << row(i);
    // series_ is handed to the writer and cleared only after the write returns, so a write that
    // throws leaves it for the next press.
    writeInstallmentSeries(Conn::UniConnection1, seriesTable(), rows, series_);
    series_ = {};
    Messages::inform("Lançamentos feitos com sucesso.", "Informação");
    // Returns to idle, which disables the entry fields.
    btnCancelarClick();
}
