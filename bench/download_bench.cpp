// Downloading the tax authority's files over the bus, for a client that follows the progress.
#include "bench/figure.h"
#include "bench/measuring.h"
#include "tests/rig/rig.h"
#include "tests/support/testing.h"

#include <QRandomGenerator>

namespace vexo::bench {
namespace {

QByteArray randomBytes(qsizetype size) {
    QByteArray bytes(size, Qt::Uninitialized);
    std::ranges::generate(bytes, [random = QRandomGenerator()]() mutable { return char(random()); });
    return bytes;
}

struct Downloader : test::Rig {
    Downloader() {
        device.setRecording(false);
        requireSuccess(engine.set_Download_Path(test::homePath()));
    }

    void switchFrameEvents(bool on) {
        requireSuccess(engine.set_CommunicationEvents(on, on, on, on, true, false));
    }

    /// Times the whole member, with the list of files and the saving.
    void download(const QByteArray& contents, Samples& seconds) {
        device.state()->taxArchive.files = {{.name = "day", .saveAs = "day.p7b", .contents = contents}};
        seconds.time([this] { requireSuccess(engine.download_ANAF_ZRange()); });
        require(test::contentsOf(test::homePath("day.p7b")) == contents, "the file arrives whole");
    }
};

// Only the file's own bytes count; frames, requests and the list of files are held against the engine.
void downloadOverSerialLine(benchmark::State& state) {
    constexpr int baudRate = 115200;
    constexpr double bitsPerCharacter = 10;
    constexpr double bytesPerBase64Character = 0.75;
    Downloader rig;
    rig.connectOverSerial();
    rig.switchFrameEvents(true);
    rig.device.setBaudRate(baudRate);
    const QByteArray file = randomBytes(60'000);
    Samples seconds;
    while (state.KeepRunning())
        rig.download(file, seconds);
    report(state, {.name = "Journal download at 115200 baud",
                   .value = double(file.size()) / seconds.median(),
                   .baselineName = "the line full of Base64",
                   .baseline = baudRate / bitsPerCharacter * bytesPerBase64Character,
                   .unit = Unit::BytesPerSecond,
                   .target = atLeastTimes(0.95)});
}
BENCHMARK(downloadOverSerialLine)->Iterations(3);

void downloadGrowth(benchmark::State& state) {
    Downloader rig;
    rig.connectOverTcp();
    // They add the same to every part, which would only hide the growth.
    rig.switchFrameEvents(false);
    const Process engine(rig.bus.enginePid());
    const double residentBefore = engine.residentBytes();
    const QByteArray largeFile = randomBytes(20'000'000);
    const QByteArray smallFile = largeFile.first(largeFile.size() / 10);
    Samples small;
    Samples large;
    while (state.KeepRunning()) {
        rig.download(smallFile, small);
        rig.download(largeFile, large);
    }
    report(state, {.name = "Download of 20 MB over TCP",
                   .value = large.median(),
                   .baselineName = "2 MB",
                   .baseline = small.median(),
                   .target = linearGrowth});
    report(state, {.name = "Download of 20 MB, extra memory at peak",
                   .value = engine.peakResidentBytes() - residentBefore,
                   .baselineName = "the file",
                   .baseline = double(largeFile.size()),
                   .unit = Unit::Bytes,
                   .target = atMostTimes(4)});
}
BENCHMARK(downloadGrowth)->Iterations(3);

} // namespace
} // namespace vexo::bench
