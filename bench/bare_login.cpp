// The yardstick of the start bench: a bare Qt Widgets dialog with two line edits, marked as the program's login
// marks itself when first drawn.
#include <QApplication>
#include <QDialog>
#include <QFormLayout>
#include <QLineEdit>
#include <cstdio>

namespace {
class BareLogin : public QDialog {
protected:
    void paintEvent(QPaintEvent* event) override
    {
        QDialog::paintEvent(event);
        if (painted_) return;
        painted_ = true;
        std::puts("login shown");
        std::fflush(stdout);
    }

private:
    bool painted_ = false;
};
}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    BareLogin dialog;
    auto* form = new QFormLayout(&dialog);
    form->addRow("Usuário:", new QLineEdit(&dialog));
    form->addRow("Senha:", new QLineEdit(&dialog));
    dialog.show();
    return QApplication::exec();
}
