#include "scripting/queue/transaction.h"

#include "common/error_container.h"
#include "common/misc.h"
#include "device/command_numbers.h"
#include "device/fiscal_device.h"
#include "platform/formats.h"
#include "scripting/language/row_text.h"
#include "scripting/transaction_queue.h"

#include <algorithm>

namespace vexo {
namespace {

using enum TTQItemStatus;

constexpr int secondsPerMinute = 60;
constexpr int newItemLifeMinutes = 60;

struct Command {
    quint16 number = 0;
    QString data;
};

std::optional<Command> split_ItemInput(const QString& iString) {
    QStringView data = iString;
    const auto beforeComma = takeUntil(data, ',');
    const auto number = parseCommandNumber(beforeComma.value_or(withoutBlanks(iString)));
    if (!number)
        return std::nullopt;
    return Command{.number = *number,
                   .data =
                       beforeComma ? TFDMisc::prepare_InputForSpecialSymbols(data.toString()) : QString()};
}

void update_StatusBytes(StatusByteTexts& texts, const TLowLevel& lowLevel) {
    for (int byte = 0; byte < lowLevel.statusBytes.ByteCountInUse(); ++byte)
        texts.at(byte) = QString::number(lowLevel.states().at(byte), 2).rightJustified(8, '0');
}

struct ItemFault {
    int code;
    TTQItemStatus status;
};

// The device's information begins with a code only when the request held a TAB.
std::optional<ItemFault> check_ItemAnswer(const TScriptItem& item, TFiscalDevice& device) {
    const auto command = split_ItemInput(item.iString);
    if (!command)
        return ItemFault{err::inputNotInteger, sis_WrongScriptItemInput};
    if (command->number != cmd::deviceInformation || command->data.isEmpty() || !item.iString.contains('\t'))
        return std::nullopt;
    const auto code = parseInteger(item.oString.section('\t', 0, 0));
    if (!code)
        return ItemFault{err::outputNotInteger, sis_WrongAnswer};
    if (*code == err::none)
        return std::nullopt;
    device.storeCode(*code);
    return ItemFault{*code, sis_ExecutedWithLogicalError};
}

/// The first check that the item fails, right after it was executed with this code.
std::optional<ItemFault> checkItem(const TScriptItem& item, int code, TFiscalDevice& device) {
    if (code != err::none)
        return ItemFault{code, sis_ExecutedWithStatusError};
    if (device.dd.LowLevel.ProtocolType() != TPacketFormat::protocol_Type2) {
        if (item.oString.startsWith('F'))
            return ItemFault{err::answerF, sis_ExecutedWithLogicalError};
        return std::nullopt;
    }
    if (device.commandCode() != err::none)
        return ItemFault{device.commandCode(), sis_ExecutedWithLogicalError};
    if (item.oString.isEmpty())
        return ItemFault{err::outputMissing, sis_MissAnswer};
    return check_ItemAnswer(item, device);
}

int report(TTransactionQueue& queue, int code) {
    queue.Errors->setLastErrorCode(code);
    return code;
}

} // namespace

int TScriptItem::Prepare(TTransactionQueue& queue) {
    if (!queue.canExecute())
        return err::general;
    iString = TFDMisc::prepare_InputForSpecialSymbols(iString);
    const auto command = split_ItemInput(iString);
    if (!command || command->number == 0) {
        Status = sis_UnPrepared;
        return report(queue, err::scriptItemWrongValue);
    }
    sb.fill("0");
    Status = sis_WaitingForExecution;
    return report(queue, err::none);
}

int TScriptItem::Execute(TTransactionQueue& queue, const QString& headerID) {
    if (!queue.canExecute())
        return err::general;
    TFiscalDevice& device = *queue.FiscalDevice;
    const auto command = split_ItemInput(iString);
    QString answer;
    int code = err::none;
    if (Status != sis_WaitingForExecution) {
        code = err::scriptItemInWrongState;
    } else if (!command) {
        code = err::scriptItemWrongValue;
    } else if (const int refused = queue.linkCheck ? queue.linkCheck() : err::none; refused != err::none) {
        code = refused;
        Status = sis_ExecutedWithStatusError;
    } else {
        Status = sis_Executing;
        sb.fill("0");
        const bool exchanged = device.customCommand(command->number, command->data, answer);
        Status = exchanged ? sis_Executed : sis_ExecutedWithStatusError;
        code = exchanged ? err::none : device.commandCode();
    }
    oString = answer;
    update_StatusBytes(sb, device.dd.LowLevel);
    eDateTime = queue.now();

    const Command sent = command.value_or(Command());
    return queue.conclude({.HeaderID = headerID,
                           .ScriptID = ID,
                           .CMD = sent.number,
                           .Input = sent.data,
                           .Output = oString,
                           .sb = sb,
                           .ErrorCode = code});
}

void TScriptItem::Assign(const TScriptItem& source) {
    ID = source.ID;
    iString = source.iString;
}

TScriptItem& TScriptValues::Insert(int Index) {
    const QDateTime now = queue_.now();
    return *items_.insert(items_.begin() + std::clamp(Index, 0, Count()),
                          {.ID = queue_.newIdentifier(),
                           .cDateTime = now,
                           .eDateTime = now.addSecs(newItemLifeMinutes * secondsPerMinute)});
}

TScriptItem* TScriptValues::find(const QString& ID) {
    const auto found = std::ranges::find(items_, ID, &TScriptItem::ID);
    return ID.isEmpty() || found == items_.end() ? nullptr : &*found;
}

void TScriptValues::Assign(const TScriptValues& source) {
    if (&source == this)
        return;
    Clear();
    for (const TScriptItem& item : source)
        Add().Assign(item);
}

THeadersItem::THeadersItem(TTransactionQueue& queue)
    : cDateTime(queue.now()), Script(queue), queue_(queue), id_(queue.newIdentifier()),
      eDateTime_(cDateTime.addSecs(queue.AutoDelete.Threshold() * secondsPerMinute)) {}

void THeadersItem::setID(const QString& ID) {
    queue_.Headers.List.change(*this, [&] { id_ = ID; });
}

void THeadersItem::set_ItemStatus(TTQItemStatus toValue) {
    queue_.Headers.List.change(*this, [&] { status_ = toValue; });
}

void THeadersItem::set_eDateTime(const QDateTime& toValue) {
    queue_.Headers.List.change(*this, [&] { eDateTime_ = toValue; });
}

int THeadersItem::Index() const {
    return queue_.Headers.List.indexOf(*this);
}

bool THeadersItem::isPending() const {
    return status_ == sis_UnPrepared || status_ == sis_WaitingForExecution;
}

int THeadersItem::Prepare() {
    return queue_.canExecute() ? report(queue_, prepareItems()) : err::general;
}

int THeadersItem::prepareItems() {
    if (Script.Count() == 0)
        return err::scriptEmpty;
    if (!isPending())
        return err::headerInWrongState;
    set_ItemStatus(sis_UnPrepared);
    for (int index = 0; index < Script.Count(); ++index) {
        if (const int code = Script.GetItem(index).Prepare(queue_); code != err::none)
            return code;
    }
    set_ItemStatus(sis_WaitingForExecution);
    return err::none;
}

int THeadersItem::Execute() {
    if (!queue_.canExecute())
        return err::general;
    if (Script.Count() == 0)
        return err::scriptEmpty;
    if (!isPending())
        return err::headerInWrongState;
    // Refused as a whole, so that the transaction can still be run later.
    if (queue_.FiscalDevice->busy())
        return err::busy;
    if (const int code = status_ == sis_UnPrepared ? Prepare() : err::none; code != err::none)
        return code;
    if (ScriptType != TScriptType::st_FiscalDevice)
        return err::scriptEngineNotSupported;
    queue_.FiscalDevice->add_DefaultDelimiters();
    return report(queue_, execute_Items());
}

int THeadersItem::execute_Items() {
    // The status keeps an event handler from deleting the transaction or adding to it, so it stays to the
    // end.
    set_ItemStatus(sis_Executing);
    int result = err::none;
    int itemsRun = 0;
    while (itemsRun < Script.Count() && (result == err::none || !StopOnFirstError)) {
        TScriptItem& item = Script.GetItem(itemsRun++);
        const int code = item.Execute(queue_, id_);
        if (const auto fault = checkItem(item, code, *queue_.FiscalDevice)) {
            item.Status = fault->status;
            result = result == err::none ? fault->code : result;
        }
    }
    if (result == err::none) {
        set_ItemStatus(sis_Executed);
        set_eDateTime(queue_.now());
    } else {
        set_ItemStatus(itemsRun > 1 ? sis_PartlyExecutedScript : sis_NotExecutedScript);
    }
    return result;
}

void THeadersItem::Assign(const THeadersItem& source) {
    setID(source.id_);
    Script.Assign(source.Script);
    StopOnFirstError = source.StopOnFirstError;
    ScriptType = source.ScriptType;
}

} // namespace vexo
