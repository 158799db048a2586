#include "tests/end_to_end/progress_rig.h"

#include <QRandomGenerator>

namespace vexo::test {

ProgressRig::ProgressRig() {
    const auto init = [this](QString& bar) {
        return [this, &bar](int minimum, int maximum, int position) {
            record(bar, minimum == 0 && maximum == 100 && position == 0 ? "[" : "?");
        };
    };
    engine.OnFirstProgress_Init = init(firstBar);
    engine.OnSecondProgress_Init = init(secondBar);
    engine.OnFirstProgress_Loop = [this](int position) { record(firstBar, QString::number(position)); };
    engine.OnSecondProgress_Loop = [this](int position) { record(secondBar, QString::number(position)); };
    engine.OnFirstProgress_Complete = [this] { record(firstBar, "]"); };
    engine.OnSecondProgress_Complete = [this] { record(secondBar, "]"); };
    engine.OnError = [this](int code, const QString&) { errors += code; };
}

void ProgressRig::forget() {
    firstBar.clear();
    secondBar.clear();
    errors.clear();
    device.clearRecords();
}

void ProgressRig::cancelAt(const QString& bar, const QString& ending) {
    cancellingBar_ = &bar;
    cancellingEnding_ = ending;
}

void ProgressRig::record(QString& bar, const QString& event) {
    bar += bar.isEmpty() ? event : ' ' + event;
    if (&bar == cancellingBar_ && bar.endsWith(cancellingEnding_)) {
        cancellingBar_ = nullptr;
        engine.cancel_Loop();
    }
}

QByteArray sampleBytes(qsizetype size) {
    QRandomGenerator random(static_cast<quint32>(size));
    QByteArray bytes(size, 0);
    for (char& byte : bytes)
        byte = static_cast<char>(random.bounded(256));
    return bytes;
}

} // namespace vexo::test
