/*
 * The product query window. Its constructor builds the search panel, the column indicators, the
 * filter lists and boxes, and a floating photo panel, then connects them so that each change
 * reaches Edit1Change. Edit1Change takes a snapshot of the controls into submitted_ and sends only
 * the keyset list's first page to a BackgroundQuery. When the answer arrives, the grid's model
 * opens the same list with those rows, and listed_ takes submitted_, so the export describes the
 * rows on screen. Typing restarts a single-shot timer, so a burst of keys runs one search.
 * Function keys show and hide columns, and the grid's context menu opens the photo over the grid
 * until the photo is clicked.
 */
#include "products/productwindow.h"

#include "forms/searchpanel.h"
#include "platform/backgroundquery.h"
#include "platform/command.h"
#include "platform/dberror.h"
#include "platform/grid.h"
#include "platform/keysetpage.h"
#include "platform/lookupcombo.h"
#include "platform/messages.h"
#include "platform/sql.h"
#include "products/photopath.h"
#include "products/productreport.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QDateTime>
#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

namespace {
using ProductQuery::Mode;

// Grid columns, in the grid's order.
enum Column { Codigo, CodFabri, Referencia, CodBarras, Descricao, Endereco, Aplicacao, QtEstoque, Preco, Marca,
              MenorPreco, Cor, Secao };

// Field names and titles in the Column enum's order. The enum indexes grid columns by position, so
// a column added here must be added there at the same place. Both price columns carry a number
// mask, and Preço also carries a background colour.
QList<ListColumn> gridColumns()
{
    return {{"codprod", "Código"},
            {"codfabricante", "Cód. Fabri."},
            {"referencia", "Referência"},
            {"ean13", "Cód. de Barras"},
            {"descricao", "Descrição"},
            {"EndProd", "Endereço"},
            {"aplicacao", "Aplicação"},
            {"qtestoque", "Qt. Estoque"},
            {"punit", "Preço", "##,##0.000", QColor("#FFFF80")},
            {"marca", "Marca:"},
            {"vlmenorpreco", "Menor Preço", "##,##0.000"},
            {"TWxCor", "Cor"},
            {"secao", "Seção"}};
}

// A typing pause this long runs the search: a burst of keys runs one.
constexpr int kTypingPauseMs = 150;

QCheckBox* checkBox(QWidget* parent, const char* name, const QString& caption, bool checked = false)
{
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    box->setChecked(checked);
    return box;
}

// Sized to show at least 20 characters, whatever its items are.
LookupCombo* list(QWidget* parent, const char* name)
{
    auto* combo = new LookupCombo(parent);
    combo->setObjectName(name);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->setMinimumContentsLength(20);
    return combo;
}

// An invalid department lists every section; a valid one is bound as the only parameter of the
// narrowed list.
LookupQuery sectionsOf(const QVariant& department)
{
    if (!department.isValid()) return {"cadsecao", "codsecao", "secao"};
    return {"cadsecao where coddepto = ?", "codsecao", "secao", {}, {department}};
}
}  // namespace

