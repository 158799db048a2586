#include "bench/figure.h"

#include <cstdio>

namespace vexo::bench {
namespace {

int missed = 0;

QString rounded(double value) {
    return QString::number(value, 'f', value < 10 ? 2 : value < 100 ? 1 : 0);
}

QString amountText(double value, Unit unit) {
    if (unit == Unit::Bytes)
        return QString::number(value / 1e6, 'f', 2) + " MB";
    if (unit == Unit::BytesPerSecond)
        return rounded(value) + " B/s";
    if (unit == Unit::PerSecond)
        return rounded(value) + " /s";
    if (unit == Unit::Count)
        return QString::number(value, 'f', 0);
    if (value < 1e-3)
        return rounded(value * 1e6) + " us";
    return value < 1 ? rounded(value * 1e3) + " ms" : rounded(value) + " s";
}

QString targetText(const Figure& figure) {
    const Target& target = figure.target;
    if (target.kind == Target::Kind::AtMost)
        return "<= " + amountText(target.limit, figure.unit);
    return (target.kind == Target::Kind::RatioAtMost ? "<= " : ">= ") + QString::number(target.limit) + " x";
}

void printRow(const QString& name, const QString& value, const QString& baselineName, const QString& baseline,
              const QString& ratio, const QString& target, const QString& verdict) {
    std::printf("%-42s %9s  %-23s %9s  %7s  %-11s  %s\n", qPrintable(name), qPrintable(value),
                qPrintable(baselineName), qPrintable(baseline), qPrintable(ratio), qPrintable(target),
                qPrintable(verdict));
    std::fflush(stdout);
}

} // namespace

bool Figure::holds() const {
    if (target.kind == Target::Kind::AtMost)
        return value <= target.limit;
    const double bound = target.limit * baseline;
    return target.kind == Target::Kind::RatioAtMost ? value <= bound : value >= bound;
}

void printHeading() {
    printRow("Figure", {}, "Baseline", {}, "Ratio", "Target", "Result");
}

void report(benchmark::State& state, const Figure& figure) {
    const bool isRatio = figure.target.kind != Target::Kind::AtMost;
    printRow(figure.name, amountText(figure.value, figure.unit), figure.baselineName,
             amountText(figure.baseline, figure.unit),
             isRatio ? QString::number(figure.value / figure.baseline, 'f', 2) + " x" : QString(),
             targetText(figure), figure.holds() ? "holds" : "MISSES");
    state.counters[figure.name.toStdString()] = figure.value;
    state.counters[figure.name.toStdString() + " (baseline)"] = figure.baseline;
    if (!figure.holds())
        ++missed;
}

int missedFigures() {
    return missed;
}

} // namespace vexo::bench
