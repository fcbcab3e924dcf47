/*
 * A preview dialog that holds its own copy of a page document and a high-resolution printer set to
 * that document's paper, orientation, name and copies. The embedded preview widget asks for its
 * pages through paintRequested, which is answered by PagePainter::render on the same document. The
 * preview, the printer and the PDF therefore all draw the same items. Each toolbar action is
 * wrapped in Command::guarded and leads to paging, zooming, the print dialog followed by printOn,
 * or the save dialog followed by saveAsPdf. Both of these run with a PageProgress whose callback
 * returns false once its box is cancelled.
 */
#include "reports/documentpreview.h"

#include "platform/command.h"
#include "platform/messages.h"
#include "platform/windows.h"
#include "reports/pagepainter.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QProgressDialog>
#include <QScreen>
#include <QStandardPaths>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

namespace {
// A progress box over the pages while they are printed or saved, when the report asks for one.
class PageProgress {
public:
    // When the document does not ask for progress, no box is made and the callback always returns
    // true.
    PageProgress(QWidget* parent, const PageDocument& document, const QString& doing)
    {
        if (!document.showProgress) return;
        dialog_ = std::make_unique<QProgressDialog>(parent);
        dialog_->setWindowTitle(document.progressCaption.isEmpty() ? document.previewCaption()
                                                                   : document.progressCaption);
        dialog_->setCancelButtonText(QStringLiteral("Cancelar"));
        dialog_->setWindowModality(Qt::WindowModal);
        // The box shows only when the work lasts longer than 300 ms.
        dialog_->setMinimumDuration(300);
        doing_ = doing;
    }
    PagePainter::Progress callback()
    {
        // The callback holds this, so it is used only while the PageProgress lives; printOn and
        // saveAsPdf keep it as a local for the whole render.
        return [this](int page, int pages) {
            if (!dialog_) return true;
            dialog_->setMaximum(pages);
            dialog_->setLabelText(QStringLiteral("%1 página %2 de %3...").arg(doing_).arg(page).arg(pages));
            // page is 1-based and the value is the count of pages already done: at page 3 of 10
            // the bar shows 2 of 10.
            dialog_->setValue(page - 1);
            return !dialog_->wasCanceled();
        };
    }
    ~PageProgress()
    {
        // Filling the bar when the object goes away lets Qt's default auto-close shut the box,
        // including after a cancel or an early return.
        if (dialog_) dialog_->setValue(dialog_->maximum());
    }

private:
    std::unique_ptr<QProgressDialog> dialog_;
    QString doing_;
};

QString fileNameOf(const QString& title)
{
    QString name = title.isEmpty() ? QStringLiteral("Relatório") : title;
    // These characters, and any control character below 32, become '_'; for example, "Vendas
    // 03/2025" gives "Vendas 03_2025.pdf".
    static const QString forbidden = QStringLiteral("\\/:*?\"<>|");
    for (QChar& c : name)
        if (forbidden.contains(c) || c.unicode() < 32) c = '_';
    return name.trimmed() + ".pdf";
}
}  // namespace

void DocumentPreview::present(const PageDocument& document)
{
    Windows::open<DocumentPreview>(QApplication::activeWindow(), document);
}