TfrmConsultaProdutos::TfrmConsultaProdutos(QWidget* owner) : TfrmModelo(owner)
{
    setObjectName("TfrmConsultaProdutos");
    setWindowTitle("Consulta de Produtos");

    btnSair_ = addBarButton("Sair [ESC]", "btnSair");
    // F2 and F3 show and hide columns here: the print and export buttons name no key.
    auto* print = addBarButton("Imprimir", "btnImprimir");
    auto* excel = addBarButton("Gerar Excel", "btnExcel");
    addBarStretch();
    setEscapeButton(btnSair_);
    connect(btnSair_, &QPushButton::clicked, this, [this] { accept(); });
    connect(print, &QPushButton::clicked, this, Command::guarded([this] { btnImprimirClick(); }));
    connect(excel, &QPushButton::clicked, this, Command::guarded([this] { btnExcelClick(); }));

    SearchPanelSetup s;
    s.label = ProductQuery::prompt(Mode::Descricao);
    s.labelName = "Label1";
    s.searchBoxName = "Edit1";
    s.columns = gridColumns();
    // The panel does not search by itself; searches come from the window's timer and controls
    // through Edit1Change.
    s.searchesOnTyping = false;
    s.group = SearchFilterGroup{"RadioGroup1", "Filtros:", ProductQuery::modeTitles(), 4, 0, false};
    s.countName = "Label5";
    s.countMask = "00";
    // The panel's statement callback ignores the text and filters it is given and reads the
    // window's own controls through currentSearch, so both paths build the same statement.
    panel_ = new SearchPanel(s, [this](const QString&, const SearchFilters&) {
        const ProductQuery::Statement built = ProductQuery::build(currentSearch());
        return SearchStatement{built.from, built.values};
    }, Panel2());
    auto* page = new QVBoxLayout(Panel2());
    page->addWidget(panel_);
    grid_ = panel_->grid();
    edit1_ = panel_->searchBox();
    label1_ = findChild<QLabel*>("Label1");
    // The mode group is the first button group found under the panel.
    modes_ = panel_->findChild<QButtonGroup*>();
    QGridLayout* top = panel_->controlsLayout();
    // The indicators sit beside the search box across two rows; the filters take the row below,
    // three columns wide.
    top->addWidget(buildIndicators(), 0, 2, 2, 1);
    top->addWidget(buildFilters(), 2, 0, 1, 3);

    grid_->setToolTip("Para ver a foto do produto clique com o botão direito");
    // Aplicação stays hidden until CheckBox3 is ticked, and Menor Preço until F5 is pressed.
    grid_->setColumnHidden(Aplicacao, true);
    grid_->setColumnHidden(MenorPreco, true);
    // The filter on the viewport is what turns a right click on the rows into the photo menu (see
    // eventFilter).
    grid_->viewport()->installEventFilter(this);
    SqlListModel* rows = panel_->rows();
    // A new product (isNew on Diferenca) is drawn yellow and bold, which is what the yellow legend
    // square shows.
    rows->setRowColour([](const QSqlRecord& r) -> std::optional<QColor> {
        if (ProductQuery::isNew(r.value("Diferenca"))) return QColor(Qt::yellow);
        return std::nullopt;
    });
    rows->setRowBold([](const QSqlRecord& r) { return ProductQuery::isNew(r.value("Diferenca")); });
    buildPhotoPanel();

    search_ = new BackgroundQuery(Conn::MySqlDatabase1, this);
    search_->onAnswer = [this](const BackgroundQuery::Answer& answer) {
        // A refused search leaves the list it had.
        if (!answer.error.isEmpty()) throw DbError(answer.error, answer.nativeCode);
        // The first page came from the background search; the next ones come as the grid scrolls.
        panel_->rows()->open(Conn::MySqlDatabase1, listOf(submitted_), answer.rows);
        // listed_ changes only when rows arrive, so while a newer search is pending the export
        // still names the search behind the rows on screen.
        listed_ = submitted_;
    };
    // The "Pesquisando..." label stays visible while the pause timer runs or the query is busy,
    // and is hidden only when both are done.
    connect(search_, &BackgroundQuery::busyChanged, this, [this] { searching_->setVisible(isSearching()); });

    typingPause_.setSingleShot(true);
    typingPause_.setInterval(kTypingPauseMs);
    connect(&typingPause_, &QTimer::timeout, this, Command::guarded([this] { Edit1Change(); }));
    // textEdited fires only for the user's edits, so the clear() in RadioGroup1Click does not
    // start the timer; that path searches directly.
    connect(edit1_, &QLineEdit::textEdited, this, [this] {
        typingPause_.start();
        searching_->show();
    });
    connect(modes_, &QButtonGroup::idClicked, this, Command::guarded([this](int id) { RadioGroup1Click(id); }));
    // Stock only, Usar filtros a cima and available vehicles each run a search at once; CheckBox3
    // only shows or hides a column.
    for (QCheckBox* box : {checkBox1_, checkBox2_, checkBox4_})
        connect(box, &QCheckBox::clicked, this, Command::guarded([this] { Edit1Change(); }));
    connect(checkBox3_, &QCheckBox::toggled, this, [this](bool on) { grid_->setColumnHidden(Aplicacao, !on); });
    connect(departments_, &QComboBox::activated, this, Command::guarded([this] { departmentChosen(); }));
    for (LookupCombo* combo : {sections_, brands_})
        connect(combo, &QComboBox::activated, this, Command::guarded([this] { Edit1Change(); }));

    // Opening: the brand for products without one, the three lists in one statement, then every product.
    ensureNoBrandRow();
    // The brand row is inserted first, so the brand list loaded next already holds it.
    LookupCombo::reloadTogether({departments_, sections_, brands_});
    // The first search runs with empty text in Descrição mode.
    Edit1Change();
}

