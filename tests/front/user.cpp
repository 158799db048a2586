#include "tests/front/user.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTest>
#include <QTimer>

namespace vexo::test {
namespace {

[[noreturn]] void fail(const QString& message) {
    throw std::runtime_error(message.toStdString());
}

/// Exceptions can't pass through the event loop.
void attempt(const std::function<void()>& deed) {
    try {
        deed();
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
        if (QWidget* dialog = QApplication::activeModalWidget())
            dialog->close();
    }
}

QObject* findInWindow(QObject* parent, const QString& name) {
    if (parent->objectName() == name)
        return parent;
    for (QObject* child : parent->children()) {
        const auto* widget = qobject_cast<QWidget*>(child);
        if (QObject* found = widget && widget->isWindow() ? nullptr : findInWindow(child, name))
            return found;
    }
    return nullptr;
}

void typeInto(QWidget& control, const QString& text) {
    QTest::keyClick(&control, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&control, Qt::Key_Delete);
    for (const QChar character : text) {
        if (character == '\n')
            QTest::keyClick(&control, Qt::Key_Return);
        else
            QTest::sendKeyEvent(QTest::Click, &control, Qt::Key_unknown, QString(character), {});
    }
}

} // namespace

User::User()
    : presenter_([this](const MessageBox& box) {
          boxes.append(box);
          if (box.buttons == MessageBox::Buttons::Ok)
              return MessageBox::Answer::Ok;
          return !answers.isEmpty() && answers.takeFirst() ? MessageBox::Answer::Yes : MessageBox::Answer::No;
      }),
      chooser_([this](QWidget*, const front::FileChoice& choice) {
          choosers.append(choice);
          return paths.isEmpty() ? std::nullopt : std::optional(paths.takeFirst());
      }) {
    qApp->installEventFilter(this);
}

User::~User() {
    for (const auto& waiting : dialogDeeds_)
        ADD_FAILURE() << "The window " << waiting.first << " never opened";
}

QObject* User::lookUp(const QString& name) const {
    QWidgetList windows{QApplication::activeModalWidget(), QApplication::activeWindow()};
    windows += QApplication::topLevelWidgets();
    windows.removeIf([](const QWidget* window) { return !window || !window->isVisible(); });
    for (QWidget* window : windows)
        if (QObject* found = findInWindow(window, name))
            return found;
    for (const QWidget* window : windows)
        if (auto* found = window->findChild<QObject*>(name))
            return found;
    return nullptr;
}

QWidget& User::usable(const QString& name) const {
    QWidget& control = find(name);
    if (!control.isVisible() || !control.isEnabled())
        fail(name + (control.isVisible() ? " is disabled" : " is not visible"));
    return control;
}

void User::click(const QString& name) {
    if (auto* item = qobject_cast<QAction*>(lookUp(name))) {
        if (!item->isEnabled() || !item->isVisible())
            fail(name + " can't be chosen");
        if (QWidget* menu = QApplication::activePopupWidget())
            menu->close();
        item->trigger();
    } else {
        QWidget& control = usable(name);
        const QPoint spot(8, control.height() / 2);
        QTest::mousePress(&control, Qt::LeftButton, {}, spot);
        QApplication::processEvents();
        QTest::mouseRelease(&control, Qt::LeftButton, {}, spot);
    }
    QApplication::processEvents();
}

void User::type(const QString& name, const QString& text) {
    QWidget& control = usable(name);
    control.setFocus();
    QApplication::processEvents();
    typeInto(control, text);
}

void User::press(const QString& name, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(&usable(name), key, modifiers);
    QApplication::processEvents();
}

void User::tick(const QString& name, bool ticked) {
    if (isTicked(name) != ticked)
        click(name);
}

void User::choose(const QString& combo, const QString& item) {
    usable(combo);
    auto& list = find<QComboBox>(combo);
    const int index = list.findText(item);
    if (index < 0)
        fail(combo + " has no item " + item);
    list.setCurrentIndex(index);
    Q_EMIT list.activated(index);
}

void User::editCell(const QString& grid, int row, int column, const QString& text) {
    usable(grid).setFocus();
    auto& view = find<QTableView>(grid);
    const QModelIndex index = view.model()->index(row, column);
    view.setCurrentIndex(index);
    QTest::keyClick(&view, Qt::Key_F2);
    QWidget* editor = view.indexWidget(index);
    if (!editor)
        fail(QString("The cell %1, %2 of %3 can't be edited").arg(row).arg(column).arg(grid));
    if (auto* list = qobject_cast<QComboBox*>(editor))
        list->setCurrentText(text);
    else
        typeInto(*editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
}

QString User::text(const QString& name) const {
    const QObject& control = find<QObject>(name);
    for (const char* property : {"currentText", "plainText", "text"})
        if (const QVariant value = control.property(property); value.isValid())
            return value.toString();
    fail(name + " has no text");
}

QString User::cell(const QString& grid, int row, int column) const {
    return find<QTableView>(grid).model()->index(row, column).data().toString();
}

int User::rowCount(const QString& grid) const {
    return find<QTableView>(grid).model()->rowCount();
}

bool User::isTicked(const QString& name) const {
    return find<QAbstractButton>(name).isChecked();
}

bool User::isEnabled(const QString& name) const {
    return find<QObject>(name).property("enabled").toBool();
}

QStringList User::takeMessages() {
    QStringList texts;
    for (const MessageBox& box : boxes.mid(messagesTaken_))
        texts.append(box.text);
    messagesTaken_ = boxes.size();
    return texts;
}

void User::onDialog(const QString& name, std::function<void()> deed) {
    dialogDeeds_.append({name, std::move(deed)});
}

void User::when(std::function<bool()> condition, std::function<void()> deed) {
    auto* timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, [timer, condition = std::move(condition), deed = std::move(deed)] {
        if (!condition())
            return;
        timer->stop();
        attempt(deed);
    });
    timer->start(1);
}

bool User::eventFilter(QObject* watched, QEvent* event) {
    auto* window = event->type() == QEvent::Show ? qobject_cast<QWidget*>(watched) : nullptr;
    if (window && window->isWindow() && !event->spontaneous())
        QMetaObject::invokeMethod(
            window, [this, window] { meetDialog(*window); }, Qt::QueuedConnection);
    return false;
}

void User::meetDialog(QWidget& window) {
    for (qsizetype index = 0; index < dialogDeeds_.size(); ++index) {
        if (dialogDeeds_[index].first == window.objectName()) {
            attempt(dialogDeeds_.takeAt(index).second);
            return;
        }
    }
    // The sales screen stays open for as long as the test works in it.
    auto* dialog = qobject_cast<QDialog*>(&window);
    if (dialog && dialog->isVisible() && dialog->objectName() != "fmSales") {
        ADD_FAILURE() << "Nobody expected the dialog " << dialog->objectName();
        dialog->reject();
    }
}

} // namespace vexo::test
