#pragma once
// A group of radio buttons that stands for one code of a column: "S"/"N", "M"/"F", "I"/"E"... Each item is
// written "code=caption" ("M=Masculino").
#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QRadioButton;

class CodeRadioGroup : public QGroupBox {
    Q_OBJECT
public:
    CodeRadioGroup(const QString& caption, const QStringList& items, QWidget* parent = nullptr);

    // The chosen code; empty when none is chosen.
    QString code() const;
    // Chooses the code's button; an unknown or empty code leaves no button chosen.
    void setCode(const QString& code);
    // Lays the buttons out in rows of that many columns (one row unless told).
    void setColumns(int columns);
    // The button of a code, or nullptr.
    QRadioButton* button(const QString& code) const;

signals:
    void codeChanged();

private:
    QButtonGroup* buttons_;
    QStringList codes_;
};