TfrmConsultaProdutos::~TfrmConsultaProdutos() = default;

// Lays out the three lists in columns 0 to 2 with their captions above them, the four option boxes
// in columns 3 and 4, and the searching label in column 5, which takes the spare width. The
// section list starts with every section.
QWidget* TfrmConsultaProdutos::buildFilters()
{
    auto* box = new QWidget(panel_);
    auto* g = new QGridLayout(box);
    g->setContentsMargins(0, 0, 0, 0);
    departments_ = list(box, "DBLookupComboBox1");
    departments_->setSource(Conn::MySqlDatabase1, LookupQuery{"caddepartamento", "coddepto", "departamento"});
    sections_ = list(box, "DBLookupComboBox2");
    sections_->setSource(Conn::MySqlDatabase1, sectionsOf({}));
    brands_ = list(box, "DBLookupComboBox3");
    brands_->setSource(Conn::MySqlDatabase1, LookupQuery{"cadmarcas", "codmarca", "marca"});
    checkBox5_ = checkBox(box, "CheckBox5", "Filtrar Por Marca");
    g->addWidget(new QLabel("Selecione o departamento desejado:", box), 0, 0);
    g->addWidget(departments_, 1, 0);
    g->addWidget(new QLabel("Selecione a seção desejada:", box), 0, 1);
    g->addWidget(sections_, 1, 1);
    g->addWidget(checkBox5_, 0, 2);
    g->addWidget(brands_, 1, 2);

    checkBox1_ = checkBox(box, "CheckBox1", "Somente Produtos com Estoque");
    checkBox2_ = checkBox(box, "CheckBox2", "Usar filtros a cima?");
    checkBox3_ = checkBox(box, "CheckBox3", "Mostrar aplicação do produto");
    checkBox4_ = checkBox(box, "CheckBox4", "Mostrar somente veículo disponível", true);
    g->addWidget(checkBox1_, 0, 3);
    g->addWidget(checkBox2_, 1, 3);
    g->addWidget(checkBox3_, 0, 4);
    g->addWidget(checkBox4_, 1, 4);

    auto* searching = new QHBoxLayout;
    searching_ = new QLabel("Pesquisando...", box);
    searching_->setObjectName("lblPesquisando");
    searching_->hide();
    searching->addWidget(searching_);
    g->addLayout(searching, 0, 5, 2, 1);
    g->setColumnStretch(5, 1);
    return box;
}

QWidget* TfrmConsultaProdutos::buildIndicators()
{
    auto* box = new QWidget(panel_);
    auto* g = new QGridLayout(box);
    g->setContentsMargins(0, 0, 0, 0);
    chk4_ = checkBox(box, "chk4", "Mostrar Cód. Interno    <F1>", true);
    chk1_ = checkBox(box, "chk1", "Mostrar Cód. Fabricante <F2>", true);
    chk2_ = checkBox(box, "chk2", "Mostrar Referência   <F3>", true);
    chk3_ = checkBox(box, "chk3", "Mostrar Cód. Barras  <F4>", true);
    QCheckBox* const indicators[] = {chk4_, chk1_, chk2_, chk3_};
    // The indicators only reflect the columns, so they are disabled and only F1 to F4 change them.
    // i % 2 and i / 2 place them two to a column: chk4 at (0,0), chk1 at (1,0), chk2 at (0,1) and
    // chk3 at (1,1).
    for (int i = 0; i < 4; ++i) {
        indicators[i]->setEnabled(false);
        g->addWidget(indicators[i], i % 2, i / 2);
    }

    auto* legend = new QHBoxLayout;
    legend->addWidget(new QLabel("Produto Novo:", box));
    auto* square = new QFrame(box);
    square->setObjectName("shpProdutoNovo");
    square->setFixedSize(16, 16);
    square->setFrameStyle(QFrame::Box | QFrame::Plain);
    square->setAutoFillBackground(true);
    QPalette yellow = square->palette();
    yellow.setColor(QPalette::Window, Qt::yellow);
    square->setPalette(yellow);
    legend->addWidget(square);
    legend->addStretch();
    g->addLayout(legend, 2, 0);
    g->setColumnStretch(2, 1);
    return box;
}

