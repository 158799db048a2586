#include "front/pages/parameters/settings_page.h"

#include "front/core/errors.h"

namespace vexo::front {
namespace {

bool hasValue(const ParameterWrite& write) {
    return write.value.has_value();
}

} // namespace

SettingsPage::SettingsPage(const PageContext& context, const QString& name, const QString& caption)
    : Page(context, name, caption), settings(link) {}

void SettingsPage::connectionChanged(bool) {
    settings.forget();
    for (NumberedList* list : lists_)
        list->forget();
    readFailure_.clear();
}

NumberedList* SettingsPage::addList(const NumberedList::Description& description) {
    return lists_.emplace_back(new NumberedList(description, this));
}

void SettingsPage::reading(const std::function<void()>& body) {
    readFailure_.clear();
    const QObject whileReading;
    connect(&link, &DeviceLink::callFailed, &whileReading,
            [this](const QString& message) { readFailure_ = message; });
    try {
        body();
    } catch (const Error& error) {
        readFailure_ = error.what();
        throw;
    }
}

void SettingsPage::reading(const QString& routine, const std::function<void()>& body) {
    logged(routine, [&] { reading(body); });
}

void SettingsPage::readSettings(const QString& routine) {
    reading(routine, [this] { settings.read(); });
}

void SettingsPage::showReadFailure() {
    if (!readFailure_.isEmpty())
        link.showFailure(readFailure_);
}

QLayout* SettingsPage::saveButtonRow(const QString& name, const QString& caption) {
    return row({actionButton(name, caption, [this] { saveSettings(); })});
}

void SettingsPage::saveSettings(const QList<ParameterWrite>& further) {
    try {
        save(settings.collectWrites() + further);
    } catch (const InputError&) {
        throw;
    } catch (const Error& error) {
        // The log alone would leave the user wondering why nothing happened.
        link.showFailure(error.what());
        throw;
    }
}

void SettingsPage::save(const QList<ParameterWrite>& writes) {
    if (std::none_of(writes.begin(), writes.end(), hasValue))
        refuse("There is nothing to save: no value was read from the device or entered.");
    if (!write(writes))
        return;
    if (!std::all_of(writes.begin(), writes.end(), hasValue))
        showReadFailure();
    showInfo(errMsg.msg_DataSavedTodevice);
}

bool SettingsPage::write(const QList<ParameterWrite>& writes) {
    for (const ParameterWrite& write : writes)
        checkText(write.value.value_or(QString()));

    std::optional<QString> failure;
    for (const ParameterWrite& write : writes) {
        if (!write.value)
            continue;
        const Answer answer = link.writeParameter(write.name, write.index, *write.value);
        if (answer)
            continue;
        if (write.failureEndsSave || link.isLost())
            return false;
        failure = answer.message;
    }
    if (failure)
        link.showFailure(*failure);
    return !failure;
}

QStringList SettingsPage::asWhole(const QList<std::optional<QString>>& values) {
    QStringList fields;
    for (const std::optional<QString>& value : values) {
        if (!value)
            refuse("Nothing was sent: some values were neither read from the device nor entered.");
        checkText(*value);
        fields.append(*value);
    }
    return fields;
}

bool SettingsPage::saveWith(Command command, const QStringList& fields) {
    if (!link.execute(command, fields))
        return false;
    showInfo(errMsg.msg_DataSavedTodevice);
    return true;
}

bool SettingsPage::confirm(const QString& question, DialogMode mode) {
    return MyQuestion(window(), question, mode, errMsg.msgWARNING) == MessageBox::Answer::Yes;
}

void SettingsPage::refuse(const QString& reason) {
    showReadFailure();
    throw InputError(readFailure_.isEmpty() ? reason : reason + "\r\n" + readFailure_);
}

} // namespace vexo::front
