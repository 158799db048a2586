#include "device/catalogue/command.h"

#include "common/error_codes.h"
#include "common/misc.h"
#include "device/catalogue/answer_parsing.h"
#include "device/catalogue/checks.h"
#include "device/exchange.h"
#include "device/fiscal_device.h"

#include <QScopeGuard>

#include <algorithm>

namespace vexo {
namespace {

QString delimiterOf(const TIOItem& parameter) {
    return TFDMisc::prepare_SpecialSymbol(parameter.Delimiter.Value);
}

QStringList delimitersOf(const TIOParameters& parameters) {
    QStringList delimiters;
    for (const TIOItem& parameter : parameters)
        delimiters << delimiterOf(parameter);
    delimiters.removeDuplicates();
    return delimiters;
}

QString wireValueOf(const TIOItem& input) {
    const TParameterType type = input.Properties.ValueType;
    const bool real = type != TParameterType::ptInteger && type != TParameterType::ptString;
    return real ? QString(input.Value).replace(',', '.') : input.Value;
}

/// A delimiter inside a value would shift the later fields: an article's name could set its price.
bool shiftsFields(const TIOItem& input, const QStringList& delimiters, const TDeviceDependent& description) {
    // With the letter mapping, special symbols are expanded on the way to the device.
    const QString value = description.usesMkhedruli()
                              ? TFDMisc::prepare_InputForSpecialSymbols(wireValueOf(input))
                              : wireValueOf(input);
    return std::ranges::any_of(delimiters, [&](const QString& delimiter) {
        return !delimiter.isEmpty() && value.contains(delimiter);
    });
}

int check_Input(const TIOParameters& inputs, const TDeviceDependent& description) {
    const QStringList delimiters = delimitersOf(inputs);
    const DeviceEncoding encoding{.codePage = description.CodePage, .mkhedruli = description.usesMkhedruli()};
    for (const TIOItem& input : inputs) {
        if (shiftsFields(input, delimiters, description))
            return err::invalidParameter;
        if (const int code = checkInput(input, encoding); code != err::none)
            return code;
    }
    return err::none;
}

int check_Output(const TIOParameters& outputs) {
    for (const TIOItem& output : outputs) {
        if (const int code = checkOutput(output); code != err::none)
            return code;
    }
    return outputs.empty() ? err::answerIndexOutOfRange : err::none;
}

QString build_InputString(const TIOParameters& inputs) {
    QString text;
    for (const TIOItem& input : inputs) {
        if (input.Delimiter.RelativePosition == TDelimiterPositionStyle::BeforeParameter)
            text += delimiterOf(input) + wireValueOf(input);
        else
            text += wireValueOf(input) + delimiterOf(input);
    }
    return text;
}

} // namespace

void TCommandsItem::setValue(int value) {
    value_ = value;
    nameAfterNumbers();
}

void TCommandsItem::setVariant(quint16 variant) {
    variant_ = variant;
    nameAfterNumbers();
}

void TCommandsItem::setVersion(quint16 version) {
    version_ = version;
    nameAfterNumbers();
}

void TCommandsItem::nameAfterNumbers() {
    HumanName = QString::asprintf("command%dVariant%dVersion%d", value_, variant_, version_);
}

bool TCommandsItem::Prepare() {
    if (!owner_ || owner_->busy())
        return false;
    iString.clear();
    oString.clear();
    prepared_ = false;
    if (CheckInput) {
        const int code = check_Input(iParams, owner_->dd);
        owner_->storeCode(code);
        if (code != err::none)
            return false;
    }
    iString = build_InputString(iParams);
    prepared_ = true;
    return true;
}

bool TCommandsItem::Execute() {
    if (!owner_ || owner_->busy())
        return false;
    const auto catalogue = owner_->dd.cmds.keepAlive();
    const auto restoreDelimiters = qScopeGuard([this] { owner_->resetDelimiters(); });

    clearOutputs();
    if (!prepared_ && !Prepare())
        return false;
    prepared_ = false;

    owner_->delimitersList = delimitersOf(oParams);
    const bool exchanged = owner_->customCommand(quint16(value_), iString, oString);
    // An event handler may have run this very command in the meantime.
    clearOutputs();
    return readAnswer() && exchanged;
}

void TCommandsItem::clearOutputs() {
    for (TIOItem& output : oParams)
        output.Value.clear();
}

/// False when the output check fails.
bool TCommandsItem::readAnswer() {
    if (const int code = owner_->commandCode(); code != err::none) {
        if (owner_->dd.LowLevel.ProtocolType() == TPacketFormat::protocol_Type2 && !oParams.empty())
            oParams.front().Value = QString::number(code);
        return true;
    }
    owner_->storeCode(parseAnswer(ParsingCase, oString, owner_->answerFieldsList, oParams));
    if (!CheckOutput || ParsingCase != TParsingCaseType::pct_StandartDelimiters)
        return true;
    const int code = check_Output(oParams);
    owner_->storeCode(code);
    return code == err::none;
}

void TCommandsItem::Assign(const TCommandsItem& source) {
    TFiscalDevice* const owner = owner_;
    *this = source;
    owner_ = owner;
    prepared_ = false;
}

TCommandsItem& TCustomCommands::Add() {
    return items_->emplace_back(owner_);
}

TCommandsItem& TCustomCommands::Insert(std::size_t index) {
    return *items_->emplace(begin() + std::min(index, size()), owner_);
}

void TCustomCommands::clear() {
    items_ = std::make_shared<Items>();
}

void TCustomCommands::Assign(const TCustomCommands& source) {
    const std::shared_ptr<const Items> sourceItems = source.items_;
    clear();
    for (const TCommandsItem& command : *sourceItems)
        Add().Assign(command);
}

} // namespace vexo