void TfrmConsultaProdutos::buildPhotoPanel()
{
    // The photo panel is a child of Panel2 but is not in its layout, so it floats where
    // ImagemDoProdutoClick places it, over the grid. The filter on photo_ lets a click hide it.
    photoPanel_ = new QFrame(Panel2());
    photoPanel_->setObjectName("pnlFoto");
    photoPanel_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    photoPanel_->setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(photoPanel_);
    photoTitle_ = new QLabel(photoPanel_);
    photoTitle_->setObjectName("lblFoto");
    photo_ = new QLabel(photoPanel_);
    photo_->setObjectName("imgFoto");
    photo_->setScaledContents(true);
    photo_->setMinimumSize(480, 360);
    photo_->installEventFilter(this);
    layout->addWidget(photoTitle_);
    layout->addWidget(photo_, 1);
    photoPanel_->hide();
}

bool TfrmConsultaProdutos::isSearching() const
{
    return typingPause_.isActive() || search_->isBusy();
}

ProductQuery::Search TfrmConsultaProdutos::currentSearch() const
{
    ProductQuery::Search s;
    // With no mode checked, checkedId is -1 and max turns it into 0, Descrição.
    s.mode = Mode(std::max(modes_->checkedId(), 0));
    s.text = edit1_->text();
    s.stockOnly = checkBox1_->isChecked();
    s.availableVehiclesOnly = checkBox4_->isChecked();
    // The filters applied are those shown: a section the department change took out of the list leaves the
    // department's sections.
    if (checkBox2_->isChecked() && sections_->currentIndex() >= 0)
        s.section = sections_->currentData();
    else if (checkBox2_->isChecked() && departments_->currentIndex() >= 0)
        s.department = departments_->currentData();
    // The brand's shown name is kept with its code so the export can title the sheet with it.
    if (checkBox5_->isChecked() && brands_->currentIndex() >= 0)
        s.brand = ProductQuery::Brand{brands_->currentData(), brands_->currentText()};
    return s;
}

void TfrmConsultaProdutos::Edit1Change()
{
    // The pending pause is stopped so the same search does not run again when the timer fires.
    typingPause_.stop();
    submitted_ = currentSearch();
    // Only the first page runs in the background; the model fetches the later pages through the
    // same list as the grid scrolls.
    const PageStatement first = KeysetPage::first(listOf(submitted_), SqlListModel::pageRows);
    search_->submit(first.text, first.values);
    searching_->show();
}

// The list is the built statement with its values, ordered by description and keyed by codprod for
// keyset paging, plus a count statement when the query gives one.
ListQuery TfrmConsultaProdutos::listOf(const ProductQuery::Search& search)
{
    const ProductQuery::Statement s = ProductQuery::build(search);
    return {{{s.statement(), s.values}},
            {{ProductQuery::kOrderField}},
            {ProductQuery::kKeyField},
            ProductQuery::count(search)};
}

void TfrmConsultaProdutos::RadioGroup1Click(int mode)
{
    // The mode's id is its position in the group, as Mode is ordered; the box is cleared so the
    // new mode starts from empty text.
    label1_->setText(ProductQuery::prompt(Mode(mode)));
    edit1_->clear();
    Edit1Change();
}

void TfrmConsultaProdutos::departmentChosen()
{
    // The department only narrows the section list.
    if (departments_->count() > 0) {
        sections_->setSource(Conn::MySqlDatabase1, sectionsOf(departments_->currentData()));
        sections_->reload();
    }
    Edit1Change();
}

