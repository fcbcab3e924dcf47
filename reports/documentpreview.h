#pragma once
// The preview window of every printed output: present() opens it (through Windows::open, so it is the open
// DocumentPreview while shown) on a page document. It pages and zooms, prints through the system's print
// dialog and saves the pages as a PDF file; printing and saving show their progress when the document asks
// for it.
//
//     DocumentPreview::present(report.finish());
#include "reports/pagedocument.h"

#include <QDialog>
#include <QPrinter>

class QAction;
class QLabel;
class QPrintPreviewWidget;

class DocumentPreview : public QDialog {
    Q_OBJECT
public:
    DocumentPreview(QWidget* owner, const PageDocument& document);

    // Shows the document in the preview, owned by the active window, until the user closes it.
    static void present(const PageDocument& document);

    const PageDocument& document() const { return document_; }
    QPrintPreviewWidget* view() const { return view_; }
    int pageCount() const;
    int currentPage() const;

    // What the buttons do, after their dialogs: print on the given printer, save into the file.
    bool printOn(QPrinter& printer);
    bool saveAsPdf(const QString& file);

    QAction* printAction() const { return print_; }
    QAction* pdfAction() const { return pdf_; }

private:
    void choosePrinterAndPrint();
    void chooseFileAndSave();
    void goToPage(int page);
    void updatePageLabel();

    PageDocument document_;
    QPrinter printer_;
    QPrintPreviewWidget* view_;
    QLabel* pageLabel_;
    QAction* print_;
    QAction* pdf_;
};
