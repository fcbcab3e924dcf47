#pragma once
// The preview window of the text reports: TextReport::close() opens it (through Windows::open, so it is the
// open ReportPreview while shown) on the composed pages. It pages and zooms, prints through the system's print
// dialog and saves the pages as a PDF file; printing and saving show their progress when the report asks for
// it. Nothing else calls it.
#include "reports/textreport.h"

#include <QDialog>
#include <QPrinter>

class QAction;
class QLabel;
class QPrintPreviewWidget;

class ReportPreview : public QDialog {
    Q_OBJECT
public:
    ReportPreview(QWidget* owner, const ComposedReport& report);

    const ComposedReport& report() const { return report_; }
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

    ComposedReport report_;
    QPrinter printer_;
    QPrintPreviewWidget* view_;
    QLabel* pageLabel_;
    QAction* print_;
    QAction* pdf_;
};
