#include "device/fiscal_device.h"
#include "models/model_description.h"
#include "platform/files.h"
#include "server/command_info.h"
#include "tests/rig/rig.h"
#include "tests/support/testing.h"

namespace vexo::test {
namespace {

enum class Kind { Register, Printer, ExchangePrinter };

struct Expected {
    const char* name;
    int number;
    Kind kind;
    /// Catalogue entries, those that are not exported included.
    int entries;
    bool tcpIp = true;
    bool reportsPrinterFailure = true;
};

void PrintTo(const Expected& model, std::ostream* out) {
    *out << model.name;
}

constexpr Expected models[] = {
    {.name = "KT-31", .number = 1, .kind = Kind::Register, .entries = 286, .tcpIp = false},
    {.name = "KT-41", .number = 2, .kind = Kind::Register, .entries = 287},
    {.name = "KT-61", .number = 3, .kind = Kind::Register, .entries = 287, .reportsPrinterFailure = false},
    {.name = "KT-71", .number = 4, .kind = Kind::Register, .entries = 287},
    {.name = "RV-11", .number = 5, .kind = Kind::Register, .entries = 287, .tcpIp = false},
    {.name = "RV-14", .number = 6, .kind = Kind::Register, .entries = 287},
    {.name = "NS-17", .number = 7, .kind = Kind::Printer, .entries = 264},
    {.name = "NS-22", .number = 8, .kind = Kind::Printer, .entries = 282},
    {.name = "NS-36", .number = 9, .kind = Kind::Printer, .entries = 265},
    {.name = "HQ-19", .number = 10, .kind = Kind::Printer, .entries = 282, .reportsPrinterFailure = false},
    {.name = "NS-18", .number = 11, .kind = Kind::ExchangePrinter, .entries = 230},
    {.name = "NS-23", .number = 12, .kind = Kind::ExchangePrinter, .entries = 248},
    {.name = "NS-37", .number = 13, .kind = Kind::ExchangePrinter, .entries = 232},
    {.name = "NS-64", .number = 14, .kind = Kind::Printer, .entries = 265},
    {.name = "KT-32", .number = 15, .kind = Kind::Register, .entries = 286, .tcpIp = false},
    {.name = "GZ-43", .number = 16, .kind = Kind::Printer, .entries = 265},
    {.name = "RV-12", .number = 17, .kind = Kind::Register, .entries = 287},
    {.name = "KT-42", .number = 18, .kind = Kind::Register, .entries = 287},
    {.name = "KT-72", .number = 19, .kind = Kind::Register, .entries = 287},
    {.name = "NS-24", .number = 20, .kind = Kind::Printer, .entries = 287},
    {.name = "NS-48", .number = 21, .kind = Kind::Printer, .entries = 287},
};

/// The description's own rows are checked in tests/models; here all of it has to reach a client.
class EveryModel : public testing::TestWithParam<Expected>, protected Rig {
protected:
    EveryModel() : Rig(GetParam().name) {
        ModelDescription(*modelByName(GetParam().name)).setfCore(&described);
    }

    void expectStatusTable() {
        const TLowLevel& table = described.dd.LowLevel;
        QByteArray errorBits(8, 0);
        for (quint8 byte = 0; byte < 8; ++byte) {
            for (quint8 bit = 0; bit < 8; ++bit) {
                errorBits[byte] =
                    static_cast<char>(errorBits[byte] | engine.get_SBit_ErrorChecking(byte, bit) << bit);
                EXPECT_EQ(engine.get_SBit_Description(byte, bit), table.get_sBytesDescription(byte, bit, 0));
            }
        }
        EXPECT_EQ(errorBits.toHex(),
                  GetParam().reportsPrinterFailure ? "3303050031000000" : "2303050031000000");
        EXPECT_TRUE(engine.iSBit_Device_Fiscalized());
    }

    void expectCatalogue() {
        EXPECT_EQ(std::ssize(described.dd.cmds), GetParam().entries);
        QStringList exported;
        for (const TCommandsItem& command : described.dd.cmds) {
            if (!command.VisibleForExport)
                continue;
            exported << command.HumanName;
            QString info;
            EXPECT_EQ(engine.get_CommandInfo(command.HumanName, info), 0) << command.HumanName;
            EXPECT_EQ(info, describeCommand(command.HumanName, command));
        }
        EXPECT_EQ(splitLines(engine.get_ComandsList(0)), exported);
    }

    TFiscalDevice described;
};

TEST_P(EveryModel, IsRecognisedAndDescribedToAClient) {
    const Expected& model = GetParam();
    engine.receivesEvents = false;
    if (model.tcpIp)
        connectOverTcp();
    else
        connectOverSerial();

    EXPECT_EQ(engine.device_Model_Name(), model.name);
    EXPECT_EQ(static_cast<int>(engine.device_Model()), model.number);
    EXPECT_EQ(engine.device_Type() == client::TDeviceType::dt_ECR, model.kind == Kind::Register);
    EXPECT_EQ(engine.ExchangePrinter(), model.kind == Kind::ExchangePrinter);
    EXPECT_TRUE(engine.support_RS232());
    EXPECT_EQ(engine.support_TCPIP(), model.tcpIp);
    EXPECT_EQ(engine.codePage(), 1250U);
    expectStatusTable();
    expectCatalogue();
}

INSTANTIATE_TEST_SUITE_P(Models, EveryModel, testing::ValuesIn(models));

} // namespace
} // namespace vexo::test
