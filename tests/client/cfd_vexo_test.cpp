#include "platform/automation/wire.h"
#include "tests/rig/rig.h"
#include "tests/support/testing.h"

namespace vexo::test {
namespace {

using client::CallError;

class Client : public testing::Test, protected Rig {};

TEST_F(Client, AttachesOnDemandAndLetsTheEngineEndOnDisconnect) {
    EXPECT_FALSE(engine.isAttached());
    engine.put_language(client::TVexoLanguage::Romanian);
    engine.put_zRange_EndValue(9);
    engine.Connect();
    EXPECT_EQ(engine.zRange_EndValue(), 9) << "Connect keeps the object";

    engine.Disconnect();
    EXPECT_TRUE(bus.engineEnds());

    EXPECT_EQ(engine.language(), client::TVexoLanguage::Romanian);
    EXPECT_EQ(engine.zRange_EndValue(), 2);
}

TEST_F(Client, PrefersTheRunningObjectAndSharesItsEvents) {
    engine.set_BehaviorOnOpenClose(true, true, true, true, true);
    engine.Disconnect();
    QList<int> changes;
    engine.OnAfterChangeSettings = [&](int index) { changes.append(index); };
    engine.Connect();

    client::TCFD_VEXO other;
    other.receivesEvents = false;
    other.OnAfterChangeSettings = [](int) { ADD_FAILURE(); };
    other.put_zRange_EndValue(9);

    EXPECT_EQ(engine.zRange_EndValue(), 9);
    EXPECT_EQ(changes, QList<int>{17});
}

TEST_F(Client, AHandlerMayCallBackThrowOrDisconnect) {
    connectOverTcp();
    QString model;
    engine.OnSendCommand = [&](const auto&...) {
        model = engine.device_Model_Name();
        throw std::runtime_error("the handler's own trouble");
    };
    engine.OnReceiveAnswer = [&](const auto&...) { engine.Disconnect(); };

    QString answer;
    EXPECT_EQ(engine.execute_Command(62, "", answer), 0);

    EXPECT_TRUE(answer.startsWith("0\t"));
    EXPECT_EQ(model, "NS-22");
    EXPECT_TRUE(bus.engineEnds());
}

TEST_F(Client, ACallDuringWhichTheEngineDiesThrowsAndTheNextStartsAnew) {
    connectOverTcp();
    engine.OnSendCommand = [&](const auto&...) { bus.killEngine(); };

    EXPECT_THROW(command(62), CallError);

    EXPECT_FALSE(engine.isAttached());
    EXPECT_FALSE(engine.connected_ToDevice());
}

TEST_F(Client, AnEngineThatDiedBetweenCallsIsNeverReplacedUnnoticed) {
    engine.Connect();
    bus.killEngine();
    client::TCFD_VEXO other;
    other.Connect();
    EXPECT_THROW(engine.codePage(), CallError);

    bus.killEngine();
    other.Connect();
    EXPECT_EQ(other.codePage(), 1250U);
}

TEST_F(Client, SendsCallsTogether) {
    connectOverTcp();
    client::Pipeline calls(engine);
    std::vector<client::Reply<QString>> descriptions;
    for (quint8 bit = 0; bit < 64; ++bit)
        descriptions.push_back(calls.get_SBit_Description(bit / 8, bit % 8));
    int inputs = 0;
    const auto counted = calls.get_InputParams_Count("Fiscal_Open", inputs);

    EXPECT_EQ(counted.value(), 0);
    EXPECT_EQ(inputs, 3);
    for (quint8 bit = 0; bit < 64; ++bit)
        EXPECT_EQ(descriptions[bit].value(), engine.get_SBit_Description(bit / 8, bit % 8));
}

TEST_F(Client, TextThatTheBusCannotCarryArrivesWithReplacementCharacters) {
    connectOverTcp();
    device.next(62).answer(QString("0\ta") + QChar(0) + "b\t");
    QString answer;
    engine.execute_Command(62, "", answer);
    EXPECT_EQ(answer, "0\ta\uFFFDb\t");

    const QString pair = "\U0001F9FE";
    EXPECT_EQ(automation::wireText(pair[1] + pair + pair[0]), "\uFFFD" + pair + "\uFFFD");
}

TEST(ClientWithoutEngine, ACallDuringWhichTheBusGoesThrowsAndAnotherBusWillDo) {
    std::optional<PrivateBus> bus(std::in_place);
    client::TCFD_VEXO engine;
    engine.OnAfterChangeSettings = [&](int) { bus.reset(); };
    EXPECT_THROW(engine.put_zRange_EndValue(9), CallError);

    bus.emplace();
    EXPECT_EQ(engine.codePage(), 1250U);
}

TEST(ClientWithoutEngine, ConnectThrows) {
    client::TCFD_VEXO engine;
    EXPECT_THROW(engine.Connect(), CallError) << "no bus";

    const PrivateBus bus(PrivateBus::Engine::NotInstalled);
    EXPECT_THROW(engine.Connect(), CallError) << "not installed";
    EXPECT_FALSE(engine.isAttached());
}

} // namespace
} // namespace vexo::test
