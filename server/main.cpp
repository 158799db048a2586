// The engine: serves automation objects on the session bus, with a tray icon where there is a display.
#include "platform/automation/bus.h"
#include "platform/folders.h"
#include "server/program/about_window.h"
#include "server/program/command_line.h"
#include "server/program/engine_service.h"
#include "server/program/message_boxes.h"
#include "server/program/registration.h"
#include "server/program/stop_signals.h"

#include <QApplication>
#include <QIcon>

#include <iostream>
#include <optional>

using namespace vexo;

namespace {

int fail(const QString& text) {
    std::cerr << "vexo: " << text.toStdString() << '\n';
    return EXIT_FAILURE;
}

int exitCodeOf(const WriteResult& result) {
    return result ? EXIT_SUCCESS : fail(result.error);
}

std::unique_ptr<QCoreApplication> createApplication(int& argc, char** argv, bool wantsWindows) {
    const bool hasDisplay =
        !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    if (!wantsWindows || !hasDisplay) {
        // Only desktop themes need GLib's event loop, and Qt's own is faster.
        qputenv("QT_NO_GLIB", "1");
        return std::make_unique<QCoreApplication>(argc, argv);
    }
    // Qt aborts when the display turns out to be dead, unless it has something to fall back on.
    const QByteArray chosen = qgetenv("QT_QPA_PLATFORM");
    qputenv("QT_QPA_PLATFORM", (chosen.isEmpty() ? "xcb;wayland" : chosen) + ";offscreen");
    return std::make_unique<QApplication>(argc, argv);
}

/// A message box that nobody can see would never be answered.
bool windowsAreSeen() {
    return qobject_cast<QApplication*>(QCoreApplication::instance()) &&
           QApplication::platformName() != "offscreen" && QApplication::platformName() != "minimal";
}

int serve(EngineService::Lifetime lifetime) {
    const QDBusConnection bus = automation::openSessionBus();
    if (!bus.isConnected())
        return fail("Can't reach the session bus: " + bus.lastError().message());
    // The objects' threads may ask for a box until the service has ended them.
    std::optional<ScopedMessagePresenter> presenter;
    if (windowsAreSeen())
        presenter.emplace(onMainThread(presentOnDisplay));
    EngineService service(bus, lifetime);
    const StopSignals stopSignals;
    QObject::connect(&stopSignals, &StopSignals::received, &service, &EngineService::exit);
    if (!service.start())
        return fail(QString("Another engine is already running as %1.").arg(automation::serviceName));
    if (!windowsAreSeen())
        return QCoreApplication::exec();

    QApplication::setWindowIcon(QIcon(":/vexo.png"));
    QApplication::setQuitOnLastWindowClosed(false);
    const Tfm_MainForm about([&] { return service.hasObjects(); }, [&] { service.exit(); });
    return QApplication::exec();
}

} // namespace

int main(int argc, char** argv) {
    const CommandLine line = readCommandLine(QStringList(argv + 1, argv + argc));
    if (const std::optional<int> status = answerAtOnce(line))
        return *status;
    const StartMode mode = line.mode;
    const auto application =
        createApplication(argc, argv, mode == StartMode::Standalone || mode == StartMode::Embedded);

    switch (mode) {
    case StartMode::Standalone:
        return serve(EngineService::Lifetime::UntilExit);
    case StartMode::Embedded:
        return serve(EngineService::Lifetime::UntilLastObject);
    case StartMode::Register:
        return exitCodeOf(registerServer(systemDataFolder(), QCoreApplication::applicationFilePath()));
    case StartMode::RegisterForUser:
        return exitCodeOf(registerServer(dataFolder(), QCoreApplication::applicationFilePath()));
    case StartMode::Unregister:
        return exitCodeOf(unregisterServer(systemDataFolder()));
    case StartMode::UnregisterForUser:
        return exitCodeOf(unregisterServer(dataFolder()));
    case StartMode::Help:
    case StartMode::Version:
        break;
    }
    return EXIT_FAILURE;
}
