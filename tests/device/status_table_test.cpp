#include "device/status_table.h"
#include "tests/support/testing.h"

namespace vexo {
namespace {

using enum TErrorChecking;

TEST(StatusTable, OnlyBytesOfTheFormatAndFlagsOfTheLevelMakeAnError) {
    TLowLevel table;
    table.set_sBytesChecking(7, 3, ccEndUser, true);
    table.set_sBytesState(7, 3, true);
    EXPECT_FALSE(table.check_DeviceForStatusErrors());
    EXPECT_FALSE(table.statusBytes.Byte(7).InUse);

    table.setProtocolType(TPacketFormat::protocol_Type2);
    EXPECT_TRUE(table.check_DeviceForStatusErrors());
    const TStatusBit bit = table.statusBytes.Byte(7).Bits[3];
    EXPECT_TRUE(bit.CurrentState && bit.Error_ForEndUser && !bit.Error_ForService);

    table.errorCheckType = ccService;
    EXPECT_FALSE(table.check_DeviceForStatusErrors());
}

TEST(StatusTable, IndexesOutsideTheTableAreHarmless) {
    TLowLevel table;
    EXPECT_FALSE(table.set_sBytesState(8, 0, true));
    EXPECT_FALSE(table.get_sBytesBitInUse(0, -1));
    EXPECT_EQ(table.get_sBytesDescription(0, 8), "");
    table.set_sBytesDescription(1, 2, 0, "English");
    EXPECT_EQ(table.get_sBytesDescription(1, 2, 5), "English");
    EXPECT_EQ(table.get_sBytesDescription(1, 2), "Status bit[1,2]");
}

TEST(StatusTable, ItsFileKeepsEndUserFlagsAndMovesDescriptionsToTheFirstSlot) {
    TLowLevel saved;
    saved.setDescriptionsFolder(test::homePath("tables"));
    saved.set_sBytesCheckingForAll(0, 5, true);
    saved.set_sBytesDescription(0, 5, 1, "Eroare generală");
    ASSERT_TRUE(saved.saveToFile("/elsewhere/model.txt"));
    EXPECT_TRUE(test::contentsOf(test::homePath("tables/model.ini")).contains("Bit[0,5].Check=1"));

    TLowLevel loaded;
    loaded.setDescriptionsFolder(test::homePath("tables"));
    ASSERT_TRUE(loaded.loadFromFile("model"));
    EXPECT_FALSE(loaded.loadFromFile("missing"));
    EXPECT_TRUE(loaded.get_sBytesCheckingFor(0, 5, ccEndUser));
    EXPECT_FALSE(loaded.get_sBytesCheckingFor(0, 5, ccService));
    EXPECT_EQ(loaded.get_sBytesDescription(0, 5, 0), "Eroare generală");
}

} // namespace
} // namespace vexo
