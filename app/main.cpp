#include "forms/baseform.h"
#include "forms/hintstyle.h"
#include "app/mainwindow.h"
#include "app/pleasewait.h"
#include "finance/changecalculator.h"
#include "platform/application.h"
#include "products/productwindow.h"
#include "platform/connections.h"
#include "platform/settings.h"
#include "platform/windows.h"

#include <QCommandLineParser>
#include <QLocale>

int main(int argc, char* argv[])
{
    VarnelApplication app(argc, argv);
    QApplication::setApplicationName("Varnel");
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    HintStyle::install();

    QCommandLineParser options;
    options.addHelpOption();
    options.addOption({"config", "Arquivo de configuração.", "arquivo"});
    options.process(app);
    if (options.isSet("config")) Settings::useFile(options.value("config"));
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
