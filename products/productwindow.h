#pragma once
// The product query ("Consulta de Produtos"): the catalogue searched as the user types, in one of eight modes,
// narrowed by section, brand, stock and available vehicles; new products highlighted; a product's photo; the
// list exported to a spreadsheet or printed. Opened by F7 from every base-form window; its own function keys
// show and hide grid columns.
//
// Each search runs on a connection of its own away from the window (platform/backgroundquery.h): typing never
// waits for the server, a burst of keys runs one search once the typing pauses, and a list that a newer key
// made out of date is never shown.
#include "forms/baseform.h"
#include "products/productquery.h"

#include <QTimer>

struct ListQuery;

class BackgroundQuery;
class DataGrid;
class LookupCombo;
class QButtonGroup;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class SearchPanel;

class TfrmConsultaProdutos : public TfrmModelo {
    Q_OBJECT
public:
    explicit TfrmConsultaProdutos(QWidget* owner);
    ~TfrmConsultaProdutos() override;

    // A search is waiting for the typing to pause or for its rows.
    bool isSearching() const;
    // Runs the search now (the typing's pause is not waited for).
    void Edit1Change();
    void RadioGroup1Click(int mode);
    void btnImprimirClick();
    QString btnExcelClick();  // returns the file written
    // The selected product's photo ("Imagem do Produto", the grid's menu).
    void ImagemDoProdutoClick();
    void hidePhoto();

    ProductQuery::Search currentSearch() const;

    // The search as a list read by pages, in the description's order.
    static ListQuery listOf(const ProductQuery::Search& search);

protected:
    bool FormKeyDown(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void setVisible(bool visible) override;

private:
    QWidget* buildFilters();
    QWidget* buildIndicators();
    void buildPhotoPanel();
    void toggleColumn(int column, QCheckBox* indicator);
    void departmentChosen();
    void ensureNoBrandRow();
    void fillTheScreen();

    SearchPanel* panel_;
    DataGrid* grid_ = nullptr;
    QLineEdit* edit1_;
    QLabel* label1_;
    QButtonGroup* modes_;
    LookupCombo* departments_;
    LookupCombo* sections_;
    LookupCombo* brands_;
    QCheckBox* checkBox1_;
    QCheckBox* checkBox2_;
    QCheckBox* checkBox3_;
    QCheckBox* checkBox4_;
    QCheckBox* checkBox5_;
    QCheckBox* chk4_;
    QCheckBox* chk1_;
    QCheckBox* chk2_;
    QCheckBox* chk3_;
    QLabel* searching_;
    QFrame* photoPanel_ = nullptr;
    QLabel* photoTitle_ = nullptr;
    QLabel* photo_ = nullptr;
    QPushButton* btnSair_;
    QTimer typingPause_;
    BackgroundQuery* search_;
    ProductQuery::Search submitted_;  // the newest search sent
    ProductQuery::Search listed_;     // the search whose rows the grid lists
};
