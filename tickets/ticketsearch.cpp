/*
 * Searches tickets from a window built on SearchPanel, which supplies the search box, situation
 * choice, period and responsible options and the grid; this window adds the dates, a client field
 * and a "Pesquisando..." label. Typing restarts a 150 ms single-shot timer, and its timeout or any
 * filter change calls edtPesquisaChange. That call parses the box into terms, builds a statement
 * with TicketSearch::build and submits it to a BackgroundQuery. The answer reaches listAnswer
 * through onAnswer; listAnswer swaps each row's full text for a marked excerpt built from
 * submitted_ and loads the grid, where ExcerptDelegate draws it.
 */
#include "tickets/ticketsearch.h"

#include "forms/searchpanel.h"
#include "platform/backgroundquery.h"
#include "platform/command.h"
#include "platform/dberror.h"
#include "platform/format.h"
#include "platform/grid.h"
#include "platform/session.h"
#include "platform/widgets.h"
#include "platform/windows.h"
#include "tickets/ticketwindow.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSqlField>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace {
// A typing pause this long runs the search: a burst of keys runs one.
constexpr int kTypingPauseMs = 150;

// Object names shared by the panel setup and the findChild lookups below; they must stay equal or
// findChild returns null.
const char* const kSituation = "rgSituacao";
const char* const kPeriod = "chkPeriodo";
const char* const kResponsible = "chkResponsavel";

// The excerpt with its matches in bold on a light mark, the « » around them left out.
class ExcerptDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Draws the item with its text emptied so background, selection and focus come from the style,
    // then writes the text itself piece by piece.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem o = option;
        initStyleOption(&o, index);
        const QString text = o.text;
        o.text.clear();
        QStyle* style = o.widget ? o.widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &o, painter, o.widget);

        painter->save();
        // The style's text area, inset 2 px each side; the clip cuts a long excerpt at the cell's
        // edge.
        const QRect room = style->subElementRect(QStyle::SE_ItemViewItemText, &o, o.widget).adjusted(2, 0, -2, 0);
        painter->setClipRect(room);
        painter->setPen(o.palette.color(o.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
        QFont plain = o.font;
        QFont bold = plain;
        bold.setBold(true);
        int x = room.left();
        bool marked = false;
        // Splitting at « and » alternates outside and inside a mark: "ab«cd»ef" gives "ab", "cd",
        // "ef", with "cd" bold; text without marks is one plain piece.
        for (const QString& piece : text.split(QRegularExpression("[«»]"))) {
            painter->setFont(marked ? bold : plain);
            const int wide = QFontMetrics(painter->font()).horizontalAdvance(piece);
            const QRect at(x, room.top(), wide, room.height());
            // Selected rows get no mark so the selection colour and highlighted text stay
            // readable.
            if (marked && !(o.state & QStyle::State_Selected)) painter->fillRect(at, QColor(0xFF, 0xD8, 0x60));
            painter->drawText(at, Qt::AlignVCenter | Qt::AlignLeft, piece);
            x += wide;
            marked = !marked;
        }
        painter->restore();
    }
};

// Field names must match the columns the statement and listAnswer produce; "trecho" must stay
// last, since the excerpt delegate is set on the last column's index.
QList<ListColumn> gridColumns()
{
    return {{"CodChamado", "Chamado", {}, {}, 60},
            {"cliente", "Cliente", {}, {}, 160},
            {"Assunto", "Assunto", {}, {}, 180},
            {"DtChamado", "Abertura"},
            {"DtEncerrado", "Encerramento"},
            {"responsavel", "Responsável"},
            {"trecho", "Trecho", {}, QColor(0xFF, 0xFF, 0xC0), 380}};
}
}  // namespace

