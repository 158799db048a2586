// The device's serial port: a pseudo-terminal that can be opened and closed any number of times.
// Hanging up destroys it, as pulling a USB cable would, and a new one takes its place and its links.
#pragma once

#include "tests/simulator/link/line.h"

#include <QStringList>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace vexo::sim {

class Responder;

class Terminal {
public:
    explicit Terminal(Responder& responder);
    /// Removes the links.
    ~Terminal();

    QString path() const;
    /// Replaces whatever is at `link` by a symlink to the device file.
    void linkAs(const QString& link);
    void hangUp();

private:
    struct Pair;

    bool renew();

    mutable std::mutex mutex_;
    std::condition_variable renewed_;
    std::unique_ptr<Pair> pair_;
    QStringList links_;
    int renewals_ = 0;
    bool closing_ = false;
    std::thread thread_;
};

} // namespace vexo::sim
