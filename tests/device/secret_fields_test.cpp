#include "device/secret_fields.h"
#include "tests/support/testing.h"

namespace vexo {
namespace {

TEST(SecretFields, PasswordsOfARequestAreMaskedAndNothingElse) {
    const struct {
        int command;
        QString data;
        QString masked;
    } cases[] = {
        {48, "1\t7362\t5\t", "1\t****\t5\t"},
        {48, "1\t7362", "1\t****"},
        {48, "", ""},
        {101, "1\t\t12\t345\t", "1\t\t**\t***\t"},
        {253, "1\told\tnew\t", "1\t***\t***\t"},
        {255, "SimPin\t0\t1234\t", "SimPin\t0\t****\t"},
        {255, "apn_pass\t\ta\\tb\t", "apn_pass\t\t****\t"},
        {255, "OperName\t0\tAna\t", "OperName\t0\tAna\t"},
        {49, "Paine\t1\t2.50\t", "Paine\t1\t2.50\t"},
    };
    for (const auto& each : cases)
        EXPECT_EQ(maskRequest(each.command, each.data), each.masked);
}

TEST(SecretFields, WrittenTextMaySpellItsSeparators) {
    EXPECT_EQ(maskRequest(48, R"(1[\t]7362\T5[tab])", FieldSeparators::AsWritten), R"(1[\t]****\T5[tab])");
    EXPECT_EQ(maskRequest(255, R"(OperPasw[TAB]0[\09]77[HT])", FieldSeparators::AsWritten),
              R"(OperPasw[TAB]0[\09]**[HT])");
}

TEST(SecretFields, AnAnswerIsMaskedWhenItsRequestAskedForASecretOrIsUnknown) {
    EXPECT_EQ(maskAnswer(255, "WLAN_AP_Password\t\t\t", "0\tabc\t"), "0\t***\t");
    EXPECT_EQ(maskAnswer(255, "FMnumber\t\t\t", "0\t123\t"), "0\t123\t");
    EXPECT_EQ(maskAnswer(48, "1\t7362\t", "0\t12\t"), "0\t12\t");
    EXPECT_EQ(maskAnswer(255, "0\t123\t"), "0\t***\t");
}

} // namespace
} // namespace vexo
