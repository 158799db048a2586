#include "tests/front/front_rig.h"

#include <QApplication>
#include <QComboBox>

namespace vexo::test {
namespace {

void expectLoggedOut(FrontRig& front) {
    EXPECT_FALSE(front.fmMain->Connected());
    EXPECT_EQ(front.form().objectName(), "fmMain");
    EXPECT_TRUE(front.fmMain->isVisible());
    EXPECT_EQ(front.activePage(), "tsConnect");
    EXPECT_EQ(front.text("btnConnect"), "Connect && Login");
    EXPECT_TRUE(front.isEnabled("btnConnect"));
    for (const char* control : {"tvMain", "mmRefresh", "bbtnSetDateECR"})
        EXPECT_FALSE(front.isEnabled(control)) << control;
    EXPECT_EQ(front.dataM.open_Fiscal_record.OperatorID, 0);
    EXPECT_FALSE(front.dataM.link.CSFP_ROU.isAttached());
}

TEST(Connection, WithoutAnEngineTheUserIsToldToInstallIt) {
    const PrivateBus bus(PrivateBus::Engine::NotInstalled);
    User user;
    front::TdataM dataM;
    front::TfmMain form(dataM);
    form.show();
    QApplication::processEvents();
    EXPECT_EQ(user.find<QComboBox>("cbx_PCcomPort").count(), 20);
    EXPECT_TRUE(user.boxes.isEmpty());

    user.click("btnConnect");
    EXPECT_EQ(user.takeMessages(),
              QStringList{"The program could not detect the driver. \r\n"
                          "Please install \"Vexo - COMServer\" or call the support team! "});
    EXPECT_EQ(form.statusText(), "Cannot establish connection with device");
}

TEST(Connection, TheStoredSettingsAreShownAndOneClickConnects) {
    FrontRig front;
    sim::Simulator other;
    other.linkAsComPort(2);
    front.device.linkAsComPort(7);
    front.engine.set_TCPIP("10.1.2.3", 4100);
    front.engine.set_RS232(7, 9600);
    front.engine.Disconnect();

    front.start();
    expectLoggedOut(front);
    EXPECT_EQ(front.text("cbx_PCcomPort"), "COM 007");
    EXPECT_EQ(front.text("ed_IPAddress"), "10.1.2.3");
    EXPECT_EQ(front.text("ed_LANPort"), "4100");
    EXPECT_FALSE(front.isEnabled("lb_IPAddress"));

    front.click("btnConnect");
    EXPECT_EQ(front.statusText(), "Connected to device");
    EXPECT_EQ(front.activePage(), "tsDateTime");
    EXPECT_TRUE(front.device.commands().contains(62));
    EXPECT_EQ(front.errorLog(), "");

    front.logOut();
    expectLoggedOut(front);
    EXPECT_TRUE(front.bus.engineEnds());
}

TEST(Connection, TheChosenOperatorLogsInWithThePasswordFromTheEnvironment) {
    FrontRig front;
    front.device.setParameter("OperPasw", "12345678", 2);
    qputenv("VEXO_OPERATOR_PASSWORD", "1234567890");
    front.start();
    qunsetenv("VEXO_OPERATOR_PASSWORD");
    front.choose("cbx_Operator", "Operator 3");
    front.type("ed_POS", "42");
    front.logIn();

    const front::TOpen_BonRec& login = front.dataM.open_Fiscal_record;
    EXPECT_EQ(login.OperatorID, 3);
    EXPECT_EQ(login.OperatorPass, "12345678");
    EXPECT_EQ(login.TillNmb, 42);
}

TEST(Connection, AFailedLoginLeavesNothingOpenSoTheNextOneReachesAnotherDevice) {
    FrontRig front;
    front.enterAddress();
    front.type("ed_Pass", "1");
    front.click("btnConnect");
    ASSERT_EQ(front.takeMessages(), QStringList{"Incorrect operator password."});
    EXPECT_EQ(front.boxes[0].caption, "Zir Avuv");
    EXPECT_EQ(front.form().focusWidget(), &front.find("ed_Pass"));
    expectLoggedOut(front);

    front.type("ed_Pass", "7362");
    front.type("ed_POS", "");
    front.click("btnConnect");
    expectLoggedOut(front);

    front.type("ed_POS", "1");
    front.device.next(255).containing("OperPasw").refuse(-112001);
    front.click("btnConnect");
    EXPECT_EQ(front.statusText(), front.engine.get_ErrorMessageByCode(-112001));
    expectLoggedOut(front);

    sim::Simulator other("RV-14");
    front.type("ed_IPAddress", " 127.0.0.1 ");
    front.type("ed_LANPort", QString::number(other.listen()));
    front.click("btnConnect");
    EXPECT_TRUE(front.fmMain->Connected());
    EXPECT_EQ(front.dataM.link.model(), front::TDeviceModel::mc_RV_14);
    EXPECT_EQ(front.dataM.link.MaxProgrammableKeys(), 36);
}

TEST(Connection, ADeviceThatAnotherObjectHoldsIsLeftToItWithAdviceForTheLink) {
    struct Case {
        const char* link;
        void (Rig::*hold)();
        /// Makes the front's connect page name the link that the other object holds.
        std::function<void(FrontRig&)> choose;
        /// The engine's answer over TCP is the same as for an address where nothing answers.
        QString front::TErrorMessages::*advice;
    };
    const Case cases[] = {
        {"TCP", &Rig::connectOverTcp, [](FrontRig& front) { front.enterAddress(); },
         &front::TErrorMessages::msg_CheckDeviceAddress},
        {"serial port", &Rig::connectOverSerial,
         [](FrontRig& front) {
             front.start();
             ASSERT_EQ(front.text("cbx_TransportProtocol"), "RS-232/USB");
             ASSERT_EQ(front.text("cbx_PCcomPort"), "COM 001");
         },
         &front::TErrorMessages::msg_DeviceInUse},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.link);
        FrontRig front;
        (front.*test.hold)();
        test.choose(front);
        front.click("btnConnect");

        EXPECT_EQ(front.statusText(), "Device not connected\r\n" + front.dataM.errMsg.*test.advice);
        expectLoggedOut(front);
        EXPECT_TRUE(front.device.frames().isEmpty());
        EXPECT_EQ(front.command(74), 0);
    }
}

TEST(Connection, AnAddressWhereNothingAnswersGetsTheSameAdviceAsAHeldDevice) {
    FrontRig front;
    front.enterAddress();
    front.device.unplug();
    front.click("btnConnect");

    // The engine's answer is the same either way, so the user is told what to check for both.
    EXPECT_EQ(front.statusText(),
              "Device not connected\r\nCheck that the device is on, that its address and port are right, and "
              "that no other program is using it.");
    expectLoggedOut(front);
}

TEST(Connection, EveryModelHasItsLimitsAndForm) {
    const QList<int> keys{8, 8, 8, 8, 6, 36, 0, 0, 0, 0, 0, 0, 0, 0, 8, 0, 6, 8, 8, 0, 0};
    for (int model = 1; model <= keys.size(); ++model) {
        const front::ModelTraits traits = front::traitsOf(static_cast<front::TDeviceModel>(model))
                                              .value_or(front::ModelTraits{.maxPlu = 0});
        EXPECT_EQ(traits.maxKeys, keys[model - 1]) << model;
        EXPECT_EQ(traits.maxPlu, model == 10 ? 3000 : traits.maxKeys > 0 ? 100'000 : 200'000) << model;
        EXPECT_EQ(traits.profile == front::Profile::CurrencyExchange, model >= 11 && model <= 13) << model;
    }
}

TEST(Connection, AnExchangePrinterGetsTheCurrencyFormUntilThatIsClosed) {
    LoggedInFront front("NS-23");
    EXPECT_EQ(front.form().objectName(), "fmMain_Currency");
    EXPECT_FALSE(front.fmMain->isVisible());
    EXPECT_EQ(front.statusText(), "Connected to device");
    front.logOut();
    expectLoggedOut(front);

    front.logIn();
    EXPECT_EQ(front.activePage(), "tsDateTime");
    front.dataM.actions.run("test", [&front] { front.dataM.logOut(); });
    expectLoggedOut(front);
}

TEST(Connection, AfterADroppedLinkThePressThatMeetsItOpensTheConnectionAgainAsAtTheLogin) {
    LoggedInFront front;
    const QString again = "\r\n" + front.dataM.errMsg.msg_ConnectedAgain;
    // The connect page no longer says how the device was reached.
    front.goTo("Connect");
    front.type("ed_LANPort", "1");
    front.goTo("Date and time");

    front.device.unplug();
    front.click("bbtnSetDateECR");
    front.click("bbtnSetDateECR");
    EXPECT_EQ(front.statusText(), "Device not connected");
    EXPECT_TRUE(front.dataM.link.isLost());

    front.device.listen();
    front.click("bbtnSetDateECR");
    EXPECT_EQ(front.statusText(), "Device not connected" + again);
    front.device.hangUp();
    front.click("bbtnSetDateECR");
    EXPECT_TRUE(front.statusText().endsWith(again));
    EXPECT_TRUE(front.device.texts(61).isEmpty());
    EXPECT_TRUE(front.boxes.isEmpty());

    front.click("bbtnSetDateECR");
    EXPECT_EQ(front.takeMessages(), QStringList{"The data was saved in the device."});
    EXPECT_EQ(front.device.texts(61).size(), 1);
    EXPECT_FALSE(front.dataM.link.isLost());
}

TEST(Connection, ASerialLineThatTheDeviceHungUpIsOpenedAgainToo) {
    FrontRig front;
    front.device.linkAsComPort(7);
    front.engine.set_RS232(7, 115200);
    front.engine.Disconnect();
    front.start();
    front.click("btnConnect");
    ASSERT_TRUE(front.fmMain->Connected());

    front.device.hangUp();
    front.click("bbtnSetDateECR");
    EXPECT_TRUE(front.statusText().endsWith(front.dataM.errMsg.msg_ConnectedAgain)) << front.statusText();
    front.click("bbtnSetDateECR");
    EXPECT_EQ(front.takeMessages(), QStringList{"The data was saved in the device."});
}

TEST(Connection, AnEngineThatDiesInACallFailsTheActionAndConnectingAgainWorks) {
    LoggedInFront front;
    sim::Hold hold = front.device.next(61).hold();
    front.when([&hold] { return hold.reached(); }, [&front] { front.bus.killEngine(); });
    front.click("bbtnSetDateECR");
    hold.release();
    EXPECT_TRUE(front.statusText().startsWith("The connection to the driver was lost."));
    EXPECT_TRUE(front.boxes.isEmpty());

    front.logOut();
    front.logIn();
    front.click("bbtnSetDateECR");
    EXPECT_EQ(front.takeMessages(), QStringList{"The data was saved in the device."});
}

} // namespace
} // namespace vexo::test
