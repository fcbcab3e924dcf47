#include "forms/baseform.h"
#include "forms/programstyle.h"
#include "app/firststart.h"
#include "app/mainwindow.h"
#include "app/pleasewait.h"
#include "finance/changecalculator.h"
#include "platform/application.h"
#include "products/productwindow.h"
#include "platform/connections.h"
#include "platform/qttranslations.h"
#include "platform/settings.h"
#include "platform/windows.h"

#include <QCommandLineParser>
#include <QLocale>

namespace {
// The command line, read before any window: --help, --version and a wrong option answer on the terminal
// and end the program, with no display needed. Returns the settings file named by --config, if any.
QString readCommandLine(int& argc, char** argv)
{
    QCoreApplication terminal(argc, argv);
    QtTranslations::install();
    QCommandLineParser options;
    options.setApplicationDescription("Atendimento, cadastros e financeiro da software house.");
    options.addHelpOption();
    options.addVersionOption();
    options.addOption({"config", "Usa o arquivo de configuração indicado em vez do padrão.", "arquivo"});
    options.process(terminal);
    return options.value("config");
}
}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication::setApplicationName("Varnel");
    QCoreApplication::setApplicationVersion(VARNEL_VERSION);
    const QString configFile = readCommandLine(argc, argv);
    if (!configFile.isEmpty()) Settings::useFile(configFile);

    // The route view's web engine is loaded when first used; it draws in contexts shared from the start.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    VarnelApplication app(argc, argv);
    QGuiApplication::setDesktopFileName("br.com.varnel.Varnel");  // the menu entry's icon on the task bar
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    QtTranslations::install();
    ProgramStyle::install();
    if (!FirstStart::ensureSettings()) return 0;

    FunctionKeyWindows::changeCalculator = [](QWidget* owner) { Windows::open<TfrmCalculaTroco>(owner); };
    FunctionKeyWindows::productQuery = [](QWidget* owner) { Windows::open<TfrmConsultaProdutos>(owner); };

    TfrmPincipal main;
    Connections::closeAll();  // each connection opens on its first statement
    TF_Captcha::create();
    main.show();
    const int code = QApplication::exec();
    delete TF_Captcha::instance();
    return code;
}
