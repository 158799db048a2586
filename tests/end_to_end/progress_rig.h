// A connected system for tests of the long members, which records their progress and their errors.
#pragma once

#include "tests/rig/rig.h"
#include "tests/support/testing.h"

namespace vexo::test {

struct ProgressRig : testing::Test, ConnectedRig {
    ProgressRig();

    /// Forgets the events and the device's requests so far.
    void forget();
    /// Calls cancel_Loop from the event that makes the bar's record end in this text.
    void cancelAt(const QString& bar, const QString& ending);

    /// What each bar went through: "[ 50 100 ]" is Init, two Loop events and Complete.
    QString firstBar;
    QString secondBar;
    QList<int> errors;

private:
    void record(QString& bar, const QString& event);

    const QString* cancellingBar_ = nullptr;
    QString cancellingEnding_;
};

/// Bytes of every value, in an order that does not repeat.
QByteArray sampleBytes(qsizetype size);

} // namespace vexo::test
