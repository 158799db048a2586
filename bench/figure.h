// A measured figure with its baseline and its target, and the table in which they are printed.
#pragma once

#include <QString>

#include <benchmark/benchmark.h>

namespace vexo::bench {

enum class Unit { Seconds, Bytes, BytesPerSecond, PerSecond, Count };

struct Target {
    enum class Kind {
        /// These two bound the figure divided by its baseline.
        RatioAtMost,
        RatioAtLeast,
        /// Bounds the figure itself.
        AtMost,
    };

    Kind kind;
    double limit;
};

constexpr Target atMostTimes(double limit) {
    return {Target::Kind::RatioAtMost, limit};
}

constexpr Target atLeastTimes(double limit) {
    return {Target::Kind::RatioAtLeast, limit};
}

constexpr Target atMost(double limit) {
    return {Target::Kind::AtMost, limit};
}

/// For ten times the work.
inline constexpr Target linearGrowth = atMostTimes(15);

struct Figure {
    QString name;
    double value = 0;
    QString baselineName;
    double baseline = 0;
    Unit unit = Unit::Seconds;
    Target target;

    bool holds() const;
};

void printHeading();
/// Prints the figure's row, and adds it to the benchmark's counters.
void report(benchmark::State& state, const Figure& figure);
int missedFigures();

} // namespace vexo::bench
