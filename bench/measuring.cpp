#include "bench/measuring.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace vexo::bench {
namespace {

void confineThreads(const cpu_set_t& processors) {
    for (const auto& thread : std::filesystem::directory_iterator("/proc/self/task"))
        ::sched_setaffinity(std::stoi(thread.path().filename()), sizeof processors, &processors);
}

} // namespace

double Samples::median() const {
    std::vector<double> sorted = values_;
    std::ranges::sort(sorted);
    return (sorted.at((sorted.size() - 1) / 2) + sorted.at(sorted.size() / 2)) / 2;
}

void require(bool condition, const char* what) {
    if (!condition)
        throw std::runtime_error(std::string("Expected: ") + what);
}

void requireSuccess(int code) {
    if (code != 0)
        throw std::runtime_error("A call returned " + std::to_string(code));
}

OneProcessor::OneProcessor() {
    ::sched_getaffinity(0, sizeof allowed_, &allowed_);
    cpu_set_t current{};
    CPU_SET(::sched_getcpu(), &current);
    confineThreads(current);
}

OneProcessor::~OneProcessor() {
    confineThreads(allowed_);
}

double Process::cpuSeconds() const {
    clockid_t clock{};
    timespec time{};
    require(::clock_getcpuclockid(pid_t(pid_), &clock) == 0 && ::clock_gettime(clock, &time) == 0,
            "the process has a CPU clock");
    return double(time.tv_sec) + double(time.tv_nsec) / 1e9;
}

double Process::statusBytes(const char* key) const {
    std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
    for (std::string word; status >> word && word != key;) {
    }
    double kibibytes = 0;
    require(bool(status >> kibibytes), "the process's status tells its memory");
    return kibibytes * 1024;
}

} // namespace vexo::bench
