#include "tests/models/described_device.h"
#include "tests/support/testing.h"

namespace vexo::test {
namespace {

/// The eight bytes, in hex, of the bits for which `isSet` holds.
template <typename Predicate>
QByteArray masksOf(Predicate isSet) {
    QByteArray masks(8, 0);
    for (int position = 0; position < 64; ++position) {
        if (isSet(position / 8, position % 8))
            masks[position / 8] |= static_cast<char>(1 << position % 8);
    }
    return masks.toHex(' ');
}

QByteArray errorBits(const TFiscalDevice& device, TErrorChecking level) {
    return masksOf(
        [&](int byte, int bit) { return device.dd.LowLevel.get_sBytesCheckingFor(byte, bit, level); });
}

TEST(StatusBits, AModelUsesOnlyTheBitsItHasAndNoOtherIsAnError) {
    const struct {
        const char* model;
        const char* inUse;
        const char* errors;
    } cases[] = {
        {"NS-22", "7f 07 3f 00 7f 1a 00 00", "33 03 05 00 31 00 00 00"},
        {"HQ-19", "23 03 3d 00 3f 1a 00 00", "23 03 05 00 31 00 00 00"},
        {"KT-31", "7f 03 3f 00 7f 1a 00 00", "33 03 05 00 31 00 00 00"},
        {"KT-61", "23 03 3d 00 3f 1a 00 00", "23 03 05 00 31 00 00 00"},
    };
    DescribedDevice device("KT-71");
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.model);
        device.describeAs(expected.model);
        EXPECT_EQ(
            masksOf([&](int byte, int bit) { return device.dd.LowLevel.get_sBytesBitInUse(byte, bit); }),
            expected.inUse);
        EXPECT_EQ(errorBits(device, TErrorChecking::ccEndUser), expected.errors);
    }
}

TEST(StatusBits, FewerBitsAreErrorsInTheFactoryAndInService) {
    // A model without a printing-mechanism bit never fails on it, at whatever level.
    const struct {
        const char* model;
        const char* byte0;
    } cases[] = {{"NS-22", "33"}, {"KT-32", "33"}, {"HQ-19", "23"}};
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.model);
        const DescribedDevice device(expected.model);
        const QByteArray byte0(expected.byte0);
        EXPECT_EQ(errorBits(device, TErrorChecking::ccProduction), byte0 + " 03 00 00 31 00 00 00");
        EXPECT_EQ(errorBits(device, TErrorChecking::ccDevelopmentAndTest), byte0 + " 03 00 00 31 00 00 00");
        EXPECT_EQ(errorBits(device, TErrorChecking::ccService), byte0 + " 03 00 00 01 00 00 00");
    }
}

TEST(StatusBits, TextsAreEnglishInTheFirstSlotAndRomanianInTheSecond) {
    const struct {
        int byte;
        int bit;
        const char* english;
        const char* romanian;
    } cases[] = {
        {2, 0, "# End of paper", "# Sfarsit hartie."},
        {4, 5, "OR of all errors marked with \u2018*\u2019 from Bytes 4 \u0438 5",
         "Afisare asociata pentru erorile marcate cu \u2018*\u2019 la octetii 4 si 5."},
        {5, 2, "Always 0", "Permanent 0."},
        {5, 7, "Always 1", "Permanent 1."},
        {6, 7, "Always 1", "Always 1"},
        {7, 1, "Always 0.", "Always 0."},
        {7, 2, "Always 0", "Always 0"},
    };
    const DescribedDevice device("NS-18");
    for (const auto& expected : cases) {
        EXPECT_EQ(device.dd.LowLevel.get_sBytesDescription(expected.byte, expected.bit, 0), expected.english);
        EXPECT_EQ(device.dd.LowLevel.get_sBytesDescription(expected.byte, expected.bit, 1),
                  expected.romanian);
    }
    EXPECT_EQ(device.dd.LowLevel.get_sBytesDescription(2, 0, 2), "Status bit[2,0]");
}

TEST(StatusBits, AnUnknownLanguageGivesEnglishAndAnUnknownBitLeavesTheText) {
    QString text;
    get_SBitText(0, 6, 5, text);
    EXPECT_EQ(text, "Cover is open");
    get_SBitText(8, 0, 0, text);
    get_SBitText(0, -1, 1, text);
    EXPECT_EQ(text, "Cover is open");
}

} // namespace
} // namespace vexo::test
