// Builders of named controls, so that all pages look and behave alike. The name is the control's
// `objectName`, by which the language file and the tests find it. A layout or a `Group` takes ownership.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>

#include <functional>

class QAbstractItemModel;
class QPlainTextEdit;
class QTableView;

namespace vexo::front {

struct EditOptions {
    QString text;
    int maxLength = 0; ///< 0 for no limit; a short limit also makes the edit narrow
    bool digitsOnly = false;
    bool masked = false;
    bool alignRight = false;
    int width = 0; ///< the most that it takes, in digits; 0 to go by the limit
};

inline constexpr int narrowEditWidth = 14;
inline constexpr int mediumEditWidth = 32;

QLineEdit* makeEdit(const QString& name, const EditOptions& options = {});
QComboBox* makeCombo(const QString& name, const QStringList& items, int selected = 0);
QCheckBox* makeCheckBox(const QString& name, const QString& caption, bool ticked = false);
/// Never takes its text for HTML.
QLabel* makeLabel(const QString& name, const QString& text = {});
/// Both start at now. They show a wall-clock reading, so no hour is missing when summer time begins.
QDateTimeEdit* makeDatePicker(const QString& name);
QDateTimeEdit* makeTimePicker(const QString& name);
/// Fixed pitch and no word wrap, for what the device prints.
QPlainTextEdit* makeMemo(const QString& name, bool readOnly = true);
/// The last column takes the spare width. The grid adopts a model that has no parent.
QTableView* makeGrid(const QString& name, QAbstractItemModel* model);

/// The texts of the numbers from `first` to `last`.
QStringList numberItems(int first, int last);

/// The date of the first picker with the time of the second.
QDateTime calculate_DateTime(const QDateTimeEdit* date, const QDateTimeEdit* time);

/// When the user leaves the edit and `complaint` has something to say about its text, shows that as an
/// error, empties the edit and gives it the focus again.
void checkOnLeaving(QLineEdit* edit, std::function<QString(const QString& text)> complaint);

} // namespace vexo::front
