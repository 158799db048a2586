#include "tests/end_to_end/another_link.h"
#include "tests/end_to_end/progress_rig.h"

namespace vexo::test {
namespace {

struct Upload : ProgressRig {
    static QString fileOf(qsizetype size) { return putFile(homePath("upload.bin"), sampleBytes(size)); }

    /// The logo's steps, each part as its length in characters.
    QString steps() const {
        QStringList result;
        for (const QString& text : device.texts(202)) {
            const QString step = text.chopped(1);
            result += step.size() % 4 == 0 ? QString::number(step.size()) : step;
        }
        return result.join(' ');
    }
};

TEST_F(Upload, AllFourKindsArriveByteForByte) {
    EXPECT_EQ(engine.upload_Logo(fileOf(1000)), 0);
    EXPECT_EQ(engine.upload_Stamp(fileOf(1), "  twelve.chars "), 0);
    EXPECT_EQ(engine.upload_Certificate(fileOf(108)), 0);
    EXPECT_EQ(engine.upload_Profile(fileOf(110)), 0);

    const sim::Uploads uploads = device.state()->uploads;
    EXPECT_EQ(uploads.logo, sampleBytes(1000));
    EXPECT_EQ(uploads.stamps.value("twelve.chars"), sampleBytes(1));
    EXPECT_EQ(uploads.certificate, sampleBytes(108));
    EXPECT_EQ(uploads.profile, sampleBytes(110));
}

TEST_F(Upload, GoesInPartsOf54BytesAndMovesBothBars) {
    engine.cancel_Loop();
    EXPECT_EQ(engine.upload_Logo(fileOf(54)), 0);
    EXPECT_EQ(steps(), "START 72 STOPP UPDATE");
    forget();
    EXPECT_EQ(engine.upload_Logo(fileOf(55)), 0);
    EXPECT_EQ(steps(), "START 72 4 STOPP UPDATE");
    EXPECT_EQ(firstBar, "[ 98 100 ]");
    EXPECT_EQ(secondBar, firstBar);
}

TEST_F(Upload, ArrivesWholeThoughAnotherProgramsFramesComeBetweenItsParts) {
    AnotherLink program(device);
    // A frame of the engine's, whose number the other program follows.
    ASSERT_EQ(command(74), 0);
    int framesBetween = 0;
    engine.OnFirstProgress_Loop = [&](int) { framesBetween += program.sendAheadOfTheEngine(90, "1\t"); };

    EXPECT_EQ(engine.upload_Logo(fileOf(1000)), 0);
    EXPECT_GT(framesBetween, 1);
    EXPECT_EQ(device.state()->uploads.logo, sampleBytes(1000));
    EXPECT_EQ(device.texts(90).size(), framesBetween);
}

TEST_F(Upload, AcceptsASumInLowerCase) {
    device.every(202).answer("0\t1fe\t");
    EXPECT_EQ(engine.upload_Logo(putFile(homePath("logo"), "\xFF\xFF")), 0);
}

TEST_F(Upload, StopsAtTheStepThatFailsAndKeepsItsCode) {
    const struct {
        int step;
        const char* answer;
        int code;
        const char* steps;
    } cases[] = {
        {0, "-111003\t", -111003, "START"},
        {1, "-100001\t", -100001, "START 72 STOPP"},
        {1, "0\t1\t", -33032, "START 72"},
        {2, "0\tsum\t", -33032, "START 72 4"},
        {3, "0\t1\t", -33032, "START 72 4 STOPP"},
        {3, "-100001\t", -100001, "START 72 4 STOPP"},
        {4, "-100001\t", -100001, "START 72 4 STOPP UPDATE"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.steps);
        forget();
        device.next(202).after(each.step).answer(each.answer);
        EXPECT_EQ(engine.upload_Logo(fileOf(55)), each.code);
        EXPECT_EQ(engine.lastError_Code(), each.code);
        EXPECT_EQ(steps(), each.steps);
        EXPECT_TRUE(firstBar.endsWith(']') && secondBar.endsWith(']'));
        EXPECT_TRUE(errors.isEmpty());
    }
    EXPECT_EQ(device.state()->uploads.logo, "");
}

TEST_F(Upload, UnderAnErrorBitSucceedsOnlyIfItWasCommitted) {
    constexpr sim::StatusBit outOfPaper{2, 0};
    constexpr int commit = 3;
    for (int step = 0; step <= commit; ++step) {
        device.state()->force(outOfPaper, std::nullopt);
        device.next(203).after(step).answer([=](const sim::Request&, sim::DeviceState& state) {
            state.force(outOfPaper, true);
            return std::nullopt;
        });
        const int code = step == commit ? 0 : -23;
        EXPECT_EQ(engine.upload_Stamp(fileOf(10), "stamp"), code) << step;
        EXPECT_EQ(engine.lastError_Code(), code);
        EXPECT_EQ(device.state()->uploads.stamps.contains("stamp"), step == commit);
    }
}

TEST_F(Upload, CancelledIsClosedButNotCommitted) {
    for (const auto& [moment, expected] :
         {std::pair{"[", "START STOPP"}, {"50", "START 72 STOPP"}, {"100", "START 72 72 STOPP"}}) {
        forget();
        cancelAt(firstBar, moment);
        EXPECT_EQ(engine.upload_Logo(fileOf(108)), -33031);
        EXPECT_EQ(engine.lastError_Code(), -33031);
        EXPECT_EQ(steps(), expected);
    }
}

TEST_F(Upload, RefusalsSendNothingAndBecomeTheLastError) {
    const QString picture = putFile(homePath("stamp.bin"), sampleBytes(10));
    const struct {
        QString file;
        QString name;
        int code;
    } cases[] = {
        {homePath("missing"), " ", -33033},
        {homePath("missing"), "stamp", -43012},
        {homePath("missing"), "thirteen.char", -33034},
        {homePath(), "stamp", -43012},
        {putFile(homePath("empty.bin"), ""), "stamp", -9},
        // The name is judged as the device would get it, once its special symbols are expanded.
        {picture, "ab\tcd", -9},
        {picture, "ab\\tcd", -9},
        {picture, "[TAB]", -9},
        {picture, "x[LF]", -9},
        {picture, "[\\1B]x", -9},
        {picture, "[LINE BREAK]", -9},
        {picture, "[ABC]", -33033},
        {picture, "[\\20]", -33033},
        {picture, "[thirteen.char]", -33034},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(engine.upload_Stamp(each.file, each.name), each.code) << each.name;
        EXPECT_EQ(engine.lastError_Code(), each.code);
    }
    EXPECT_TRUE(device.requests().isEmpty());
}

TEST_F(Upload, AStampIsNamedAsTheDeviceGetsTheName) {
    EXPECT_EQ(engine.upload_Stamp(fileOf(10), " [twelve.chars] "), 0);
    EXPECT_EQ(device.texts(127), QStringList{"1\ttwelve.chars\t"});
    EXPECT_EQ(device.state()->uploads.stamps.keys(), QStringList{"twelve.chars"});
}

TEST_F(Upload, FailsWhenTheStampIsNotNamedOrTheLinkIsGone) {
    device.next(127).refuse(-111003);
    EXPECT_EQ(engine.upload_Stamp(fileOf(10), "stamp"), -111003);
    EXPECT_EQ(errors, QList{-111003});

    device.next(202).after(1).fail(sim::Fault::HangUpBefore);
    EXPECT_NE(engine.upload_Logo(fileOf(10)), 0);
    engine.close_Connection();
    EXPECT_NE(engine.upload_Logo(fileOf(10)), 0);
}

} // namespace
} // namespace vexo::test
