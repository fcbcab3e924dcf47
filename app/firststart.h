#pragma once
// First start on a workstation without a settings file: asks for the database server, tries the connection
// and writes the settings file (readable by its owner only) once the connection works.
#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
struct DatabaseSettings;

class DatabaseSetupDialog : public QDialog {
    Q_OBJECT
public:
    explicit DatabaseSetupDialog(QWidget* owner);

    // Tries the typed server; on success writes the settings file and closes the dialog as accepted.
    void btnConectarClick();

private:
    DatabaseSettings typedSettings() const;
    bool required(QLineEdit* field, const QString& caption);
    void focusFieldAtFault(const QString& nativeCode);
    void writeSettings(const DatabaseSettings& s);

    QLineEdit* edtServidor;
    QSpinBox* edtPorta;
    QLineEdit* edtBanco;
    QLineEdit* edtUsuario;
    QLineEdit* edtSenha;
    QLineEdit* edtChave;
    QCheckBox* chkTls;
    QLineEdit* edtAutoridade;
    QPushButton* btnAutoridade;
    QPushButton* btnConectar;
};

namespace FirstStart {
// True when the settings file exists or the dialog has just written it; false when the user gave up.
bool ensureSettings();
}  // namespace FirstStart
