#pragma once
// The small please-wait box shown while a company's data are fetched from the internet.
#include <QDialog>

class TF_Captcha : public QDialog {
    Q_OBJECT
public:
    explicit TF_Captcha(QWidget* parent = nullptr);
    ~TF_Captcha() override;
    // The one hidden instance created at start-up.
    static TF_Captcha* instance();
    static void create();
};
