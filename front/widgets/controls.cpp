#include "front/widgets/controls.h"

#include "front/core/dialogs.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QFontDatabase>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QRegularExpressionValidator>
#include <QScopedValueRollback>
#include <QTableView>

#include <optional>

namespace vexo::front {
namespace {

constexpr int longestNarrowText = 12;
constexpr int narrowComboLength = 10;

template <typename Control>
Control* named(const QString& name, Control* control) {
    control->setObjectName(name);
    return control;
}

QDateTimeEdit* makePicker(const QString& name, const QString& format) {
    auto* picker = named(name, new QDateTimeEdit);
    picker->setTimeSpec(Qt::UTC);
    picker->setLocale(QLocale::c());
    const QDateTime now = QDateTime::currentDateTime();
    picker->setDateTime(QDateTime(now.date(), now.time(), Qt::UTC));
    picker->setDisplayFormat(format);
    picker->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    picker->setMinimumWidth(picker->fontMetrics().horizontalAdvance('0') * narrowEditWidth);
    return picker;
}

/// Drops every mouse press for as long as it lives.
class ClickBlocker : public QObject {
public:
    ClickBlocker() { QCoreApplication::instance()->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::MouseButtonPress; }
};

class LeavingCheck : public QObject {
public:
    LeavingCheck(QLineEdit* edit, std::function<QString(const QString&)> complaint)
        : QObject(edit), edit_(edit), complaint_(std::move(complaint)) {
        edit->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::FocusOut || complaining_)
            return false;
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ||
            complaint_(edit_->text()).isEmpty())
            return false;
        // A box can't open in the middle of a change of focus. Until it does, the click that takes the focus
        // away must not press a button that would send the text.
        blocker_.emplace();
        QMetaObject::invokeMethod(this, &LeavingCheck::check, Qt::QueuedConnection);
        return false;
    }

private:
    void check() {
        blocker_.reset();
        if (complaining_ || !edit_->isVisible() || !edit_->isEnabled())
            return;
        const QString complaint = complaint_(edit_->text());
        if (complaint.isEmpty())
            return;
        const QScopedValueRollback guard(complaining_, true);
        edit_->clear();
        edit_->setFocus();
        showError(edit_, complaint);
    }

    /// Shared, or two wrong edits would take the focus from each other for ever.
    static inline bool complaining_ = false;

    QLineEdit* edit_;
    std::function<QString(const QString&)> complaint_;
    std::optional<ClickBlocker> blocker_;
};

} // namespace

QLineEdit* makeEdit(const QString& name, const EditOptions& options) {
    auto* edit = named(name, new QLineEdit);
    if (options.maxLength > 0)
        edit->setMaxLength(options.maxLength);
    if (options.digitsOnly)
        edit->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), edit));
    if (options.masked) {
        edit->setEchoMode(QLineEdit::Password);
        edit->setStyleSheet("QLineEdit { lineedit-password-character: 42; }");
    }
    if (options.alignRight)
        edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    const bool narrow = options.digitsOnly || edit->maxLength() < longestNarrowText;
    if (const int width = options.width == 0 && narrow ? narrowEditWidth : options.width; width > 0)
        edit->setMaximumWidth(edit->fontMetrics().horizontalAdvance('0') * width);
    edit->setText(options.text);
    return edit;
}

QComboBox* makeCombo(const QString& name, const QStringList& items, int selected) {
    auto* combo = named(name, new QComboBox);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    combo->setMinimumContentsLength(narrowComboLength);
    combo->addItems(items);
    combo->setCurrentIndex(selected);
    return combo;
}

QCheckBox* makeCheckBox(const QString& name, const QString& caption, bool ticked) {
    auto* box = named(name, new QCheckBox(caption));
    box->setChecked(ticked);
    return box;
}

QLabel* makeLabel(const QString& name, const QString& text) {
    auto* label = named(name, new QLabel);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
}

QDateTimeEdit* makeDatePicker(const QString& name) {
    QDateTimeEdit* picker = makePicker(name, "dd.MM.yyyy");
    picker->setCalendarPopup(true);
    // The device keeps two digits of the year.
    picker->setDateRange({2000, 1, 1}, {2099, 12, 31});
    return picker;
}

QDateTimeEdit* makeTimePicker(const QString& name) {
    return makePicker(name, "HH:mm:ss");
}

QPlainTextEdit* makeMemo(const QString& name, bool readOnly) {
    auto* memo = named(name, new QPlainTextEdit);
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setStyleHint(QFont::Monospace);
    memo->setFont(font);
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo->setReadOnly(readOnly);
    memo->setUndoRedoEnabled(!readOnly);
    memo->setTabChangesFocus(true);
    return memo;
}

QTableView* makeGrid(const QString& name, QAbstractItemModel* model) {
    auto* grid = named(name, new QTableView);
    if (!model->parent())
        model->setParent(grid);
    grid->setModel(model);
    grid->setAlternatingRowColors(true);
    grid->setWordWrap(false);
    grid->setTabKeyNavigation(false);
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 8);
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->horizontalHeader()->setHighlightSections(false);
    return grid;
}

QStringList numberItems(int first, int last) {
    QStringList items;
    for (int number = first; number <= last; ++number)
        items.append(QString::number(number));
    return items;
}

QDateTime calculate_DateTime(const QDateTimeEdit* date, const QDateTimeEdit* time) {
    return {date->date(), time->time(), Qt::UTC};
}

void checkOnLeaving(QLineEdit* edit, std::function<QString(const QString&)> complaint) {
    new LeavingCheck(edit, std::move(complaint));
}

} // namespace vexo::front
