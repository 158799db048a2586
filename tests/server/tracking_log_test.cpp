#include "platform/code_page.h"
#include "platform/files.h"
#include "server/data_module.h"
#include "server/engine_folders.h"
#include "server/tracking_log.h"
#include "tests/server/object_fixture.h"

#include <QDir>

namespace vexo::test {
namespace {

class Tracking : public ObjectTest {
protected:
    void SetUp() override {
        ASSERT_EQ(object->set_TrackingMode(true), 0);
        connect();
    }

    QStringList lines() const { return splitLines(decodeText(contentsOf(path))); }

    /// The bytes of the log's frame line at `index`, counted from the end.
    QByteArray frame(int index) const {
        const QStringList all = lines();
        return QByteArray::fromHex(all.value(all.size() + index).section('\t', 1).toLatin1());
    }

    const QString path = defaultTrackingFolder() + "vexo_Log.txt";
};

TEST_F(Tracking, RecordsFramesThenTheErrorAndItsStatusBitsForTheOwnerOnly) {
    EXPECT_FALSE(QFile::exists(path));
    ASSERT_EQ(object->set_CommunicationEvents(false, false, false, false, false, false), 0);
    EXPECT_EQ(execute(44, "1"), 0);
    const QStringList sent = lines();
    ASSERT_EQ(sent.size(), 2);
    EXPECT_TRUE(sent[0].startsWith("[Request];[") && sent[0].contains("];[1];[Command = 44]\t01 "))
        << sent[0];
    EXPECT_TRUE(sent[1].startsWith("[Answer ];[") && sent[1].endsWith(" 03 ")) << sent[1];
    EXPECT_EQ(frame(-2), device.frames().last());

    device.setStatusBit(2, 0);
    device.setStatusBit(2, 1);
    device.next(44).refuse(-112006);
    EXPECT_EQ(execute(44, "1"), -112006);
    EXPECT_EQ(lines().last(5),
              QStringList({"[Error Code = -112006]\t" + object->lastError_Message(), "[Status bytes]:",
                           "English:", object->get_SBit_Description(2, 0) + "[2,0]: True", ""}));
    EXPECT_FALSE(QFile::permissions(path) & (QFile::ReadGroup | QFile::ReadOther));
}

TEST_F(Tracking, MasksPasswordsAndTheirChecksumsInTheLogAlone) {
    EXPECT_EQ(execute(48, "1\t7362\t1"), 0);
    EXPECT_TRUE(frame(-2).endsWith("1\t****\t1\t\x05****\x03")) << frame(-2).toStdString();
    EXPECT_FALSE(frame(-1).contains('*'));
    EXPECT_EQ(device.texts(48), QStringList{"1\t7362\t1\t"});
    EXPECT_TRUE(host.fired("OnSendCommand").last().endsWith("1\t7362\t1\t"));

    EXPECT_EQ(execute(255, "OperPasw\t0\t\t"), 0);
    EXPECT_TRUE(frame(-1).contains("0\t****\t\x04") && frame(-1).endsWith("\x05****\x03"));

    EXPECT_EQ(execute(255, "FMnumber\t\t\t"), 0);
    EXPECT_TRUE(frame(-1).contains(device.parameter("FMnumber").toLatin1()));
}

TEST_F(Tracking, MasksAPasswordAlsoWhenASinkSendsACommandBeforeItIsLogged) {
    for (const char* event : {"OnStatusChange", "OnReceiveAnswer"}) {
        host.once(event, [&] { EXPECT_EQ(execute(255, "FMnumber\t\t\t"), 0); });
        EXPECT_EQ(execute(255, "OperPasw\t0\t\t"), 0);
    }
    EXPECT_EQ(lines().size(), 8);
    EXPECT_FALSE(contentsOf(path).contains("37 33 36 32"));
}

TEST_F(Tracking, MasksThePiecesOfABrokenAnswerThatHeldAPassword) {
    const QByteArray tail = "0\t7362\t\x04";
    const QByteArray otherExchange = "\x01"
                                     "0040\x1f";
    device.next(255).send(tail + otherExchange);
    EXPECT_EQ(execute(255, "OperPasw\t0\t\t"), 0);
    device.next(44).send(tail + otherExchange);
    EXPECT_EQ(execute(44, "1"), 0);
    EXPECT_FALSE(contentsOf(path).contains("37 33 36 32"));

    device.next(255).fail(sim::Fault::Noise);
    EXPECT_EQ(execute(255, "OperPasw\t0\t\t"), 0);
    EXPECT_TRUE(frame(-1).startsWith('*') && frame(-1).contains("0\t****\t\x04"));

    EXPECT_EQ(execute(44, "1"), 0);
    device.next(44).fail(sim::Fault::Noise);
    EXPECT_EQ(execute(44, "1"), 0);
    EXPECT_FALSE(frame(-1).startsWith("**"));
}

TEST_F(Tracking, ThatCannotBeWrittenChangesNoResult) {
    ASSERT_TRUE(QDir().mkdir(path));
    testing::internal::CaptureStderr();
    EXPECT_EQ(execute(44, "1"), 0);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("vexo_Log.txt"), std::string::npos);
    EXPECT_EQ(object->lastError_Code(), 0);
    EXPECT_EQ(device.frames().size(), 1);
}

TEST(TrackingLog, DropsTheOldestLinesPastItsLimitInTheFolderItIsGiven) {
    Tdm dm;
    const QString path = putFile(homePath("logs/log.txt"), "1\r\n2\r\n");
    dm.settings.Tracking_Mode = {
        .Path = homePath("logs"), .FileName = "log.txt", .RowLimit = 3, .Engaged = true};
    TrackingLog log(dm.settings, dm.FiscalDevice1.dd);

    log.append_TrackingLog("ă\r\nb");
    EXPECT_EQ(contentsOf(path), "1\r\n2\r\n\xE3\r\nb\r\n");
    log.append_TrackingLog("c");
    EXPECT_EQ(contentsOf(path), "b\r\nc\r\n");

    dm.settings.Tracking_Mode.RowLimit = -4;
    log.append_TrackingLog("d");
    EXPECT_EQ(contentsOf(path), "");
}

} // namespace
} // namespace vexo::test
