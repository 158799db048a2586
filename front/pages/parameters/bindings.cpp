#include "front/pages/parameters/bindings.h"

#include "front/core/errors.h"
#include "front/link/device_dates.h"
#include "front/widgets/controls.h"
#include "platform/formats.h"

namespace vexo::front {
namespace {

std::function<std::optional<QString>()> selectedNumber(const QComboBox* list, int first) {
    return [list, first]() -> std::optional<QString> {
        if (list->currentIndex() < 0)
            return std::nullopt;
        return QString::number(list->currentIndex() + first);
    };
}

} // namespace

Binding asFlag(QCheckBox* box) {
    const auto show = [box](const QString& value) {
        box->setChecked(value == "1");
        return true;
    };
    return {
        .controls = {box}, .show = show, .value = [box] { return QString(box->isChecked() ? "1" : "0"); }};
}

Binding asText(QLineEdit* edit) {
    // The limit is for typing. A longer text of the device would be cut, and then saved that way.
    const auto show = [edit, limit = edit->maxLength()](const QString& value) {
        edit->setMaxLength(std::max(limit, static_cast<int>(value.size())));
        edit->setText(value);
        return true;
    };
    return {.controls = {edit}, .show = show, .value = [edit] { return edit->text(); }};
}

Binding asTextOrBlank(QLineEdit* edit) {
    Binding binding = asText(edit);
    binding.value = [edit] {
        if (edit->text().isEmpty())
            edit->setText(" ");
        return edit->text();
    };
    return binding;
}

Binding asWholeNumber(QLineEdit* edit, const QString& standIn) {
    Binding binding = asText(edit);
    binding.show = [showText = binding.show, standIn](const QString& value) {
        const std::optional<int> number = parseInteger(value);
        showText(number ? QString::number(*number) : standIn);
        return number.has_value();
    };
    return binding;
}

Binding asScaled(QLineEdit* edit, int decimals, Rounding rounding) {
    Binding binding = asText(edit);
    binding.show = [showText = binding.show, decimals](const QString& value) {
        return showText(formatScaled(toInteger(value), decimals));
    };
    binding.value = [edit, decimals, rounding] {
        const std::optional<qint64> scaled = parseScaled(edit->text(), decimals, rounding);
        if (!scaled)
            throw Error('\'' + edit->text() + "' is not a valid number");
        return QString::number(*scaled);
    };
    return binding;
}

Binding asShifted(QLineEdit* edit, int decimals) {
    const auto shifted = [](const QString& text, int places) {
        if (const std::optional<QString> number = shiftedDecimal(text, places))
            return *number;
        throw Error('\'' + text + "' is not a valid number");
    };
    Binding binding = asText(edit);
    binding.show = [showText = binding.show, shifted, decimals](const QString& value) {
        return showText(shifted(value, -decimals));
    };
    binding.value = [edit, shifted, decimals] { return std::optional(shifted(edit->text(), decimals)); };
    return binding;
}

Binding asItemIndex(QComboBox* list) {
    const auto show = [list](const QString& value) {
        list->setCurrentIndex(toInteger(value));
        return true;
    };
    return {.controls = {list}, .show = show, .value = selectedNumber(list, 0)};
}

Binding asItemNumber(QComboBox* list, int first) {
    const auto show = [list](const QString& value) {
        // An empty item stands for a number too, so an empty answer must not select it.
        list->setCurrentIndex(value.isEmpty() ? -1 : list->findText(value));
        return true;
    };
    return {.controls = {list}, .show = show, .value = selectedNumber(list, first)};
}

Binding asEndOfDay(QDateTimeEdit* picker) {
    const auto show = [picker](const QString& value) {
        const QDate date = parseDeviceDate(value.left(2) + '-' + value.mid(3, 2) + '-' + value.mid(6, 2));
        picker->setDate(date.isValid() ? date : QDate::currentDate());
        return date.isValid();
    };
    return {.controls = {picker}, .show = show, .value = [picker] {
                return deviceDate(picker->date()) + " 23:59:59";
            }};
}

} // namespace vexo::front
