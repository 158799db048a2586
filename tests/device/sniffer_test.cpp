#include "platform/folders.h"
#include "tests/device/device_fixture.h"

namespace vexo::test {
namespace {

class SnifferTest : public DeviceTest {
protected:
    TSniffer& sniffer = device.TCPIP.Sniffer;
};

TEST_F(SnifferTest, AnInactiveRecordFiresNoFrameEventsAndCountsNothing) {
    connect();
    recordEvents();
    sniffer.Active = false;

    run(45, "A");

    EXPECT_EQ(events, QStringList{"status"});
    EXPECT_EQ(sniffer.snifferUIDRec.Value, 0);
    EXPECT_EQ(sniffer.traffic(TDataDirection::toDevice).report(0, true).hexPacketData, "41 ");
}

TEST_F(SnifferTest, TheLogHoldsTwoRowsPerFrameAndNoPassword) {
    connect();
    sniffer.initSniffer();
    sniffer.values.cDateTime.addToHeader = false;
    sniffer.values.cRepeatIndex.addDescriptionToHeader = false;
    sniffer.Active = true;
    sniffer.setLogFolder(homePath("logs/link"));
    sniffer.setLogFileName(" traffic.TXT ");
    sniffer.setSaveToFile_isOn(true);

    run(45, "A");
    run(48, "1\t7362\t1\t");

    const QByteArray log = contentsOf(homePath("logs/link/traffic.TXT.txt"));
    EXPECT_TRUE(log.startsWith("[UnicID = 0][1][Command = 45][Type = Request][text]A\r\n"
                               "[UnicID = 0][1][Command = 45][Type = Request][hex ]01 30 30 32 3B "))
        << log.toStdString();
    EXPECT_EQ(log.count("\r\n"), 8);
    EXPECT_FALSE(log.contains("7362") || log.contains("37 33 36 32"));
}

TEST_F(SnifferTest, ALogFolderThatCannotBeUsedIsReplacedOrSwitchesTheLogOff) {
    sniffer.setLogFolder(putFile(homePath("file"), "") + "/folder");
    EXPECT_EQ(sniffer.logFolder(), temporaryFolder() + '/');

    sniffer.setLogFolder(homePath("gone"));
    ASSERT_EQ(std::remove(qPrintable(homePath("gone"))), 0);
    sniffer.setSaveToFile_isOn(true);
    EXPECT_FALSE(sniffer.saveToFile_isOn());
    EXPECT_FALSE(sniffer.calc_FullRows);
}

TEST_F(SnifferTest, HeaderSettingsSurviveTheirFile) {
    EXPECT_FALSE(sniffer.saveToFile());
    sniffer.initSniffer();
    sniffer.setSettingsFolder(homePath());
    sniffer.values.cCommand = {.addToHeader = false, .headerDescription = "Cmd:", .cColor = 7};
    ASSERT_TRUE(sniffer.saveToFile());

    sniffer.initSniffer();
    sniffer.setSettingsFolder(homePath());
    EXPECT_TRUE(sniffer.loadFromFile());

    EXPECT_FALSE(sniffer.values.cCommand.addToHeader);
    EXPECT_EQ(sniffer.values.cCommand.headerDescription, "Cmd:");
    EXPECT_EQ(sniffer.values.cCommand.cColor, 7);
}

} // namespace
} // namespace vexo::test
