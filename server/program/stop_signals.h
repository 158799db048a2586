// The signals with which a session, a service manager or a terminal asks a program to end.
#pragma once

#include <QObject>

class QSocketNotifier;

namespace vexo {

/// Turns SIGTERM, SIGINT and SIGHUP into `received` on the thread that made it. A second one, while the
/// engine is still ending after the first, ends the process at once. A signal that was ignored when the
/// engine started (as `nohup` does) stays ignored.
class StopSignals final : public QObject {
    Q_OBJECT

public:
    StopSignals();
    ~StopSignals() override;
    Q_DISABLE_COPY_MOVE(StopSignals)

Q_SIGNALS:
    void received();

private:
    void readPipe();

    QSocketNotifier* notifier_ = nullptr;
};

} // namespace vexo
