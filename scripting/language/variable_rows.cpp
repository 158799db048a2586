// Rows that create variables and change them.
#include "common/misc.h"
#include "platform/formats.h"
#include "scripting/language/row_parsers.h"
#include "scripting/language/row_text.h"
#include "scripting/language/script_run.h"

#include <cmath>

namespace vexo::rows {
namespace {

using enum TValueTypes;

constexpr int maxPadCount = 65535;
constexpr int lastYear = 9999;
/// A text that is appended to itself in a loop would otherwise take all of the computer's memory.
constexpr qsizetype maxTextLength = 1 << 24;

struct TimeUnit {
    QStringView name;
    int months = 0;
    int seconds = 0;
};

constexpr TimeUnit timeUnits[] = {
    {.name = u"year", .months = 12},    {.name = u"month", .months = 1}, {.name = u"day", .seconds = 86400},
    {.name = u"hour", .seconds = 3600}, {.name = u"min", .seconds = 60}, {.name = u"sec", .seconds = 1},
};

/// The second word of a keyword such as "var:byte:", as the row spells it.
QStringView secondWord(QStringView keyword) {
    takeField(keyword);
    return takeField(keyword);
}

RowStep store(TMyVar& target, const QString& value) {
    return {[&target, value] { target.CurrentValue = value; }};
}

QString sum(const TMyVar& variable, QStringView amount, int sign) {
    if (isWholeNumberType(variable.ValueType)) {
        const qint64 result = required(parseInteger(variable.CurrentValue), err::general) +
                              sign * qint64(required(parseInteger(amount), err::general));
        require(isInRange(result, variable.ValueType), err::invalidParameterValue);
        return QString::number(result);
    }
    if (variable.ValueType != vt_Real)
        return variable.CurrentValue;
    const double result = required(parseReal(variable.CurrentValue), err::general) +
                          sign * required(parseReal(amount), err::general);
    require(std::isfinite(result), err::invalidParameterValue);
    return formatReal(result);
}

QDateTime shifted(const QDateTime& moment, QStringView unitName, qint64 amount) {
    for (const TimeUnit& unit : timeUnits) {
        if (unitName.compare(unit.name, Qt::CaseInsensitive) != 0)
            continue;
        const qint64 months = amount * unit.months;
        require(std::abs(months) <= 12 * lastYear, err::invalidParameterValue);
        const QDateTime result = moment.addMonths(int(months)).addSecs(amount * unit.seconds);
        const int year = result.date().year();
        require(year >= 1 && year <= lastYear, err::invalidParameterValue);
        return result;
    }
    return moment;
}

void append(QString& text, QStringView tail) {
    require(text.size() + tail.size() <= maxTextLength, err::invalidParameterValue);
    text += tail;
}

RowStep storePadded(TMyVar& target, QStringView side, QStringView countText, QStringView padText) {
    const qint64 count = required(parseInteger64(countText), err::scriptSyntax);
    require(!padText.isEmpty(), err::scriptSyntax);
    require(count <= maxPadCount, err::invalidParameterValue);
    const TPadCase padCase = side == u"left" ? TPadCase::pcLeft : TPadCase::pcRight;
    return store(target, TFDMisc::padString(target.CurrentValue, padText.toString(),
                                            int(std::max<qint64>(count, 0)), padCase));
}

} // namespace

RowStep createVariable(ScriptRun& run, const ScriptRow& row) {
    const TValueTypes type = required(valueTypeNamed(secondWord(row.keyword)), err::scriptSyntax);
    QStringView value = row.arguments;
    const QStringView name = withoutBlanks(takeField(value));
    if (type != vt_String)
        value = withoutBlanks(value);
    require(check_ValueForType(value, type), err::invalidParameterValue);
    if (isWholeNumberType(type))
        require(isInRange(parseInteger(value).value_or(0), type), err::invalidParameterValue);
    return {[&run, name, type, value] {
        run.addVariable(name, {.ValueType = type, .CurrentValue = value.toString()});
    }};
}

RowStep setVariable(ScriptRun& run, const ScriptRow& row) {
    QStringView value = row.arguments;
    TMyVar& target = run.variable(withoutBlanks(takeField(value)));
    return {[&target, value] {
        require(check_ValueForType(value, target.ValueType), err::general);
        target.CurrentValue = value.toString();
    }};
}

RowStep copyVariable(ScriptRun& run, const ScriptRow& row) {
    QStringView rest = row.arguments;
    TMyVar& target = run.variable(takeField(rest));
    const TMyVar& source = run.variable(rest);
    require(source.ValueType == target.ValueType, err::invalidParameter);
    return store(target, source.CurrentValue);
}

RowStep addToVariable(ScriptRun& run, const ScriptRow& row) {
    QStringView amount = row.arguments;
    TMyVar& target = run.variable(withoutBlanks(takeField(amount)));
    const int sign = row.kind == TIdentType::it_Var_IncValue ? 1 : -1;
    return {[&target, amount, sign] { target.CurrentValue = sum(target, amount, sign); }};
}

RowStep shiftDate(ScriptRun& run, const ScriptRow& row) {
    QStringView amountText = row.arguments;
    TMyVar& target = run.variable(takeField(amountText), vt_DateTime);
    const QStringView unit = takeField(amountText);
    const int sign = row.kind == TIdentType::it_Var_IncDate ? 1 : -1;
    return {[&target, unit, amountText, sign] {
        const QDateTime moment = required(parseDateTime(target.CurrentValue), err::general);
        const qint64 amount = required(parseInteger(amountText), err::general);
        require(amount != 0, err::general);
        target.CurrentValue = formatDateTime(shifted(moment, unit, sign * std::abs(amount)));
    }};
}

RowStep appendVariables(ScriptRun& run, const ScriptRow& row) {
    QStringView names = row.arguments;
    TMyVar& target = run.variable(takeField(names), vt_String);
    QList<const TMyVar*> sources;
    for (const QStringView name : names.split(':'))
        sources.append(&run.variable(name));
    return {[&target, sources] {
        QString tail;
        for (const TMyVar* source : sources)
            append(tail, source->CurrentValue);
        append(target.CurrentValue, tail);
    }};
}

RowStep appendText(ScriptRun& run, const ScriptRow& row) {
    QStringView text = row.arguments;
    TMyVar& target = run.variable(takeField(text), vt_String);
    return {[&target, text] { append(target.CurrentValue, text); }};
}

RowStep pad(ScriptRun& run, const ScriptRow& row) {
    QStringView rest = row.arguments;
    const QStringView count = takeField(rest);
    const QStringView padText = takeField(rest);
    return storePadded(run.variable(rest), secondWord(row.keyword), count, padText);
}

RowStep padWithVariables(ScriptRun& run, const ScriptRow& row) {
    QStringView rest = row.arguments;
    const QStringView side = takeField(rest);
    const QStringView countName = takeField(rest);
    const QStringView textName = takeField(rest);
    require(!countName.isEmpty() && !textName.isEmpty(), err::scriptSyntax);
    return storePadded(run.variable(rest), side, run.variable(countName).CurrentValue,
                       run.variable(textName).CurrentValue);
}

} // namespace vexo::rows
