// The edit for a tax rate or an exchange rate.
#pragma once

#include <QString>

class QLineEdit;

namespace vexo::front {

struct TErrorMessages;

/// It can be left only empty or holding a number that is not negative.
QLineEdit* makeRateEdit(const QString& name, const QString& text, const TErrorMessages& errMsg);

} // namespace vexo::front
