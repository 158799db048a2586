#include "platform/files.h"
#include "platform/folders.h"
#include "platform/message_box.h"
#include "server/engine_folders.h"
#include "tests/server/object_fixture.h"

#include <QDir>

namespace vexo::test {
namespace {

class Settings : public ObjectTest {
protected:
    static QStringList lines() { return splitLines(QString::fromLatin1(contentsOf(settingsFilePath()))); }

    void restartWith(const QByteArray& keys) {
        object.reset();
        putFile(settingsFilePath(), "[vexo_COMServer]\r\n" + keys);
        restart();
    }

    /// A folder in the file's place stops even root.
    static void blockTheFile() {
        ASSERT_TRUE(QFile::remove(settingsFilePath()));
        ASSERT_TRUE(QDir().mkdir(settingsFilePath()));
    }
};

TEST_F(Settings, TheFirstObjectWritesTheFoldersTheReadmeAndEveryDefault) {
    const QString root = dataFolder() + "/VEXO/";
    EXPECT_EQ(settingsFilePath(), root + "Settings/settings.ini");
    EXPECT_TRUE(QFileInfo(root + "Log").isDir());
    EXPECT_EQ(contentsOf(root + "Readme.txt").count("\r\n"), 15);
    EXPECT_EQ(object->lastError_Code(), 0);
    EXPECT_EQ(lines().join(' '),
              "[vexo_COMServer] Show_TrayIcon=1 Tracking_Mode_Engaged=0 Active_OnAfterScriptExecute=1 "
              "Active_OnBeforeScriptExecute=1 Active_OnError=1 Active_OnFirstProgress_Complete=1 "
              "Active_OnFirstProgress_Init=1 Active_OnFirstProgress_Loop=1 Active_OnReceiveAnswer=1 "
              "Active_OnScriptRowExecute=1 Active_OnSecondProgress_Complete=1 Active_OnSecondProgress_Init=1 "
              "Active_OnSecondProgress_Loop=1 Active_OnSendCommand=1 Active_OnStatusChange=1 Active_OnWait=1 "
              "Active_OnAfterCloseConnection=1 Active_OnAfterOpenConnection=1 Active_OnAfterSettingsChange=1 "
              "RegisterActiveObject_OnStart=0 SaveSettings_AfterOpenConnection=1 "
              "CheckDeviceStatusOnCheckConnection=1 Language=0 TransportProtocol=1 Tracking_Mode_Path=" +
                  root +
                  "Log/ Tracking_Mode_FileName=vexo_Log.txt Tracking_RowLimit=100 TCPIP_Port=3999 "
                  "IPAddress=127.0.0.1 ComPort=1 BaudRate=115200 Model_Index=8 download_Path=" +
                  documentsFolder() +
                  "/ TQ_AutoDelete_Active=1 TQ_AutoDelete_GlobalThreshold=1440 TQ_AutoDelete_Threshold=7 "
                  "TQ_LastErrors_Active=1 TQ_LastErrors_Limit=200");
}

TEST_F(Settings, ADamagedFileGivesTheDefaultsAndKeepsWhatTheEngineDoesNotKnow) {
    restartWith("Language=2\nTransportProtocol=3\nModel_Index=22\nComPort=x\n\xff\x01 noise\n"
                "Tracking_RowLimit=5\nActive_OnWait=0\nTracking_Mode_Engaged=-7\nShop=Obor\n");

    EXPECT_EQ(object->language(), TVexoLanguage::English);
    EXPECT_EQ(object->protocol_TransportType(), TTransportProtocol::ctc_RS232);
    EXPECT_EQ(object->device_Model(), TDeviceModel::mc_Unknown);
    EXPECT_EQ(object->rs232_ComPort(), 1);
    EXPECT_EQ(object->trackingMode_RowLimit(), 5);
    EXPECT_EQ(object->trackingMode_Path(), "Log");
    EXPECT_TRUE(object->trackingMode());
    EXPECT_FALSE(object->active_OnWait());
    EXPECT_EQ(object->open_Connection(), -33025);

    object.reset();
    EXPECT_TRUE(lines().contains("Model_Index=8"));
    EXPECT_TRUE(lines().contains("Shop=Obor"));
}

TEST_F(Settings, TheTransportIsSavedOnlyWhenTheObjectEnds) {
    EXPECT_EQ(object->set_RS232(0, 56000), 0);
    EXPECT_EQ(object->set_TCPIP("192.0.2.7", 4000), 0);
    EXPECT_EQ(object->set_TransportType(static_cast<TTransportProtocol>(3)), -1);
    EXPECT_EQ(host.fired("OnAfterChangeSettings"), QStringList({"9", "11"}));
    EXPECT_TRUE(lines().contains("BaudRate=115200"));

    restart();
    EXPECT_EQ(object->protocol_TransportType(), TTransportProtocol::ctc_TCPIP);
    EXPECT_EQ(object->rs232_ComPort(), 0);
    EXPECT_EQ(object->rs232_BaudRate(), 56000);
    EXPECT_EQ(object->tcpip_Address(), "192.0.2.7");
    EXPECT_EQ(object->tcpip_Port(), 4000);
}

TEST_F(Settings, TheLanguageRulesMessagesAndStatusTextsAndIsSavedAtOnce) {
    const QString englishError = object->get_ErrorMessageByCode(-111015);
    const QString englishBit = object->get_SBit_Description(2, 0);
    object->put_language(TVexoLanguage::Romanian);
    EXPECT_TRUE(lines().contains("Language=1"));
    EXPECT_EQ(host.fired("OnAfterChangeSettings"), QStringList{"6"});

    restart();
    connect();
    EXPECT_NE(object->get_ErrorMessageByCode(-111015), englishError);
    EXPECT_NE(object->get_SBit_Description(2, 0), englishBit);

    object->put_language(static_cast<TVexoLanguage>(5));
    EXPECT_EQ(object->language(), TVexoLanguage::English);
    EXPECT_EQ(object->get_ErrorMessageByCode(-111015), englishError);
}

TEST_F(Settings, SwitchesReachTheFileOnlyWhenAsked) {
    EXPECT_EQ(object->set_ScriptEvents(false, true, true, true), 0);
    EXPECT_EQ(object->set_FirstProgressEvents(true, false, true, true), 0);
    EXPECT_EQ(object->set_SecondProgressEvents(true, true, false, true), 0);
    EXPECT_EQ(object->set_BehaviorOnOpenClose(false, true, true, false, false), 0);
    EXPECT_EQ(object->set_CommunicationEvents(false, true, true, true, true, false), 0);

    EXPECT_EQ(host.fired("OnAfterChangeSettings"), QStringList({"19", "20", "21"}));
    EXPECT_FALSE(object->active_OnSendCommand());
    EXPECT_EQ(lines().filter("Active_").filter("=0"),
              QStringList({"Active_OnBeforeScriptExecute=0", "Active_OnFirstProgress_Loop=0",
                           "Active_OnSecondProgress_Complete=0", "Active_OnAfterCloseConnection=0",
                           "Active_OnAfterSettingsChange=0"}));
}

TEST_F(Settings, AFailedSaveFiresOnErrorNamingTheFieldOrTheMethod) {
    blockTheFile();
    EXPECT_EQ(object->set_TrackingMode(true), -1);
    EXPECT_EQ(object->set_BehaviorOnOpenClose(false, true, true, true, true), -1);

    const QString start = "-1|The program can't save to file the value of ";
    const QString end = ".\r\nLast error code: General error / Unknown error.";
    EXPECT_EQ(host.fired("OnError"),
              QStringList({start + "field \"Tracking_Mode.Engaged\"" + end,
                           start + "fields for method \"set_OpenCloseEvents\"" + end}));
    EXPECT_EQ(host.fired("OnAfterChangeSettings"), QStringList());
}

TEST_F(Settings, AFileThatCannotBeUsedKeepsNobodyFromConnecting) {
    blockTheFile();
    restart();
    EXPECT_EQ(object->lastError_Code(), -1);
    connect();
    EXPECT_EQ(object->lastError_Code(), 0);
}

TEST_F(Settings, AFolderThatCannotBeCreatedIsShownOnceAndTheDefaultsHold) {
    restartWith("ComPort=7\n");
    object.reset();
    ASSERT_TRUE(QDir().rmdir(defaultTrackingFolder()));
    putFile(calculate_VexoPatch() + "Log", "a file");
    QStringList alerts;
    const ScopedMessagePresenter presenter([&](const MessageBox& box) {
        alerts << box.text;
        return MessageBox::Answer::Ok;
    });

    restart();

    EXPECT_EQ(alerts, QStringList{"The program can't create the tracking folder - access is denied."});
    EXPECT_EQ(object->lastError_Code(), -43011);
    EXPECT_EQ(object->rs232_ComPort(), 1);
}

TEST_F(Settings, TheTrackingSettersCorrectOrRefuseTheirValues) {
    EXPECT_EQ(object->set_TrackingMode_RowLimit(20), 0);
    EXPECT_EQ(object->trackingMode_RowLimit(), 100);
    EXPECT_EQ(object->set_TrackingMode_RowLimit(99999), 0);
    EXPECT_EQ(object->trackingMode_RowLimit(), 5000);

    const QString kept = putFile(homePath("logs/a.b"), "kept");
    EXPECT_EQ(object->set_TrackingMode_Path(homePath("missing")), -43076);
    EXPECT_EQ(object->set_TrackingMode_Path(' ' + homePath("logs") + ' '), 0);
    EXPECT_EQ(object->trackingMode_Path(), homePath("logs") + '/');

    EXPECT_EQ(object->set_TrackingMode_FileName("  "), -33024);
    EXPECT_EQ(object->set_TrackingMode_FileName("missing/log"), -43011);
    EXPECT_EQ(object->set_TrackingMode_FileName(" log "), 0);
    EXPECT_TRUE(lines().contains("Tracking_Mode_FileName=log.txt"));
    EXPECT_FALSE(QFile::exists(homePath("logs/log.txt")));
    EXPECT_EQ(object->set_TrackingMode_FileName("a.b"), 0);
    EXPECT_EQ(object->trackingMode_FileName(), "a.b");
    EXPECT_EQ(contentsOf(kept), "kept");

    EXPECT_EQ(host.fired("OnAfterChangeSettings"), QStringList({"4", "4", "3", "0", "0"}));
    EXPECT_EQ(host.fired("OnError").size(), 3);
}

TEST_F(Settings, ReadTimeLimitsBelongToTheChosenTransport) {
    object->put_read_TimeOutValue(200);
    object->put_exit_ByReadTimeOutIsOn(false);
    EXPECT_EQ(object->set_TransportType(TTransportProtocol::ctc_TCPIP), 0);
    object->put_read_TimeOutValue(7000);
    EXPECT_EQ(object->read_TimeOutValue(), 7000);
    EXPECT_TRUE(object->exit_ByReadTimeOutIsOn());

    EXPECT_EQ(object->set_TransportType(TTransportProtocol::ctc_RS232), 0);
    EXPECT_EQ(object->read_TimeOutValue(), 1000);
    EXPECT_FALSE(object->exit_ByReadTimeOutIsOn());
    EXPECT_EQ(host.fired("OnAfterChangeSettings"), QStringList({"7", "8", "5", "7", "5"}));
}

} // namespace
} // namespace vexo::test