void TfrmConsultaProdutos::ensureNoBrandRow()
{
    // One statement, so two workstations opening at once do not both add it.
    qryEu("insert into cadmarcas (marca) select ? from dual where not exists"
          " (select 1 from cadmarcas where marca = ?)",
          {ProductQuery::kNoBrand, ProductQuery::kNoBrand});
}

// Returns true for keys handled here. Escape goes to the base form; other keys return false and
// are not handled here.
bool TfrmConsultaProdutos::FormKeyDown(QKeyEvent* event)
{
    switch (event->key()) {
        case Qt::Key_F1: toggleColumn(Codigo, chk4_); return true;
        case Qt::Key_F2: toggleColumn(CodFabri, chk1_); return true;
        case Qt::Key_F3: toggleColumn(Referencia, chk2_); return true;
        case Qt::Key_F4: toggleColumn(CodBarras, chk3_); return true;
        case Qt::Key_F5: grid_->setColumnHidden(MenorPreco, false); return true;
        case Qt::Key_F6: grid_->setColumnHidden(MenorPreco, true); return true;
        case Qt::Key_Down: {
            // From the search box and the check boxes; a drop-down or the modes keep the arrow for choosing.
            QWidget* from = focusWidget();
            const bool leaves = from == edit1_ || qobject_cast<QCheckBox*>(from);
            // With the grid disabled (the photo is showing), the arrow stays where it is.
            if (!leaves || !grid_->isEnabled()) return false;
            grid_->setFocus();
            return true;
        }
        case Qt::Key_Escape: return TfrmModelo::FormKeyDown(event);
        default: return false;
    }
}

void TfrmConsultaProdutos::toggleColumn(int column, QCheckBox* indicator)
{
    // The state is read from the column itself. A hidden column gives show = true, so the column
    // appears and its indicator is ticked; pressing the key again reverses both.
    const bool show = grid_->isColumnHidden(column);
    grid_->setColumnHidden(column, !show);
    indicator->setChecked(show);
}

QString TfrmConsultaProdutos::btnExcelClick()
{
    // The sheet is the list on screen: its rows in its order, under the brand of the search that listed them.
    QString title;
    if (listed_.brand) title = "PRODUTOS DA MARCA:" + listed_.brand->name;
    const CellStyle framed = CellStyle::thinBorders();
    const QList<ExportColumn> columns{
        {"codprod", "CÓDIGO", 12, framed},
        {"codfabricante", "CÓD. FABRICANTE", 17, framed},
        {"descricao", "DESCRIÇÃO", 60, framed},
        {"qtestoque", "QT. ESTOQUE", 8, framed},
        {"punit", "PREÇO", 17, framed, CellStyle::rightAligned()},
        {"secao", "SEÇÃO", 30, framed},
        {"marca", "MARCA", 20}};
    return panel_->exportList("Produtos", columns, title);
}

void TfrmConsultaProdutos::btnImprimirClick()
{
    // The rows come from the model's everyRow, not from the controls, so the report lists what was
    // searched.
    const QList<QSqlRecord> listed = panel_->rows()->everyRow();
    std::optional<ProductReport::Filters> filters;
    // Filters are printed only when Filtrar Por Marca is ticked, using the three lists' shown
    // texts.
    if (checkBox5_->isChecked())
        filters = ProductReport::Filters{departments_->currentText(), sections_->currentText(), brands_->currentText()};
    // The print time comes from the database server's clock.
    const QDateTime now = Sql::scalar(Conn::MySqlDatabase1, "select now()").toDateTime();
    ProductReport::print(listed, filters, now);
}

