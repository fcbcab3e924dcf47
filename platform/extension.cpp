#include "platform/extension.h"

#include <QDebug>
#include <QFileInfo>
#include <QHash>
#include <QLibrary>
#include <QMutex>
#include <dlfcn.h>
#include <stdexcept>

namespace {
const char kAnchor = 0;

// The folder this library was loaded from: the program's libraries are installed together.
QString librariesFolder()
{
    Dl_info info{};
    if (dladdr(&kAnchor, &info) == 0 || !info.dli_fname) return {};
    return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath();
}
}  // namespace

namespace {
// The library, loaded once and kept for the life of the program: its classes and widgets may still be alive.
QLibrary& load(const QString& library, QLibrary::LoadHints hints)
{
    static QMutex mutex;
    static QHash<QString, QLibrary*> loaded;
    const QMutexLocker lock(&mutex);
    QLibrary*& lib = loaded[library];
    if (!lib) {
        lib = new QLibrary(librariesFolder() + "/lib" + library + ".so");
        lib->setLoadHints(hints);
        if (!lib->load()) {
            const QString reason = lib->errorString();
            delete lib;
            lib = nullptr;
            loaded.remove(library);
            qWarning().noquote() << "Extension" << library << "not loaded:" << reason;
            throw std::runtime_error(
                QString("Não foi possível carregar o módulo %1 do programa: %2").arg(library, reason).toStdString());
        }
        qInfo().noquote() << "Extension loaded:" << lib->fileName();
    }
    return *lib;
}
}  // namespace

void Extension::loadGlobal(const QString& library)
{
    load(library, QLibrary::ExportExternalSymbolsHint);
}

QFunctionPointer Extension::resolve(const QString& library, const char* function)
{
    if (const QFunctionPointer address = load(library, {}).resolve(function)) return address;
    throw std::runtime_error(
        QString("O módulo %1 do programa não tem a função %2.").arg(library, QString::fromLatin1(function)).toStdString());
}
