#include "bench/figure.h"
#include "front/widgets/theme.h"
#include "tests/support/testing.h"

#include <QApplication>

#include <iostream>

namespace {

/// The benchmarks print their own rows, so only the machine's description is left to print.
class TableReporter : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context& context) override {
        std::cout << context.cpu_info.num_cpus << " processors, load average "
                  << (context.cpu_info.load_avg.empty() ? 0 : context.cpu_info.load_avg.front()) << "\n\n";
        vexo::bench::printHeading();
        return true;
    }

    void ReportRuns(const std::vector<Run>&) override {}
};

/// The offscreen platform complains of every menu and dialog, which would break up the table.
void printUnlessFromPlatform(QtMsgType, const QMessageLogContext&, const QString& message) {
    if (!message.startsWith("This plugin does not support"))
        std::cerr << message << '\n';
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    vexo::test::initialise(argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qunsetenv("VEXO_OPERATOR_PASSWORD");
    qInstallMessageHandler(printUnlessFromPlatform);
    const QApplication application(argc, argv);
    vexo::front::applyTheme();

    try {
        TableReporter reporter;
        benchmark::RunSpecifiedBenchmarks(&reporter);
    } catch (const std::exception& error) {
        std::cerr << "A measurement failed. " << error.what() << '\n';
        return 2;
    }
    return vexo::bench::missedFigures() == 0 ? 0 : 1;
}
