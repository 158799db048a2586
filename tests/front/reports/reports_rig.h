// A front that is logged in to a device with two closed days, and a folder to save files in.
#pragma once

#include "tests/front/front_rig.h"

namespace vexo::test {

struct ReportsRig : LoggedInFront {
    /// Z report 1 is of 5 March 2024 at 20:00 and Z report 2 of a day later. On a selling model each day has
    /// one receipt.
    explicit ReportsRig(const QString& model = "NS-22");

    bool isCurrencyForm() const { return dataM.link.isCurrencyPrinter(); }
    /// Sets a date picker and a time picker to "yyyy-MM-dd HH:mm:ss".
    void pick(const QString& datePicker, const QString& timePicker, const QString& moment);
    /// Presses the button and chooses `folder`.
    void saveWith(const QString& button);
    QStringList savedFiles() const;
    QString messageOf(int code) { return dataM.link.CSFP_ROU.get_ErrorMessageByCode(code); }

    const QString folder = homePath("saved");
};

} // namespace vexo::test
