// The operations of the transaction queue that find entries, and read or set their values by key.
#include "common/error_container.h"
#include "platform/formats.h"
#include "scripting/transaction_queue.h"

namespace vexo {
namespace {

/// In the order of `TTQItemStatus`.
constexpr std::array statusTexts = {
    "Unprepared.",
    "Waiting for command execution.",
    "Executing...",
    "Executed.",
    "A status error was raised during the execution of the command.",
    "A logical error was raised during the execution of the command.",
    "Partly executed script.",
    "Miss the answer from the device.",
    "Wrong answer from the device. The answer is not by the device protocol.",
    "Wrong input for the script item.",
    "Not executed script.",
};

QString statusText(TTQItemStatus status) {
    return statusTexts.at(std::size_t(status));
}

template <typename Entry>
struct Key {
    const char* name;
    QString (*read)(const Entry&);
};

constexpr Key<THeadersItem> transactionKeys[] = {
    {"ID", [](const THeadersItem& t) { return t.ID(); }},
    {"CDT", [](const THeadersItem& t) { return formatDateTime(t.cDateTime); }},
    {"EDT", [](const THeadersItem& t) { return formatDateTime(t.eDateTime()); }},
    {"TXTSTATUS", [](const THeadersItem& t) { return statusText(t.Status()); }},
    {"INTSTATUS", [](const THeadersItem& t) { return QString::number(int(t.Status())); }},
    {"STOPONFIRSTERROR",
     [](const THeadersItem& t) { return QString(t.StopOnFirstError ? "TRUE" : "FALSE"); }},
    {"SCRIPTTYPE", [](const THeadersItem& t) { return QString::number(int(t.ScriptType)); }},
    {"SCRIPTCOUNT", [](const THeadersItem& t) { return QString::number(t.Script.Count()); }},
    {"INDEX", [](const THeadersItem& t) { return QString::number(t.Index()); }},
};

constexpr Key<TScriptItem> itemKeys[] = {
    {"ID", [](const TScriptItem& item) { return item.ID; }},
    {"INPUT", [](const TScriptItem& item) { return item.iString; }},
    {"OUTPUT", [](const TScriptItem& item) { return item.oString; }},
    {"CDT", [](const TScriptItem& item) { return formatDateTime(item.cDateTime); }},
    {"EDT", [](const TScriptItem& item) { return formatDateTime(item.eDateTime); }},
    {"TXTSTATUS", [](const TScriptItem& item) { return statusText(item.Status); }},
    {"INTSTATUS", [](const TScriptItem& item) { return QString::number(int(item.Status)); }},
};

constexpr Key<TTQErrorsItem> errorKeys[] = {
    {"ID", [](const TTQErrorsItem& error) { return error.ID; }},
    {"EDT", [](const TTQErrorsItem& error) { return formatDateTime(error.eDateTime); }},
    {"HEADERID", [](const TTQErrorsItem& error) { return error.HeaderID; }},
    {"ERRORCODE", [](const TTQErrorsItem& error) { return QString::number(error.ErrorCode); }},
    {"ERRORMESSAGE", [](const TTQErrorsItem& error) { return error.ErrorMessage; }},
    {"SCRIPTID", [](const TTQErrorsItem& error) { return error.ScriptID; }},
    {"CMD", [](const TTQErrorsItem& error) { return QString::number(error.CMD); }},
    {"INPUT", [](const TTQErrorsItem& error) { return error.Input; }},
    {"OUTPUT", [](const TTQErrorsItem& error) { return error.Output; }},
};

bool isKey(const QString& name, const char* key) {
    return name.compare(QLatin1String(key), Qt::CaseInsensitive) == 0;
}

/// Also knows "SB0" to "SB7" for an entry that has status bytes. False for an unknown key.
template <typename Entry, std::size_t size>
bool readKey(const Entry& entry, const Key<Entry> (&keys)[size], const QString& name, QString& value) {
    for (const Key<Entry>& key : keys) {
        if (isKey(name, key.name)) {
            value = key.read(entry);
            return true;
        }
    }
    if constexpr (requires { entry.sb; }) {
        if (name.size() == 3 && isKey(name.first(2), "SB") && name[2] >= '0' && name[2] <= '7') {
            value = entry.sb.at(name[2].digitValue());
            return true;
        }
    }
    return false;
}

template <typename Entries>
QString joinedIDs(const Entries& entries) {
    QStringList identifiers;
    for (const auto& entry : entries)
        identifiers.append(entry.ID);
    return identifiers.join(',');
}

} // namespace

THeadersItem* TTransactionQueue::find_Transaction(const QString& HeaderID, int& Index) const {
    THeadersItem* transaction = check_QueueComponents() ? Headers.List.find(HeaderID) : nullptr;
    Index = transaction ? transaction->Index() : -1;
    return transaction;
}

int TTransactionQueue::find_TransactionIndex(const QString& HeaderID) const {
    int index = -1;
    find_Transaction(HeaderID, index);
    return index;
}

int TTransactionQueue::find_Error(const QString& ErrorsID) const {
    if (ErrorsID.isEmpty() || !check_QueueComponents())
        return -1;
    const auto found = std::ranges::find(LastErrors.List, ErrorsID, &TTQErrorsItem::ID);
    return found == LastErrors.List.end() ? -1 : int(found - LastErrors.List.begin());
}

int TTransactionQueue::get_Array_HeaderID(QString& HeaderIDArray) {
    HeaderIDArray.clear();
    return perform([&](QString&) {
        QStringList identifiers;
        for (int index = 0; index < Headers.Count(); ++index)
            identifiers.append(Headers.List.GetItem(index)->ID());
        HeaderIDArray = identifiers.join(',');
        return identifiers.isEmpty() ? err::headersListEmpty : err::none;
    });
}

int TTransactionQueue::get_Array_ScriptID(const QString& HeaderID, QString& ScriptIDArray) {
    ScriptIDArray.clear();
    return performOn(HeaderID, [&](THeadersItem& transaction) {
        ScriptIDArray = joinedIDs(transaction.Script);
        return transaction.Script.Count() == 0 ? err::scriptEmpty : err::none;
    });
}

int TTransactionQueue::get_Array_LastErrors(QString& ErrorsIDArray) {
    ErrorsIDArray.clear();
    if (!check_QueueComponents())
        return err::general;
    ErrorsIDArray = joinedIDs(LastErrors.List);
    Errors->setLastErrorCode(LastErrors.Count() == 0 ? err::errorsListEmpty : err::none);
    return Errors->LastErrorCode();
}

int TTransactionQueue::get_HeaderItem_Value(const QString& HeaderID, const QString& VariableName,
                                            QString& VariableValue) {
    VariableValue.clear();
    return performOn(HeaderID, [&](THeadersItem& transaction) {
        return readKey(transaction, transactionKeys, VariableName, VariableValue) ? err::none
                                                                                  : err::headerItemNotFound;
    });
}

int TTransactionQueue::performOn(const QString& HeaderID, const QString& ScriptItemID,
                                 const std::function<int(TScriptItem&)>& work) {
    return performOn(HeaderID, [&](THeadersItem& transaction) {
        if (transaction.Script.Count() == 0)
            return err::scriptEmpty;
        TScriptItem* item = transaction.Script.find(ScriptItemID);
        return item ? work(*item) : err::scriptItemNotFound;
    });
}

int TTransactionQueue::get_ScriptItem_Value(const QString& HeaderID, const QString& ScriptItemID,
                                            const QString& VariableName, QString& VariableValue) {
    VariableValue.clear();
    return performOn(HeaderID, ScriptItemID, [&](TScriptItem& item) {
        return readKey(item, itemKeys, VariableName, VariableValue) ? err::none : err::scriptItemNotFound;
    });
}

int TTransactionQueue::set_ScriptItem_Value(const QString& HeaderID, const QString& ScriptItemID,
                                            const QString& VariableName, const QString& VariableValue) {
    return performOn(HeaderID, ScriptItemID, [&](TScriptItem& item) {
        if (isKey(VariableName, "ID"))
            item.ID = VariableValue;
        else if (isKey(VariableName, "INPUT"))
            item.iString = VariableValue;
        else
            return err::notEnoughRights;
        return err::none;
    });
}

int TTransactionQueue::readError(const TTQErrorsItem* error, const QString& key, QString& value) {
    value.clear();
    return perform([&](QString&) {
        if (LastErrors.Count() == 0)
            return err::errorsListEmpty;
        return error && readKey(*error, errorKeys, key, value) ? err::none : err::errorItemNotFound;
    });
}

int TTransactionQueue::get_ErrorsItem_Value(const QString& ErrorsID, const QString& VariableName,
                                            QString& VariableValue) {
    const int index = find_Error(ErrorsID);
    return readError(index < 0 ? nullptr : &LastErrors.List.at(index), VariableName, VariableValue);
}

int TTransactionQueue::get_ErrorsItem_ValueByHeaderID(const QString& HeaderID, const QString& VariableName,
                                                      QString& VariableValue) {
    const TTQErrorsList& errors = LastErrors.List;
    const auto latest = std::ranges::find(errors.rbegin(), errors.rend(), HeaderID, &TTQErrorsItem::HeaderID);
    return readError(HeaderID.isEmpty() || latest == errors.rend() ? nullptr : &*latest, VariableName,
                     VariableValue);
}

} // namespace vexo
