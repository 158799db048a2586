// Taking samples on a machine that has other things to do. Each benchmark iteration is one round, which
// samples a figure and its baseline one after the other; the median of the rounds counts.
#pragma once

#include <QElapsedTimer>

#include <sched.h>
#include <vector>

namespace vexo::bench {

class Samples {
public:
    void add(double value) { values_.push_back(value); }

    /// Adds the seconds that one run of `work` takes, averaged over `runs`.
    template <typename Work>
    void time(Work&& work, int runs = 1) {
        QElapsedTimer clock;
        clock.start();
        for (int run = 0; run < runs; ++run)
            work();
        add(double(clock.nsecsElapsed()) / 1e9 / runs);
    }

    double median() const;

private:
    std::vector<double> values_;
};

/// Work that failed is no measurement, so both throw.
void require(bool condition, const char* what);
void requireSuccess(int code);

/// Keeps this process, and those that it starts, on the processor it is on. Waking another
/// processor takes longer than most of what is measured here: it would hide the work and drag out the run.
class OneProcessor {
public:
    OneProcessor();
    ~OneProcessor();

private:
    cpu_set_t allowed_{};
};

/// What the kernel knows of a running process.
class Process {
public:
    explicit Process(qint64 pid) : pid_(pid) {}

    double residentBytes() const { return statusBytes("VmRSS:"); }
    double peakResidentBytes() const { return statusBytes("VmHWM:"); }
    /// Of all its threads since it started.
    double cpuSeconds() const;

private:
    double statusBytes(const char* key) const;

    qint64 pid_;
};

} // namespace vexo::bench