TfrmPesquisaChamados::TfrmPesquisaChamados(QWidget* owner) : TfrmModelo(owner)
{
    setObjectName("TfrmPesquisaChamados");
    setWindowTitle("Pesquisa de Chamados");

    btnSair_ = addBarButton("Sair [ESC]", "btnSair");
    addBarStretch();
    setEscapeButton(btnSair_);
    connect(btnSair_, &QPushButton::clicked, this, [this] { accept(); });

    SearchPanelSetup s;
    s.label = "Palavras do chamado (entre aspas, uma frase; também o número do chamado ou o CNPJ):";
    s.labelName = "lblPesquisa";
    s.searchBoxName = "edtPesquisa";
    s.columns = gridColumns();
    // The panel's own search on typing is off and its statement builder returns an empty
    // statement: this window searches through search_ instead.
    s.searchesOnTyping = false;
    s.downFromSearchBox = true;
    // The choices' order gives the group index currentFilters reads: 0 open, 1 closed, anything
    // else all.
    s.group = SearchFilterGroup{kSituation, "Chamados:", {"Abertos", "Encerrados", "Todos"}, 1, 2, false};
    s.options = {SearchOption{kPeriod, "Período de abertura:"},
                 SearchOption{kResponsible, "Responsável:", "cbResponsavel",
                              "select codusur, login from cadusuario order by login", "codusur", "login"}};
    s.countName = "lblQuantidade";
    panel_ = new SearchPanel(s, [](const QString&, const SearchFilters&) { return SearchStatement{}; }, Panel2());
    auto* page = new QVBoxLayout(Panel2());
    page->addWidget(panel_);
    edtPesquisa_ = panel_->searchBox();
    panel_->controlsLayout()->addWidget(buildFilters(), 0, 3, 2, 1);
    panel_->grid()->setMinimumSize(1280, 420);
    panel_->grid()->setItemDelegateForColumn(int(gridColumns().size()) - 1, new ExcerptDelegate(panel_->grid()));

    lblTotal_ = new QLabel(Panel2());
    lblTotal_->setObjectName("lblTotal");
    page->addWidget(lblTotal_);

    search_ = new BackgroundQuery(Conn::MySqlDatabase1, this);
    search_->onAnswer = [this](const BackgroundQuery::Answer& answer) {
        // A refused search leaves the list it had.
        if (!answer.error.isEmpty()) throw DbError(answer.error, answer.nativeCode);
        listAnswer(answer.rows);
    };
    // The label stays up while the pause runs or the query is busy.
    connect(search_, &BackgroundQuery::busyChanged, this, [this] { searching_->setVisible(isSearching()); });

    typingPause_.setSingleShot(true);
    typingPause_.setInterval(kTypingPauseMs);
    const auto searchNow = Command::guarded([this] { edtPesquisaChange(); });
    connect(&typingPause_, &QTimer::timeout, this, searchNow);
    // Only user edits restart the pause, and the label shows at once rather than when the search
    // is sent.
    connect(edtPesquisa_, &QLineEdit::textEdited, this, [this] {
        typingPause_.start();
        searching_->show();
    });
    connect(panel_->findChild<QButtonGroup*>(), &QButtonGroup::idClicked, this, searchNow);
    connect(panel_->findChild<QCheckBox*>(kPeriod), &QCheckBox::toggled, this, searchNow);
    connect(panel_->findChild<QCheckBox*>(kResponsible), &QCheckBox::toggled, this, searchNow);
    connect(panel_->findChild<QComboBox*>("cbResponsavel"), &QComboBox::activated, this, searchNow);
    // Dates only matter while the period is on, so changing one otherwise runs nothing.
    for (QDateEdit* date : {edtDe_, edtAte_})
        connect(date, &QDateEdit::dateChanged, this, Command::guarded([this] {
                    if (chkPeriodo_->isChecked()) edtPesquisaChange();
                }));
    // The client field waits for the same pause as the search box.
    connect(edtCliente_, &QLineEdit::textEdited, this, [this] { typingPause_.start(); });
    connect(panel_, &SearchPanel::picked, this, Command::guarded([this](const QSqlRecord& row) { openTicket(row); }));
}

TfrmPesquisaChamados::~TfrmPesquisaChamados() = default;

