#pragma once
// The business lines (cadramosativ) that clients and prospects are classified by: the list searched by the
// start of the description, the record with its code and description. The description is never disabled:
// typing in it edits the chosen line. A line that a client still uses is not deleted.
#include "forms/editonchange.h"
#include "forms/registerwindow.h"

class SearchPanel;

class TfrmCadRamosAtiv : public RegisterWindow {
    Q_OBJECT
public:
    explicit TfrmCadRamosAtiv(QWidget* owner);

    SearchPanel* list() const { return panel_; }

    void btnExcluirClick() override;
    void DBGrid1DblClick(const QSqlRecord& row);

protected:
    void checkBeforeSave() override;
    void afterSave() override;
    void afterDelete() override;
    void stateShown() override;

private:
    static void createTableWhenMissing();

    SearchPanel* panel_;
    EditOnChange alwaysEnabled_;
    bool chosen_ = false;
};
