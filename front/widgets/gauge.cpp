#include "front/widgets/gauge.h"

#include "front/link/device_link.h"

namespace vexo::front {

QProgressBar* makeGauge(const QString& name) {
    auto* gauge = new QProgressBar;
    gauge->setObjectName(name);
    return gauge;
}

QProgressBar* makeGauge(const QString& name, const Progress& progress) {
    QProgressBar* gauge = makeGauge(name);
    QSizePolicy policy = gauge->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    gauge->setSizePolicy(policy);
    gauge->hide();
    QObject::connect(&progress, &Progress::started, gauge, [gauge](int minimum, int maximum, int position) {
        gauge->setRange(minimum, maximum);
        gauge->setValue(position);
        gauge->show();
    });
    QObject::connect(&progress, &Progress::moved, gauge, &QProgressBar::setValue);
    QObject::connect(&progress, &Progress::completed, gauge, &QProgressBar::hide);
    return gauge;
}

} // namespace vexo::front
