#include "common/error_codes.h"
#include "tests/rig/rig.h"
#include "tests/support/testing.h"

namespace vexo::test {
namespace {

class CommandsByName : public testing::Test, protected ConnectedRig {};

// A text's length is what the device gets: a letter typed with a combining mark is one byte of the code page,
// and so is a character that the code page lacks.
TEST_F(CommandsByName, MeasureATextAsTheDeviceGetsIt) {
    const QString commaBelow = QString("s") + QChar(0x0326);
    const QString cedilla = QString(QChar(0x015F));
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    const struct {
        QString name;
        int code;
        QString sent;
    } cases[] = {
        {commaBelow.repeated(72), err::none, cedilla.repeated(72)},
        {commaBelow.repeated(73), err::inputTooLong, {}},
        {QString(71, 'a') + emoji, err::none, QString(71, 'a') + '?'},
        {QString(72, 'a') + emoji, err::inputTooLong, {}},
    };
    ASSERT_EQ(command(48, "1\t7362\t1\t"), err::none);
    for (const auto& [name, code, sent] : cases) {
        device.clearRecords();
        ASSERT_EQ(engine.set_InputParam_ByName("Fiscal_Sale", "PluName", name), err::none);
        for (const auto& [input, value] :
             {std::pair{"TaxCd", "1"}, {"Price", "1.00"}, {"MeasureUnit", "buc"}})
            ASSERT_EQ(engine.set_InputParam_ByName("Fiscal_Sale", input, value), err::none);
        EXPECT_EQ(engine.execute_Command_ByName("Fiscal_Sale"), code) << name;
        const QStringList sold = device.texts(49);
        EXPECT_EQ(sold.value(0).section('\t', 0, 0), sent) << name;
        EXPECT_EQ(sold.size(), sent.isEmpty() ? 0 : 1) << name;
    }

    // Three characters as written, two on the device.
    device.clearRecords();
    ASSERT_EQ(engine.set_InputParam_ByName("Print_Barcode", "BarcodeType", "1"), err::none);
    ASSERT_EQ(engine.set_InputParam_ByName("Print_Barcode", "Data", commaBelow + "t"), err::none);
    EXPECT_EQ(engine.execute_Command_ByName("Print_Barcode"), err::inputTooShort);
    EXPECT_EQ(device.commands(), QList<int>());
}

} // namespace
} // namespace vexo::test
