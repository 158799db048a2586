// A logged-in front, with ways to see which device parameters it read and wrote.
#pragma once

#include "tests/front/front_rig.h"

namespace vexo::test {

struct SettingsRig : LoggedInFront {
    using LoggedInFront::LoggedInFront;

    static inline const QStringList saved{"The data was saved in the device."};
    static constexpr int refusal = -112001;

    /// Shows the page anew; the device's records then hold only its read.
    void open(const QString& node);
    /// Clicks; the device's records then hold only what the click sent.
    void send(const QString& button);
    /// Refuses the next read or write of the parameter.
    void refuse(const QString& name, std::optional<int> index = {});

    /// "Name" or "Name[index]" for each read, in order.
    QStringList reads() const;
    /// The same for each write, followed by "=" and the value.
    QStringList writes() const;
    /// Exactly one box was shown since the last look, and it has this text in it.
    testing::AssertionResult wasTold(const QString& text);
};

} // namespace vexo::test
