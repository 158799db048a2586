// A session bus of the test's own, which starts the real engine on demand inside the test's home.
#pragma once

#include <QProcess>
#include <QTemporaryDir>

#include <csignal>
#include <functional>

namespace vexo::test {

/// The engine that was built with the tests.
QString enginePath();

/// Handles events until the condition holds; false when it still doesn't after a minute.
[[nodiscard]] bool eventually(const std::function<bool()>& condition);

/// While it lives it is this process's session bus, and that of the processes it starts. Its end also ends
/// the engine, and fails the test if any engine crashed, hung or had a sanitizer report.
class PrivateBus {
public:
    enum class Engine {
        OnDemand,
        /// The bus knows only the service files in the user's data folder.
        NotInstalled,
    };

    explicit PrivateBus(Engine engine = Engine::OnDemand);
    ~PrivateBus();

    /// Of the engine that the bus started last; 0 when that has ended or there was none.
    qint64 enginePid() const;
    /// As a power cut would, or with another signal that must end it. Returns when the engine is gone.
    void killEngine(int signal = SIGKILL);
    /// From now on the engine dies in the very write that would make a file larger than this.
    void killEngineOnceAFileReaches(qint64 size);
    [[nodiscard]] bool engineEnds() const;
    /// What the engines have written to standard error.
    QString engineOutput() const;

private:
    void installEngine();
    QStringList linesOf(const QString& file) const;
    QStringList runningEngines() const;
    void checkEngineExits() const;

    QTemporaryDir folder_;
    QByteArray previousAddress_;
    QProcess daemon_;
    QStringList killed_;
};

} // namespace vexo::test
