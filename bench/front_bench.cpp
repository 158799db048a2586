// How the front's long operations grow, worked through its real window, and whether that stays alive.
#include "bench/figure.h"
#include "bench/measuring.h"
#include "front/pages/articles/article_csv.h"
#include "platform/code_page.h"
#include "platform/files.h"
#include "tests/front/front_rig.h"

#include <QLocale>
#include <QRandomGenerator>
#include <QTimer>

#include <numeric>

namespace vexo::bench {
namespace {

/// Beyond this a user takes the window for stuck.
constexpr Target windowStaysAlive = atMost(0.5);

/// Notes the longest time for which the thread handled no events.
class StallWatch {
public:
    StallWatch() {
        pulse_.callOnTimeout([this] { longestMs_ = std::max(longestMs_, sincePulse_.restart()); });
        pulse_.start(10);
        sincePulse_.start();
    }

    double longestSeconds() const { return double(std::max(longestMs_, sincePulse_.elapsed())) / 1e3; }

private:
    QTimer pulse_;
    QElapsedTimer sincePulse_;
    qint64 longestMs_ = 0;
};

/// One operation at its full size and at a tenth of that.
class Growth {
public:
    Growth(QString name, int fullSize) : name_(std::move(name)), fullSize_(fullSize) {}

    void time(int size, const std::function<void()>& operation) {
        Timings& timings = size == fullSize_ ? large_ : small_;
        const StallWatch watch;
        timings.seconds.time(operation);
        timings.stall.add(watch.longestSeconds());
    }

    double fullSizeSeconds() const { return large_.seconds.median(); }

    void reportTo(benchmark::State& state) const {
        const QLocale english(QLocale::English);
        const QString name = name_.arg(english.toString(fullSize_));
        const QString baselineName = english.toString(fullSize_ / 10);
        report(state, {.name = name,
                       .value = large_.seconds.median(),
                       .baselineName = baselineName,
                       .baseline = small_.seconds.median(),
                       .target = linearGrowth});
        report(state, {.name = name + ", longest stall",
                       .value = large_.stall.median(),
                       .baselineName = baselineName,
                       .baseline = small_.stall.median(),
                       .target = windowStaysAlive});
    }

private:
    struct Timings {
        Samples seconds;
        Samples stall;
    };

    QString name_;
    int fullSize_;
    Timings small_;
    Timings large_;
};

/// The frame events are off. They add the same to every command, which would only hide the growth.
struct Front : test::LoggedInFront {
    explicit Front(const QString& page) {
        device.setRecording(false);
        switchFrameEvents(false);
        goTo(page);
    }

    /// On is how the engine comes, and how a user who never changed its settings has it.
    void switchFrameEvents(bool on) {
        requireSuccess(dataM.link.CSFP_ROU.set_CommunicationEvents(on, on, on, on, true, false));
    }
};

constexpr int mostArticles = 200'000;

/// Its range operations cover the articles 1 to `count`.
struct ArticleDesk : Front {
    ArticleDesk() : Front("Sale mode & items") {}

    /// Empties the table, and writes a file of articles in no order.
    void prepare(int count) {
        if (isEnabled("bbtnClear"))
            click("bbtnClear");
        std::vector<int> numbers(count);
        std::iota(numbers.begin(), numbers.end(), 1);
        std::ranges::shuffle(numbers, QRandomGenerator());
        QStringList lines{front::csvHeader()};
        for (const int plu : numbers)
            lines << QString("%1;Brânză de burduf %1;A;1;1;0;12.50;0;0;100;0;594%1").arg(plu);
        test::putFile(file, encodeText(joinLines(lines)));
    }

    void import() {
        paths = {file};
        click("bbtnImport");
    }

    void onRange(const QString& button, int count) {
        onDialog("fmSelect", [=, this] {
            type("ledFromPLU", "1");
            type("ledToPLU", QString::number(count));
            click("bbtnReadItems");
        });
        click(button);
        click("Range1");
    }

    int rows() const { return rowCount("dbgArticles"); }