QWidget* TfrmPesquisaChamados::buildFilters()
{
    auto* box = new QWidget(panel_);
    auto* g = new QGridLayout(box);
    g->setContentsMargins(0, 0, 0, 0);
    // The period checkbox belongs to the panel; kept here for the date handlers.
    chkPeriodo_ = panel_->findChild<QCheckBox*>(kPeriod);
    const QDate today = QDate::currentDate();
    // The period defaults to the last month, ending today.
    edtDe_ = datePicker("edtDe", today.addMonths(-1), box);
    edtAte_ = datePicker("edtAte", today, box);
    g->addWidget(new QLabel("de", box), 0, 0);
    g->addWidget(edtDe_, 0, 1);
    g->addWidget(new QLabel("até", box), 0, 2);
    g->addWidget(edtAte_, 0, 3);
    edtCliente_ = new QLineEdit(box);
    edtCliente_->setObjectName("edtCliente");
    edtCliente_->setPlaceholderText("início do nome ou da fantasia");
    g->addWidget(new QLabel("Cliente:", box), 1, 0);
    g->addWidget(edtCliente_, 1, 1, 1, 3);
    searching_ = new QLabel("Pesquisando...", box);
    searching_->setObjectName("lblPesquisando");
    searching_->hide();
    g->addWidget(searching_, 0, 4, 2, 1);
    g->setColumnStretch(5, 1);
    return box;
}

TicketSearch::Filters TfrmPesquisaChamados::currentFilters() const
{
    const SearchFilters chosen = panel_->filters();
    TicketSearch::Filters f;
    f.situation = chosen.group == 0   ? TicketSearch::Situation::Open
                  : chosen.group == 1 ? TicketSearch::Situation::Closed
                                      : TicketSearch::Situation::All;
    // Dates are sent only with the period checked; otherwise both stay invalid and build adds no
    // period condition.
    if (chosen.checked.value(kPeriod)) {
        f.openedFrom = edtDe_->date();
        f.openedTo = edtAte_->date();
    }
    f.client = edtCliente_->text().trimmed();
    f.responsible = chosen.chosen.value(kResponsible);
    return f;
}

bool TfrmPesquisaChamados::isSearching() const
{
    return typingPause_.isActive() || search_->isBusy();
}

void TfrmPesquisaChamados::edtPesquisaChange()
{
    // Stopped so a pending timeout does not run this search a second time.
    typingPause_.stop();
    // Stored before the answer arrives, so listAnswer marks excerpts with the newest terms sent.
    submitted_ = TicketSearch::parse(edtPesquisa_->text());
    const TicketSearch::Statement s = TicketSearch::build(submitted_, currentFilters(), kMostRows);
    if (s.text.isEmpty()) {
        // Nothing to search: a statement still running is made unwanted by an empty one of its own.
        search_->submit("select 1 from dual where false", {});
        return;
    }
    search_->submit(s.text, s.values);
    searching_->show();
}

void TfrmPesquisaChamados::listAnswer(std::vector<QSqlRecord> rows)
{
    // total is the count over the whole match set, repeated on every row, and 0 for an empty
    // answer: with 1,234 matches the grid gets 500 rows and the label tells the rest.
    const qint64 total = rows.empty() ? 0 : rows.front().value("total").toLongLong();
    for (QSqlRecord& r : rows) {
        // The full text gives way to a "trecho" field holding the marked excerpt for the grid's
        // last column.
        if (!r.contains("texto")) continue;
        QSqlField excerpt("trecho", QMetaType(QMetaType::QString));
        excerpt.setValue(TicketSearch::excerpt(r.value("texto").toString(), submitted_));
        r.remove(r.indexOf("texto"));
        r.append(excerpt);
    }
    panel_->rows()->load(std::move(rows));
    const QString more = QString("Os %1 mais próximos do que foi digitado, de %2 chamados encontrados.")
                             .arg(kMostRows)
                             .arg(Format::number(double(total), "#,##0"));
    // Shown only when more matched than were listed; at exactly 500 the label is cleared.
    lblTotal_->setText(total > kMostRows ? more : QString());
}

void TfrmPesquisaChamados::openTicket(const QSqlRecord& row)
{
    const QVariant ticket = row.value("CodChamado");
    if (!ticket.isValid()) return;
    Session::current().abrirChamadoSelecionado = "S";
    Windows::open<TfrmAberturaChamado>(this, ticket);
    // The ticket may have changed there.
    edtPesquisaChange();
}