void TfrmConsultaProdutos::ImagemDoProdutoClick()
{
    const int row = grid_->currentRowIndex();
    // With no current row there is nothing to show.
    if (row < 0) return;
    // The parameter row is read again with the product, in one statement.
    const auto product = Sql::firstRow(Conn::MySqlDatabase1,
                                       "select foto, descricao, (select fotos from cadparametos limit 1) fotos"
                                       " from cadprod where codprod = ?",
                                       {panel_->rows()->value(row, "codprod")});
    // A product no longer in cadprod shows nothing.
    if (!product) return;
    // The folder from the parameter row and the product's photo field give the file, or a Blank or
    // NotFound status, each with its own warning.
    const PhotoPath::Result where =
        PhotoPath::resolve(product->value("fotos").toString(), product->value("foto").toString());
    if (where.status == PhotoPath::Status::Blank) {
        Messages::warn("Não há imagem de produto cadastrado para esse produto", "Informação");
        return;
    }
    if (where.status == PhotoPath::Status::NotFound) {
        Messages::warn("Não foi encontrada essa imagem");
        return;
    }
    // Only a picture is decoded; anything else is refused before it is read as one.
    QImageReader reader(where.file);
    reader.setDecideFormatFromContent(true);
    // A file the reader cannot recognise gives a null image, which gets the same warning as a
    // failed decode.
    const QImage image = reader.canRead() ? reader.read() : QImage();
    if (image.isNull()) {
        Messages::warn("Esse arquivo não é uma imagem");
        return;
    }
    photo_->setPixmap(QPixmap::fromImage(image));
    photoTitle_->setText("Imagem do Produto: " + product->value("descricao").toString());
    // The panel is capped at the grid's size and centred on it in Panel2's coordinates. For a
    // 800x600 grid and a 500x400 panel, it sits 150 right and 100 down from the grid's top-left
    // corner.
    const QRect over = grid_->geometry();
    const QPoint gridTopLeft = grid_->mapTo(Panel2(), QPoint(0, 0));
    photoPanel_->adjustSize();
    const QSize size = photoPanel_->sizeHint().boundedTo(over.size());
    photoPanel_->setGeometry(QRect(gridTopLeft + QPoint((over.width() - size.width()) / 2,
                                                        (over.height() - size.height()) / 2),
                                   size));
    photoPanel_->show();
    photoPanel_->raise();
    // The grid and the search box stay disabled until hidePhoto runs.
    grid_->setEnabled(false);
    edit1_->setEnabled(false);
}

void TfrmConsultaProdutos::hidePhoto()
{
    photoPanel_->hide();
    grid_->setEnabled(true);
    edit1_->setEnabled(true);
}

bool TfrmConsultaProdutos::eventFilter(QObject* watched, QEvent* event)
{
    // Also called for every object of the program (the base form's filter), before the grid exists.
    if (photo_ && watched == photo_ && event->type() == QEvent::MouseButtonRelease) {
        hidePhoto();
        return true;
    }
    if (grid_ && watched == grid_->viewport() && event->type() == QEvent::ContextMenu) {
        const auto* menuEvent = static_cast<QContextMenuEvent*>(event);
        const QModelIndex at = grid_->indexAt(menuEvent->pos());
        // A right click below the rows keeps the current row, so the photo shown is that row's.
        if (at.isValid()) grid_->setCurrentIndex(at);
        QMenu menu(this);
        menu.addAction("Imagem do Produto", this, Command::guarded([this] { ImagemDoProdutoClick(); }));
        menu.exec(menuEvent->globalPos());
        return true;
    }
    return TfrmModelo::eventFilter(watched, event);
}

void TfrmConsultaProdutos::setVisible(bool visible)
{
    // The window is sized only when it goes from hidden to shown, before the base class shows it.
    if (visible && !isVisible()) fillTheScreen();
    TfrmModelo::setVisible(visible);
}

void TfrmConsultaProdutos::fillTheScreen()
{
    // The grid takes the room the screen has left, so the window fills it.
    if (!screen()) return;
    const QSize room = roomOnScreen();
    layout()->activate();
    // The height of everything but the grid is found by subtraction. A 1000-pixel screen, a
    // 700-pixel window hint and a 300-pixel grid give 400 for the rest, so the grid's minimum
    // becomes 600 and is never less than its own hint.
    const int othersHigh = sizeHint().height() - grid_->sizeHint().expandedTo(grid_->minimumSize()).height();
    grid_->setMinimumHeight(std::max(grid_->sizeHint().height(), room.height() - othersHigh));
    // The width is found the same way: Panel2 is widened by whatever width the rest of the window
    // leaves on the screen.
    const int besideWide = sizeHint().width() - Panel2()->sizeHint().width();
    Panel2()->setMinimumWidth(std::max(Panel2()->sizeHint().width(), room.width() - besideWide));
}
