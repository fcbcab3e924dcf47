#pragma once
// The birthday greeting shown by the login to an employee on his birthday.
#include "forms/baseform.h"

class TfrmAniversario : public TfrmModelo {
    Q_OBJECT
public:
    TfrmAniversario(QWidget* owner, const QString& employeeName);
};
