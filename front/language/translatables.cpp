#include "front/language/translatables.h"

#include "front/pages/page.h"
#include "front/widgets/controls.h"
#include "front/widgets/table_model.h"

#include <QMenu>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeWidget>

namespace vexo::front {
namespace {

template <typename Control>
Translatable captioned(const QString& kind, Control* control) {
    return {.kind = kind, .text = control->text(), .setText = [control](const QString& text) {
                control->setText(text);
            }};
}

Translatable comboBox(QComboBox* combo) {
    QList<ListItem> items;
    for (int index = 0; index < combo->count(); ++index)
        items.append({.text = combo->itemText(index)});
    const auto setItems = [combo](const QList<ListItem>& translated) {
        {
            // The page must not see the list empty.
            const QSignalBlocker quiet(combo);
            combo->clear();
            for (const ListItem& item : translated)
                combo->addItem(item.text);
            combo->setCurrentIndex(-1);
        }
        combo->setCurrentIndex(0);
    };
    return {.kind = "TComboBox", .items = items, .setItems = setItems};
}

Translatable treeView(QTreeWidget* tree) {
    QList<ListItem> items;
    for (QTreeWidgetItemIterator node(tree); *node; ++node)
        items.append({.text = (*node)->text(0), .root = !(*node)->parent()});
    const auto setItems = [tree](const QList<ListItem>& translated) {
        tree->clear();
        QTreeWidgetItem* root = nullptr;
        for (const ListItem& item : translated) {
            if (item.root)
                root = new QTreeWidgetItem(tree, {item.text});
            else if (root)
                new QTreeWidgetItem(root, {item.text});
        }
    };
    return {.kind = "TTreeView", .items = items, .setItems = setItems};
}

std::optional<Translatable> labeledEdit(QLineEdit* edit) {
    for (QLabel* label : edit->parent()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (label->buddy() == edit && label->objectName().isEmpty())
            return captioned("TLabeledEdit", label);
    return std::nullopt;
}

std::optional<Translatable> tabSheet(QObject* object) {
    if (auto* page = dynamic_cast<Page*>(object))
        return Translatable{.kind = "TTabSheet",
                            .text = page->caption(),
                            .setText = [page](const QString& text) { page->setCaption(text); }};
    auto* tabs = qobject_cast<QTabWidget*>(object->parent()->parent());
    const int index = tabs ? tabs->indexOf(qobject_cast<QWidget*>(object)) : -1;
    if (index < 0)
        return std::nullopt;
    return Translatable{.kind = "TTabSheet",
                        .text = tabs->tabText(index),
                        .setText = [tabs, index](const QString& text) { tabs->setTabText(index, text); }};
}

std::optional<Translatable> describe(QObject* object) {
    if (std::optional<Translatable> sheet = tabSheet(object))
        return sheet;
    if (auto* label = qobject_cast<QLabel*>(object))
        return captioned("TLabel", label);
    if (auto* button = qobject_cast<QPushButton*>(object))
        return captioned("TBitBtn", button);
    if (auto* box = qobject_cast<QCheckBox*>(object))
        return captioned("TCheckBox", box);
    if (auto* button = qobject_cast<QRadioButton*>(object))
        return captioned("TRadioButton", button);
    if (auto* item = qobject_cast<QAction*>(object))
        return captioned("TMenuItem", item);
    if (auto* group = qobject_cast<QGroupBox*>(object))
        return Translatable{.kind = "TGroupBox",
                            .text = group->title(),
                            .setText = [group](const QString& text) { group->setTitle(text); }};
    if (auto* edit = qobject_cast<QLineEdit*>(object))
        return labeledEdit(edit);
    if (auto* combo = qobject_cast<QComboBox*>(object))
        return comboBox(combo);
    if (auto* tree = qobject_cast<QTreeWidget*>(object))
        return treeView(tree);
    return std::nullopt;
}

void collectControls(const QObject& parent, QList<Translatable>& controls) {
    for (QObject* child : parent.children()) {
        const auto* widget = qobject_cast<QWidget*>(child);
        if (widget && widget->isWindow() && !qobject_cast<QMenu*>(child))
            continue;
        const QString name = child->objectName();
        const bool ours = !name.isEmpty() && !name.startsWith("qt_");
        if (std::optional<Translatable> control = ours ? describe(child) : std::nullopt) {
            control->name = name;
            controls.append(*control);
        }
        collectControls(*child, controls);
    }
}

} // namespace

QList<Translatable> controlsOf(QWidget& form) {
    QList<Translatable> controls;
    collectControls(form, controls);
    return controls;
}

QList<Translatable> fieldsOf(const QList<QObject*>& owners) {
    QList<TableModel*> tables;
    for (const QObject* owner : owners)
        tables += owner->findChildren<TableModel*>();

    QList<Translatable> fields;
    QStringList seen;
    for (const TableModel* table : tables) {
        const QString tableName = table->objectName();
        if (seen.contains(tableName))
            continue;
        seen.append(tableName);
        for (int column = 0; column < table->columnCount(); ++column) {
            const auto setText = [tables, tableName, column](const QString& text) {
                for (TableModel* twin : tables)
                    if (twin->objectName() == tableName)
                        twin->setLabel(column, text);
            };
            const TableModel::Field& field = table->fields()[column];
            const QString name = tableName + field.name;
            fields.append({.name = name, .kind = name, .text = field.label, .setText = setText});
        }
    }
    return fields;
}

QList<Translatable> messagesOf(TErrorMessages& errMsg) {
    struct Message {
        const char* key;
        QString* text;
    };
    const Message table[] = {
        {"msg_allOK", &errMsg.msg_allOK},
        {"msg_DataSavedTodevice", &errMsg.msg_DataSavedTodevice},
        {"msg_ConnectingTodevice", &errMsg.msg_ConnectingTodevice},
        {"msg_ConnectedOK", &errMsg.msg_ConnectedOK},
        {"msg_ConnectFailed", &errMsg.msg_ConnectFailed},
        {"msg_ConnectedAgain", &errMsg.msg_ConnectedAgain},
        {"msgValidSerial", &errMsg.msgValidSerial},
        {"msgWarningSerial", &errMsg.msgWarningSerial},
        {"msgWarningFiscalize", &errMsg.msgWarningFiscalize},
        {"msgWARNING", &errMsg.msgWARNING},
        {"msgAllItemsClear", &errMsg.msgAllItemsClear},
        {"msgItemsClear", &errMsg.msgItemsClear},
        {"msgNewStockQty", &errMsg.msgNewStockQty},
        {"errMsgWrongFile", &errMsg.errMsgWrongFile},
        {"msgExportOK", &errMsg.msgExportOK},
        {"msgExportFail", &errMsg.msgExportFail},
        {"msgImportOK", &errMsg.msgImportOK},
        {"msgImportFail", &errMsg.msgImportFail},
        {"msgAreUsure", &errMsg.msgAreUsure},
        {"msgPositiveOnly", &errMsg.msgPositiveOnly},
        {"msgPositiveRealOnly", &errMsg.msgPositiveRealOnly},
        {"msgZeroInteger", &errMsg.msgZeroInteger},
        {"msgEndDate", &errMsg.msgEndDate},
        {"msgEndNumber", &errMsg.msgEndNumber},
        {"msgHeaderChanges", &errMsg.msgHeaderChanges},
        {"msgHeaderChanges1", &errMsg.msgHeaderChanges1},
        {"msgErrAlteTaxe", &errMsg.msgErrAlteTaxe},
        // Language files give the messages by position, so a new one comes last.
        {"msg_DeviceInUse", &errMsg.msg_DeviceInUse},
        {"msgSaleNotRecorded", &errMsg.msgSaleNotRecorded},
        {"msgSaleRecordUnknown", &errMsg.msgSaleRecordUnknown},
        {"msg_CheckDeviceAddress", &errMsg.msg_CheckDeviceAddress},
        {"msgSaleOnAnotherDevice", &errMsg.msgSaleOnAnotherDevice},
        {"msgSaleRecordUnread", &errMsg.msgSaleRecordUnread},
        {"msgLeaveInDoubt", &errMsg.msgLeaveInDoubt},
        {"msgDropUnconfirmedSale", &errMsg.msgDropUnconfirmedSale},
        {"msgClearRowsOnNoDevice", &errMsg.msgClearRowsOnNoDevice},
        {"msgSaleRecordUnknownOnReceipt", &errMsg.msgSaleRecordUnknownOnReceipt},
        {"msgSaleRecordUnknownBeforeZ", &errMsg.msgSaleRecordUnknownBeforeZ},
        {"msgSaleOnAnotherDeviceReceipt", &errMsg.msgSaleOnAnotherDeviceReceipt},
        {"msgVoidInDoubt", &errMsg.msgVoidInDoubt},
        {"msgCancelPaidUnread", &errMsg.msgCancelPaidUnread},
        {"msgLeaveOpenReceipt", &errMsg.msgLeaveOpenReceipt},
        {"msgJournalReadIncomplete", &errMsg.msgJournalReadIncomplete},
        {"msgJournalPrintIncomplete", &errMsg.msgJournalPrintIncomplete},
        {"msgReportTooShort", &errMsg.msgReportTooShort},
        {"msgHeaderLineCut", &errMsg.msgHeaderLineCut},
        {"msgHeaderLineWide", &errMsg.msgHeaderLineWide},
        {"msgImportChanges", &errMsg.msgImportChanges},
        {"msgMoreChanges", &errMsg.msgMoreChanges},
        {"msgImportAnyway", &errMsg.msgImportAnyway},
        {"msgItemRefused", &errMsg.msgItemRefused},
        {"msgItemUnanswered", &errMsg.msgItemUnanswered},
        {"msgItemsSent", &errMsg.msgItemsSent},
        {"msgDownloadDone", &errMsg.msgDownloadDone},
        {"msgZReportsMissing", &errMsg.msgZReportsMissing},
        {"msgFolderNotWritten", &errMsg.msgFolderNotWritten},
        {"msgFileNotWritten", &errMsg.msgFileNotWritten},
        {"msgFilesKept", &errMsg.msgFilesKept},
        {"msgNoFileKept", &errMsg.msgNoFileKept},
    };
    QList<Translatable> messages;
    for (const Message& message : table)
        messages.append({.name = message.key,
                         .text = *message.text,
                         .setText = [message](const QString& text) { *message.text = text; }});
    return messages;
}

} // namespace vexo::front
