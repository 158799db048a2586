// The front's real windows against the real engine and a simulated device.
//
//     test::LoggedInFront front("KT-71");
//     front.goTo("Date and time");
//     front.click("bbtnSetDateECR");
//     EXPECT_EQ(front.device.texts(61).size(), 1);
//     EXPECT_EQ(front.takeMessages(), QStringList{"The data was saved in the device."});
//
// Either struct can also be a base of a fixture, beside testing::Test.
#pragma once

#include "front/core/data_module.h"
#include "front/forms/main_form.h"
#include "tests/front/user.h"
#include "tests/rig/rig.h"

namespace vexo::test {

/// The front has not started yet, so a test can first prepare the device and the files.
struct FrontRig : Rig, User {
    explicit FrontRig(const QString& model = "NS-22") : Rig(model) {}
    ~FrontRig() override;

    /// Shows the main form. `dataM.ClientVer` is off, so every page is offered.
    void start();
    /// Starts if need be, and enters the device's TCP address on the connect page.
    void enterAddress();
    /// Connects and logs in, then clears the device's records. Throws when that fails.
    void logIn();
    void logOut();
    /// As if the program were killed and started again: its windows go without closing, and it logs in anew.
    void restart();

    /// Clicks the tree's node of this caption; returns when its page has been read.
    void goTo(const QString& node);

    /// The form on the screen: the main one or the currency-exchange one.
    front::FormFrame& form();
    QString activePage();
    QString statusText() { return form().statusText(); }
    /// Empty when nothing was logged.
    static QString errorLog();

    front::TdataM dataM;
    std::unique_ptr<front::TfmMain> fmMain;
};

struct LoggedInFront : FrontRig {
    explicit LoggedInFront(const QString& model = "NS-22") : FrontRig(model) { logIn(); }
};

} // namespace vexo::test
