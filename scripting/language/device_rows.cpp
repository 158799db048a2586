// Rows that send a command to the device, set or read its clock, or take its answer apart.
#include "device/command_numbers.h"
#include "platform/formats.h"
#include "scripting/language/row_parsers.h"
#include "scripting/language/row_text.h"
#include "scripting/language/script_run.h"
#include "scripting/script_engine.h"

#include <algorithm>

namespace vexo::rows {
namespace {

using enum TValueTypes;

RowStep sendWithRowEvent(ScriptRun& run, quint16 number, const QString& data) {
    return {[&engine = run.engine, number, data] {
        const int code = engine.execute_DeviceCommandRow(number, data);
        if (code != err::none) {
            // Unlike other rows, this one is left behind even when it fails.
            ++engine.currentIndex;
            throw RowFailure{.code = code};
        }
    }};
}

QString send(ScriptRun& run, quint16 number, const QString& data) {
    const TScriptEngine::Exchange exchange = run.engine.exchange(number, data);
    require(exchange.code == err::none, exchange.code);
    return exchange.outputText;
}

RowStep sendVariable(ScriptRun& run, QStringView numberText, QStringView name) {
    const quint16 number = required(parseCommandNumber(numberText), err::scriptSyntax);
    const TMyVar& data = run.variable(name);
    require(data.ValueType != vt_Boolean, err::scriptSyntax);
    return {[&run, number, &data] { send(run, number, data.CurrentValue); }};
}

/// The device's own form, whatever formats a script has set.
QString get_PCDateTimeText(const ScriptRun& run) {
    return formatDateTime(run.engine.now(), u"dd-mm-yy hh':'nn':'ss");
}

QStringView get_FieldByNumber(QStringView answer, int number) {
    require(number >= 0, err::general);
    for (;; --number) {
        require(!answer.isEmpty(), err::answerIndexOutOfRange);
        const auto end = std::ranges::find_if(answer, [](QChar c) { return c == '\t' || c == ','; });
        if (number == 0)
            return {answer.begin(), end};
        answer = answer.mid(end - answer.begin() + 1);
    }
}

QString fieldAsValue(QStringView field, TValueTypes type) {
    // Devices say "passed" with a "P" or with the code 0.
    if (type == vt_Boolean)
        return field == u"0" || field.compare(u"P", Qt::CaseInsensitive) == 0 ? "true" : "false";
    if (type == vt_DateTime)
        require(check_ValueForType(field, type), err::general);
    return field.toString();
}

} // namespace

RowStep command(ScriptRun& run, const ScriptRow& row) {
    QStringView data = row.arguments;
    const auto beforeComma = takeUntil(data, ',');
    const quint16 number =
        required(parseCommandNumber(beforeComma.value_or(data)), err::invalidParameterValue);
    return sendWithRowEvent(run, number, beforeComma ? data.toString() : QString());
}

RowStep commandWithBraces(ScriptRun& run, const ScriptRow& row) {
    QStringView rest = row.arguments;
    const QStringView number = takeField(rest, '{');
    return sendVariable(run, number, takeField(rest, '}'));
}

RowStep commandWithVariable(ScriptRun& run, const ScriptRow& row) {
    QStringView rest = row.arguments;
    const QStringView number = takeField(rest);
    return sendVariable(run, number, rest);
}

RowStep setClockToNow(ScriptRun& run, const ScriptRow&) {
    return sendWithRowEvent(run, cmd::setDateTime, get_PCDateTimeText(run));
}

RowStep setClockToText(ScriptRun& run, const ScriptRow& row) {
    return sendWithRowEvent(run, cmd::setDateTime, row.arguments.toString());
}

RowStep setClockFromVariable(ScriptRun& run, const ScriptRow& row) {
    const TMyVar& moment = run.variable(row.arguments, vt_DateTime);
    require(check_ValueForType(moment.CurrentValue, vt_DateTime), err::scriptSyntax);
    return {[&run, &moment] { send(run, cmd::setDateTime, moment.CurrentValue); }};
}

RowStep readClock(ScriptRun& run, const ScriptRow&) {
    return sendWithRowEvent(run, cmd::readDateTime, {});
}

RowStep readClockIntoVariable(ScriptRun& run, const ScriptRow& row) {
    TMyVar& target = run.variable(row.arguments, vt_DateTime);
    return {[&run, &target] {
        const QString answer = send(run, cmd::readDateTime, {});
        target.CurrentValue = formatDateTime(required(parseDateTime(answer), err::general));
    }};
}

RowStep storeAnswer(ScriptRun& run, const ScriptRow& row) {
    TMyVar& target = run.variable(row.arguments, vt_String);
    return {[&run, &target] { target.CurrentValue = run.engine.last_Output(); }};
}

RowStep storeAnswerField(ScriptRun& run, const ScriptRow& row) {
    QStringView rest = row.arguments;
    const int number = required(parseInteger(takeField(rest)), err::scriptSyntax);
    TMyVar& target = run.variable(withoutBlanks(rest));
    return {[&run, &target, number] {
        target.CurrentValue.clear();
        target.CurrentValue =
            fieldAsValue(get_FieldByNumber(run.engine.last_Output(), number), target.ValueType);
    }};
}

} // namespace vexo::rows
