#include "forms/programstyle.h"
#include "app/firststart.h"
#include "app/startup.h"
#include "platform/application.h"
#include "platform/qttranslations.h"
#include "platform/settings.h"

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
    // Without arguments there is nothing to read: the usual start does not pay for a terminal application.
    const QString configFile = argc > 1 ? readCommandLine(argc, argv) : QString();
    if (!configFile.isEmpty()) Settings::useFile(configFile);

    // The route view's web engine is loaded when first used; it draws in contexts shared from the start.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    VarnelApplication app(argc, argv);
    QGuiApplication::setDesktopFileName("br.com.varnel.Varnel");  // the menu entry's icon on the task bar
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    QtTranslations::install();
    ProgramStyle::install();
    if (!FirstStart::ensureSettings()) return 0;

    return StartUp::run();
}
