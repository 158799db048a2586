// The conversions between a device parameter's text and the controls that show it.
#pragma once

#include "front/core/decimal.h"

#include <QList>

#include <functional>

class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QLineEdit;
class QWidget;

namespace vexo::front {

struct Binding {
    QList<QWidget*> controls;
    /// False when the controls show a stand-in, which is not to be written back. Throws `Error` for a value
    /// that ends the read.
    std::function<bool(const QString&)> show;
    /// Nothing when the controls hold no value. Throws `Error` for one that can't be converted.
    std::function<std::optional<QString>()> value;
};

Binding asFlag(QCheckBox* box);

Binding asText(QLineEdit* edit);
/// An empty edit gets one blank when it is saved, and keeps it.
Binding asTextOrBlank(QLineEdit* edit);
/// Shows the stand-in for a value that is no whole number.
Binding asWholeNumber(QLineEdit* edit, const QString& standIn);
/// The device keeps the number times 10^`decimals`.
Binding asScaled(QLineEdit* edit, int decimals, Rounding rounding);
/// The same, where the device's number may have decimals of its own: nothing is rounded either way.
Binding asShifted(QLineEdit* edit, int decimals);

/// The value is the item's index.
Binding asItemIndex(QComboBox* list);
/// The items are the numbers from `first` on.
Binding asItemNumber(QComboBox* list, int first = 0);

/// The last second of the picker's day; today stands in for what is no date.
Binding asEndOfDay(QDateTimeEdit* picker);

} // namespace vexo::front
