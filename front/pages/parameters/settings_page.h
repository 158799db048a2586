// A page that reads device parameters and saves them. Nothing that it shows outlives the connection, and a
// save never puts defaults in place of what a read failed to fetch.
#pragma once

#include "front/core/dialogs.h"
#include "front/pages/page.h"
#include "front/pages/parameters/numbered_list.h"
#include "front/pages/parameters/setting_table.h"

namespace vexo::front {

class SettingsPage : public Page {
public:
    SettingsPage(const PageContext& context, const QString& name, const QString& caption);

    void connectionChanged(bool connected) override;

protected:
    NumberedList* addList(const NumberedList::Description& description);

    /// Runs a read and remembers its failure for the saves that follow. Exceptions pass.
    void reading(const std::function<void()>& body);
    /// The same, with an exception logged under the routine's name.
    void reading(const QString& routine, const std::function<void()>& body);
    /// Reads `settings` and nothing else.
    void readSettings(const QString& routine);
    /// Brings back the read's failure, which a later call has cleared from the status bar.
    void showReadFailure();

    /// A row with a button that saves `settings`.
    QLayout* saveButtonRow(const QString& name, const QString& caption = "Save configuration");
    /// Saves `settings`, then the further values.
    void saveSettings(const QList<ParameterWrite>& further = {});
    /// Writes, and tells the user when all went well.
    void save(const QList<ParameterWrite>& writes);
    /// True when every write succeeded. Throws `InputError`, with nothing sent, for an unusable text.
    bool write(const QList<ParameterWrite>& writes);
    /// The fields of a command that takes the values as a whole. Throws `InputError` when one is missing
    /// or unusable.
    QStringList asWhole(const QList<std::optional<QString>>& values);
    /// Sends the command, and tells the user when it succeeded. True then.
    bool saveWith(Command command, const QStringList& fields);

    /// Asks whether to go on with something that can't be undone.
    bool confirm(const QString& question, DialogMode mode);

    SettingTable settings;

private:
    [[noreturn]] void refuse(const QString& reason);

    QList<NumberedList*> lists_;
    QString readFailure_;
};

} // namespace vexo::front
