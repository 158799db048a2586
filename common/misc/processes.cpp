#include "common/misc.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <unistd.h>

namespace vexo {
namespace {

struct ShellFailure {
    const char* english;
    const char* bulgarian;
};

constexpr ShellFailure fileNotFound{"The file was not found: ", "Файлът не е намерен: "};
constexpr ShellFailure accessDenied{"Access is denied: ", "Достъпът е отказан: "};
constexpr ShellFailure cannotOpen{"The file could not be opened: ", "Файлът не може да бъде отворен: "};

/// A file in or relative to the working folder, or else a program on the search path.
QFileInfo locate(const QString& fileName, const QString& workingFolder) {
    const QFileInfo file(QDir(workingFolder), fileName);
    return file.exists() ? file : QFileInfo(QStandardPaths::findExecutable(fileName));
}

bool run(const QStringList& commandLine, const QString& workingFolder, bool wait) {
    if (!wait)
        return QProcess::startDetached(commandLine.first(), commandLine.sliced(1), workingFolder);

    const auto process = TFDMisc::startNewProcess(commandLine.first(), commandLine.sliced(1), workingFolder);
    if (!process)
        return false;
    // The application's exit ends this loop too.
    QEventLoop loop;
    QObject::connect(process.get(), &QProcess::finished, &loop, &QEventLoop::quit);
    if (process->state() != QProcess::NotRunning)
        loop.exec();
    return true;
}

} // namespace

std::unique_ptr<QProcess> TFDMisc::startNewProcess(const QString& program, const QStringList& parameters,
                                                   const QString& workingFolder) {
    auto process = std::make_unique<QProcess>();
    process->setWorkingDirectory(workingFolder);
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->setChildProcessModifier([] { setpgid(0, 0); });
    process->start(program, parameters);
    return process->waitForStarted() ? std::move(process) : nullptr;
}

bool TFDMisc::terminateProcess(std::unique_ptr<QProcess> process) {
    if (!process)
        return false;
    process->kill();
    return process->state() == QProcess::NotRunning || process->waitForFinished();
}

bool TFDMisc::myShellExecute(const QString& operation, const QString& fileName, const QStringList& parameters,
                             const QString& workingFolder, bool wait, bool bgErrorAnswer) const {
    const auto fail = [&](const ShellFailure& failure) {
        show_MyAlert((bgErrorAnswer ? failure.bulgarian : failure.english) + fileName);
        return false;
    };
    const QFileInfo file = locate(fileName, workingFolder);
    if (!file.exists())
        return fail(fileNotFound);
    const bool denied = !file.isReadable() && !file.isExecutable();
    if (denied && wait)
        return fail(accessDenied);

    const bool isProgram = file.isFile() && file.permission(QFile::ExeOwner);
    QStringList commandLine = isProgram ? QStringList{file.absoluteFilePath()} + parameters
                                        : QStringList{"xdg-open", file.absoluteFilePath()};
    if (denied || operation == "runas")
        commandLine.prepend("pkexec");
    return run(commandLine, workingFolder, wait) || fail(denied ? accessDenied : cannotOpen);
}

} // namespace vexo
