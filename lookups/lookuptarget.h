#pragma once
// Where a lookup dialog writes its pick. The caller hands one over when it opens the dialog:
//
//   Windows::open<TfrmProcCli9>(this, LookupTarget::codeField(edtCodCli, [this] { edtCodCliExit(); }));
//   Windows::open<TfrmProcMunicipios>(this, LookupTarget::record(client));  // client in insert or edit
//
// On a pick the dialog writes each value as text under the caller's column name, runs the exit handler when
// its member does so, and closes. Nothing else comes back; leaving without a pick writes nothing.
#include <QString>
#include <functional>

class QLineEdit;
class TableRecord;

class LookupTarget {
public:
    using Writer = std::function<void(const QString& column, const QString& text)>;
    using ExitHandler = std::function<void()>;

    explicit LookupTarget(Writer writer, ExitHandler exitHandler = {});
    // The caller's code field takes the picked code as its text.
    static LookupTarget codeField(QLineEdit* edit, ExitHandler exitHandler = {});
    // The caller's record takes each value in its column, typed as the column; an empty text clears it.
    static LookupTarget record(TableRecord* record, ExitHandler exitHandler = {});

    void write(const QString& column, const QString& text) const { writer_(column, text); }
    void runExitHandler() const
    {
        if (exitHandler_) exitHandler_();
    }

private:
    Writer writer_;
    ExitHandler exitHandler_;
};
