#include "tests/front/settings/settings_rig.h"

namespace vexo::test {
namespace {

struct NewDevice : SettingsRig {
    explicit NewDevice(const QString& model = "NS-22") : SettingsRig(model) {
        device.state()->makeFactoryNew();
    }
};

TEST(FiscalizationPage, ANewDeviceGetsItsSerialNumberAndIsFiscalizedOnce) {
    NewDevice front;
    front.open("Fiscalization");
    front.type("ledSerial", "1B1234567890");
    front.send("bbtnSetSerial");
    EXPECT_TRUE(front.wasTold("Serial number cannot be changed again!\r\nAre you sure? \"1B1234567890\"?"));
    EXPECT_TRUE(front.device.commands().isEmpty());
    front.answers = {true};
    front.send("bbtnSetSerial");
    EXPECT_EQ(front.device.texts(91), QStringList{"1B1234567890\t"});
    EXPECT_EQ(front.takeMessages().mid(1), SettingsRig::saved);

    front.type("ledFMnumber", "4000000007");
    front.type("ledTAXnumber", "CIF  RO77");
    front.tick("chbVATregistered");
    front.send("bbtnFiscalize");
    EXPECT_TRUE(front.wasTold("Fiscalization is not reversible!Are you sure?"));
    EXPECT_TRUE(front.device.commands().isEmpty());
    front.answers = {true};
    front.send("bbtnFiscalize");
    EXPECT_EQ(front.device.texts(72), QStringList{"4000000007\tCIF  RO77\t1\t"});
    EXPECT_FALSE(front.isEnabled("bbtnSetSerial"));
    EXPECT_FALSE(front.isEnabled("bbtnFiscalize"));
}

TEST(FiscalizationPage, MalformedNumbersAreRefusedWithTheFocusOnTheirEdit) {
    struct Case {
        QString edit;
        QString text;
        QString message;
    };
    NewDevice front;
    front.open("Fiscalization");
    for (const Case& wrong : {Case{"ledSerial", "12ABCDEFGHIJ", "Enter a valid serial number"},
                              {"ledSerial", "AB123456789", "Enter a valid serial number"},
                              {"ledTAXnumber", "RO1234", "First 3 symbols"},
                              {"ledTAXnumber", "RO", "First 3 symbols"},
                              {"ledTAXnumber", "ROAB2", "Symbols 4 and 5"}}) {
        front.type(wrong.edit, wrong.text);
        front.send(wrong.edit == "ledSerial" ? "bbtnSetSerial" : "bbtnFiscalize");
        EXPECT_TRUE(front.wasTold(wrong.message)) << wrong.text;
        EXPECT_TRUE(front.device.commands().isEmpty());
        EXPECT_TRUE(front.find(wrong.edit).hasFocus());
    }
}

TEST(FiscalizationPage, AVatRegistrationThatWasNeitherReadNorChosenIsNotMadeFinal) {
    NewDevice front;
    front.refuse("FMnumber");
    front.refuse("UserIsVatRegistered");
    front.open("Fiscalization");
    EXPECT_EQ(front.reads().size(), 4);
    front.type("ledFMnumber", "4000000007");
    front.type("ledTAXnumber", "ROA");
    front.answers = {true};
    front.send("bbtnFiscalize");
    EXPECT_TRUE(front.wasTold("Nothing was sent"));
    EXPECT_TRUE(front.device.commands().isEmpty());
}

TEST(FiscalizationPage, AnExchangePrinterHasNoVatRegistrationAndABlankTaxNumberOfItsOwn) {
    NewDevice front("NS-23");
    front.device.setParameter("TAXnumber", "C.I.F:000000000000");
    front.open("Fiscalization");
    EXPECT_EQ(front.reads(), (QStringList{"IDnumber", "FMnumber", "TAXnumber"}));
    front.type("ledFMnumber", "4000000007");
    front.answers = {true};
    front.send("bbtnFiscalize");
    EXPECT_EQ(front.device.texts(72), QStringList{"4000000007\tCIF  0000000000000\t"});
}

} // namespace
} // namespace vexo::test
