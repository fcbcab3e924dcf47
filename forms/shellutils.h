#pragma once
// What the workstation's shell and network give the windows: opening or starting a file, the internet state,
// downloading a file.
#include <QString>
#include <QStringList>

namespace ShellUtils {
// Starts an executable file with the parameters, or opens any other file with its default application.
bool ExecutarArquivo(const QString& path, const QStringList& parameters = {});
// True when a network interface other than loopback is up.
bool TemInternet();
// Downloads the URL into the file; false on any failure, never an exception.
bool BaixarArquivo(const QString& url, const QString& path);
// Starts a configured command line (program and arguments) detached.
bool StartCommand(const QString& commandLine);
}  // namespace ShellUtils