DocumentPreview::DocumentPreview(QWidget* owner, const PageDocument& document)
    : QDialog(owner, Qt::Window), document_(document), printer_(QPrinter::HighResolution)
{
    setObjectName("DocumentPreview");
    // A full-page printer measures from the paper's corner, which matches the document's
    // millimetres taken from the paper's top-left corner.
    printer_.setFullPage(true);
    setWindowTitle(document_.previewCaption());
    PagePainter::applyLayout(printer_, document_);
    printer_.setDocName(document_.title.isEmpty() ? document_.previewCaption() : document_.title);
    // At least one copy is printed, even when the document asks for 0 or fewer.
    printer_.setCopyCount(std::max(1, document_.copies));

    view_ = new QPrintPreviewWidget(&printer_, this);
    view_->setZoomMode(QPrintPreviewWidget::FitToWidth);
    // The preview draws its pages by rendering the document on the printer it is given.
    connect(view_, &QPrintPreviewWidget::paintRequested, this,
            Command::guarded([this](QPrinter* printer) { PagePainter::render(*printer, document_); }));
    connect(view_, &QPrintPreviewWidget::previewChanged, this,
            Command::guarded([this] { updatePageLabel(); }));

    auto* bar = new QToolBar(this);
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    QStyle* st = style();
    print_ = bar->addAction(st->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("&Imprimir..."), this,
                            Command::guarded([this] { choosePrinterAndPrint(); }));
    print_->setObjectName("actPrint");
    print_->setShortcut(QKeySequence::Print);
    pdf_ =
        bar->addAction(st->standardIcon(QStyle::SP_DialogSaveButton), QStringLiteral("Salvar como &PDF..."),
                       this, Command::guarded([this] { chooseFileAndSave(); }));
    pdf_->setObjectName("actPdf");
    pdf_->setShortcut(QKeySequence::Save);
    bar->addSeparator();
    bar->addAction(st->standardIcon(QStyle::SP_MediaSkipBackward), QStringLiteral("Primeira"), this,
                   Command::guarded([this] { goToPage(1); }));
    bar->addAction(st->standardIcon(QStyle::SP_MediaSeekBackward), QStringLiteral("Anterior"), this,
                   Command::guarded([this] { goToPage(view_->currentPage() - 1); }));
    pageLabel_ = new QLabel(this);
    pageLabel_->setObjectName("lblPagina");
    pageLabel_->setContentsMargins(8, 0, 8, 0);
    bar->addWidget(pageLabel_);
    bar->addAction(st->standardIcon(QStyle::SP_MediaSeekForward), QStringLiteral("Próxima"), this,
                   Command::guarded([this] { goToPage(view_->currentPage() + 1); }));
    bar->addAction(st->standardIcon(QStyle::SP_MediaSkipForward), QStringLiteral("Última"), this,
                   Command::guarded([this] { goToPage(view_->pageCount()); }));
    bar->addSeparator();
    QAction* zoomIn =
        bar->addAction(QStringLiteral("Ampliar"), this, Command::guarded([this] { view_->zoomIn(); }));
    zoomIn->setShortcut(QKeySequence::ZoomIn);
    QAction* zoomOut =
        bar->addAction(QStringLiteral("Reduzir"), this, Command::guarded([this] { view_->zoomOut(); }));
    zoomOut->setShortcut(QKeySequence::ZoomOut);
    bar->addAction(QStringLiteral("Largura da página"), this,
                   Command::guarded([this] { view_->fitToWidth(); }));
    bar->addAction(QStringLiteral("Página inteira"), this, Command::guarded([this] { view_->fitInView(); }));
    bar->addSeparator();
    QAction* close = bar->addAction(st->standardIcon(QStyle::SP_DialogCloseButton), QStringLiteral("&Fechar"),
                                    this, Command::guarded([this] { accept(); }));
    close->setObjectName("actClose");

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    layout->addWidget(view_, 1);

    // The window takes 3/4 of the width and 9/10 of the height of the owner's screen, or of the
    // primary screen, and is 900×700 when there is no screen.
    const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        const QRect area = screen->availableGeometry();
        resize(area.width() * 3 / 4, area.height() * 9 / 10);
    } else {
        resize(900, 700);
    }
}

int DocumentPreview::pageCount() const
{
    return view_->pageCount();
}

int DocumentPreview::currentPage() const
{
    return view_->currentPage();
}

void DocumentPreview::goToPage(int page)
{
    // std::clamp needs its low bound at or below its high bound, so max(1, …) keeps the range 1..1
    // when there are no pages.
    view_->setCurrentPage(std::clamp(page, 1, std::max(1, view_->pageCount())));
    updatePageLabel();  // the view tells of pages reached by scrolling only
}

void DocumentPreview::updatePageLabel()
{
    pageLabel_->setText(QStringLiteral("Página %1 de %2").arg(view_->currentPage()).arg(view_->pageCount()));
}

bool DocumentPreview::printOn(QPrinter& printer)
{
    PageProgress progress(this, document_, QStringLiteral("Imprimindo"));
    // The page range chosen in the print dialog is passed on to the painter.
    return PagePainter::render(printer, document_, progress.callback(), printer.fromPage(), printer.toPage());
}

bool DocumentPreview::saveAsPdf(const QString& file)
{
    PageProgress progress(this, document_, QStringLiteral("Gravando"));
    return PagePainter::writePdf(document_, file, progress.callback());
}

void DocumentPreview::choosePrinterAndPrint()
{
    QPrintDialog dialog(&printer_, this);
    dialog.setWindowTitle(document_.printCaption.isEmpty() ? QStringLiteral("Imprimir") : document_.printCaption);
    // The dialog's range is limited to the document's pages, and is at least 1..1.
    dialog.setMinMax(1, std::max(1, document_.pageCount()));
    if (dialog.exec() != QDialog::Accepted) return;
    if (!printOn(printer_)) Messages::warn(QStringLiteral("A impressão não foi concluída."));
}

void DocumentPreview::chooseFileAndSave()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The suggested file is in the user's Documents folder and is named after the title.
    const QString file = QFileDialog::getSaveFileName(this, QStringLiteral("Salvar como PDF"),
                                                      QDir(folder).filePath(fileNameOf(document_.title)),
                                                      QStringLiteral("Arquivo PDF (*.pdf)"));
    // An empty name means the dialog was cancelled, so nothing is written.
    if (file.isEmpty()) return;
    if (!saveAsPdf(file)) Messages::warn(QStringLiteral("Não foi possível gravar o arquivo %1.").arg(file));
}
