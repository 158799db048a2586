#include "models/model_classes.h"
#include "tests/models/described_device.h"
#include "tests/support/testing.h"

#include <memory>

namespace vexo::test {
namespace {

TEST(ModelTable, FindsEveryModelByItsNumberAndByItsNameInAnyCase) {
    int number = 0;
    for (const Model& model : allModels()) {
        EXPECT_EQ(modelByNumber(++number), &model) << model.name;
        EXPECT_EQ(modelByName(QString(model.name).toLower()), &model) << model.name;
    }
    EXPECT_EQ(modelByNumber(0), nullptr);
    EXPECT_EQ(modelByNumber(number + 1), nullptr);
    for (const char* name : {"", "NS-2", "NS-220", "NS22"})
        EXPECT_EQ(modelByName(name), nullptr) << name;
}

template <typename... Descriptions>
QString namesWrittenBy() {
    TFiscalDevice device;
    QStringList names;
    ((Descriptions().setfCore(&device), names << device.ModelName), ...);
    return names.join(' ');
}

TEST(ModelDescription, EachClassDescribesTheModelItIsNamedFor) {
    EXPECT_EQ((namesWrittenBy<TROU_KT31, TROU_KT32, TROU_KT41, TROU_KT42, TROU_KT61, TROU_KT71, TROU_KT72>()),
              "KT-31 KT-32 KT-41 KT-42 KT-61 KT-71 KT-72");
    EXPECT_EQ((namesWrittenBy<TROU_NS17, TROU_NS18, TROU_NS22, TROU_NS23, TROU_NS24, TROU_NS36, TROU_NS37>()),
              "NS-17 NS-18 NS-22 NS-23 NS-24 NS-36 NS-37");
    EXPECT_EQ(
        (namesWrittenBy<TROU_NS48, TROU_NS64, TROU_RV11, TROU_RV12, TROU_RV14, TROU_HQ19, TROU_GZ_43>()),
        "NS-48 NS-64 RV-11 RV-12 RV-14 HQ-19 GZ-43");
}

TEST(ModelDescription, OverwritesWhateverTheEngineWasSetTo) {
    TFiscalDevice device;
    device.setCommunicationType(TCommunicationType::ct_TCPIP);
    device.dd.setCountry(TSCountries::Georgia);
    device.dd.LowLevel.errorCheckType = TErrorChecking::ccService;
    device.dd.TransportSupport = {.RS232 = false, .TCPIP = true};

    TROU_RV11().setfCore(&device);

    EXPECT_EQ(device.CommunicationType(), TCommunicationType::ct_RS232);
    EXPECT_EQ(device.dd.Country(), TSCountries::Romania);
    EXPECT_EQ(device.dd.CodePage, 1250);
    EXPECT_FALSE(device.dd.CustomCodePage);
    EXPECT_EQ(device.dd.CustomCodePageCode, 41);
    EXPECT_EQ(device.dd.DeviceType, TFiscalDeviceType::ElectronicCashRegister);
    EXPECT_EQ(device.dd.LowLevel.ProtocolType(), TPacketFormat::protocol_Type2);
    EXPECT_EQ(device.dd.LowLevel.errorCheckType, TErrorChecking::ccEndUser);
    EXPECT_TRUE(device.dd.TransportSupport.RS232);
    EXPECT_FALSE(device.dd.TransportSupport.TCPIP);
}

TEST(ModelDescription, LeavesNothingOfThePreviousModelOrOfWhatClientsEntered) {
    DescribedDevice device("NS-23");
    device.command("Fiscal_Open").iParams.find("OpPwd")->Value = "0001";
    device.dd.LowLevel.set_sBytesState(2, 0, true);

    device.describeAs("KT-71");

    EXPECT_EQ(device.dd.cmds.size(), 287U);
    EXPECT_EQ(device.command("Fiscal_Open").iParams.find("OpPwd")->Value, "");
    EXPECT_EQ(device.command("Set_PrnQuality").Variant(), 1);
    EXPECT_FALSE(device.dd.LowLevel.get_sBytesState(2, 0));
    EXPECT_EQ(device.dd.pcrs.size(), 132U);
    EXPECT_EQ(device.OPOS.Props.bValues.size(), 78U);
    EXPECT_EQ(device.OPOS.Props.iValues.size(), 32U);
    EXPECT_EQ(device.OPOS.Props.sValues.size(), 12U);
}

TEST(ModelDescription, UnlinkingKeepsWhatWasWrittenAndWritesNoMore) {
    TFiscalDevice device;
    TROU_NS22 model;
    EXPECT_FALSE(model.init_fCore());
    model.setfCore(&device);
    EXPECT_TRUE(model.init_fCore());

    model.setfCore(nullptr);
    model.clear_DDCommands();
    model.clear_PCRs();
    model.oposProperties_Add();

    EXPECT_FALSE(model.init_fCore());
    EXPECT_EQ(device.dd.cmds.size(), 282U);
    EXPECT_EQ(device.dd.pcrs.size(), 132U);
    EXPECT_EQ(device.OPOS.Props.sValues.size(), 12U);
}

TEST(ModelDescription, ForgetsAnEngineThatIsDestroyed) {
    auto device = std::make_unique<TFiscalDevice>();
    TROU_NS22 model;
    model.setfCore(device.get());
    EXPECT_EQ(model.fCore(), device.get());

    device.reset();

    EXPECT_EQ(model.fCore(), nullptr);
    EXPECT_FALSE(model.init_fCore());
}

} // namespace
} // namespace vexo::test