    const QString file = test::homePath("articles.csv");
};

void articleFiles(benchmark::State& state) {
    ArticleDesk desk;
    Growth importing("Import %1 articles", mostArticles);
    Growth exporting("Export %1 articles", mostArticles);
    Growth deleting("Delete %1 articles", mostArticles);
    const QString exported = test::homePath("exported.csv");
    while (state.KeepRunning()) {
        for (const int count : {mostArticles / 10, mostArticles}) {
            desk.prepare(count);
            importing.time(count, [&] { desk.import(); });
            desk.paths = {exported};
            exporting.time(count, [&] { desk.onRange("bbtnExport", count); });
            require(test::contentsOf(exported).count('\n') == count + 1, "every article is exported");
            deleting.time(count, [&] { desk.onRange("bbtnDelete", count); });
            require(desk.rows() == 0, "every article is deleted");
        }
    }
    for (const Growth* growth : {&importing, &exporting, &deleting})
        growth->reportTo(state);
}
BENCHMARK(articleFiles)->Iterations(3);

// The full size takes too long to be repeated, so the small one is measured before and after it.
void articleTransfers(benchmark::State& state) {
    const OneProcessor pinned;
    ArticleDesk desk;
    Growth sending("Send %1 articles", mostArticles);
    Growth reading("Read %1 articles", mostArticles);
    Samples sendingAsTheUserDoes;
    while (state.KeepRunning()) {
        for (const int count : {mostArticles / 10, mostArticles, mostArticles / 10}) {
            desk.device.state()->articles.clear();
            desk.prepare(count);
            desk.import();
            sending.time(count, [&] { desk.onRange("bbtnSendItems", count); });
            desk.click("bbtnClear");
            reading.time(count, [&] { desk.onRange("bbtnReadItems", count); });
            require(desk.rows() == count, "every article comes back");
        }
        desk.device.state()->articles.clear();
        desk.prepare(mostArticles);
        desk.import();
        desk.switchFrameEvents(true);
        sendingAsTheUserDoes.time([&] { desk.onRange("bbtnSendItems", mostArticles); });
        desk.switchFrameEvents(false);
        require(desk.device.state()->articles.size() == mostArticles, "every article is sent");
    }
    sending.reportTo(state);
    reading.reportTo(state);
    report(
        state,
        {.name =
             QString("Send %1 articles as a user does").arg(QLocale(QLocale::English).toString(mostArticles)),
         .value = sendingAsTheUserDoes.median(),
         .baselineName = "events off",
         .baseline = sending.fullSizeSeconds(),
         .target = atMostTimes(1.5)});
}
BENCHMARK(articleTransfers)->Iterations(1);

void journalReading(benchmark::State& state) {
    constexpr int mostLines = 100'000;
    constexpr int linesPerDocument = 50;
    const OneProcessor pinned;
    Front desk("JE reading");
    const QStringList lines(linesPerDocument, "Brânză de burduf                   12.50 A");
    for (int planted = 0; planted < mostLines; planted += linesPerDocument)
        desk.device.state()->addDocument(sim::DocumentType::Fiscal, lines);
    desk.choose("cbxKLdocType", "All documents");
    desk.tick("chbKLrangeBynum");

    Growth reading("Read %1 journal lines", mostLines);
    Samples readingAsTheUserDoes;
    while (state.KeepRunning()) {
        for (const int count : {mostLines / 10, mostLines, mostLines / 10}) {
            desk.type("edKLtoNo", QString::number(count / linesPerDocument));
            reading.time(count, [&] { desk.click("bbtnGetKLEN"); });
            require(desk.text("redEJ").count('\n') + 1 == count, "every line is shown");
        }
        desk.type("edKLtoNo", QString::number(mostLines / linesPerDocument));
        desk.switchFrameEvents(true);
        readingAsTheUserDoes.time([&] { desk.click("bbtnGetKLEN"); });
        desk.switchFrameEvents(false);
        require(desk.text("redEJ").count('\n') + 1 == mostLines, "every line is shown");
    }
    reading.reportTo(state);
    report(state, {.name = QString("Read %1 journal lines as a user does")
                               .arg(QLocale(QLocale::English).toString(mostLines)),
                   .value = readingAsTheUserDoes.median(),
                   .baselineName = "events off",
                   .baseline = reading.fullSizeSeconds(),
                   .target = atMostTimes(1.5)});
}
BENCHMARK(journalReading)->Iterations(1);

} // namespace
} // namespace vexo::bench
