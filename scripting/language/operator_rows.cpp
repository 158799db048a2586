// Rows that speak to the operator, and rows that set how the run behaves.
#include "common/misc.h"
#include "platform/formats.h"
#include "scripting/language/row_parsers.h"
#include "scripting/language/row_text.h"
#include "scripting/language/script_run.h"
#include "scripting/script_engine.h"

namespace vexo::rows {
namespace {

using enum TIdentType;

struct FormatField {
    TIdentType kind;
    QChar FormatSettings::*separator = nullptr;
    QString FormatSettings::*pattern = nullptr;
};

constexpr FormatField formatFields[] = {
    {.kind = it_Set_DateSeparator, .separator = &FormatSettings::DateSeparator},
    {.kind = it_Set_TimeSeparator, .separator = &FormatSettings::TimeSeparator},
    {.kind = it_Set_DecimalSeparator, .separator = &FormatSettings::DecimalSeparator},
    {.kind = it_Set_ShortDateFormat, .pattern = &FormatSettings::ShortDateFormat},
    {.kind = it_Set_ShortTimeFormat, .pattern = &FormatSettings::ShortTimeFormat},
    {.kind = it_Set_LongTimeFormat, .pattern = &FormatSettings::LongTimeFormat},
    {.kind = it_Set_LongDateFormat, .pattern = &FormatSettings::LongDateFormat},
};

// An empty pattern would take the date or the time out of every later text of the whole engine.
void apply_FormatSetting(TIdentType kind, const QString& value) {
    require(!value.isEmpty(), err::general);
    const FormatField& field = *std::ranges::find(formatFields, kind, &FormatField::kind);
    if (field.pattern)
        updateFormatSettings([&](FormatSettings& formats) { formats.*field.pattern = value; });
    else
        updateFormatSettings([&](FormatSettings& formats) { formats.*field.separator = value.front(); });
}

QString boxText(const ScriptRow& row) {
    return replace_SpecialSymbols(row.arguments).value_or(QString());
}

RowStep show(ScriptRun& run, const QString& text) {
    return {[&run, text] { run.engine.misc->show_MyInfo(text); }};
}

} // namespace

RowStep message(ScriptRun& run, const ScriptRow& row) {
    return row.arguments.isEmpty() ? RowStep() : show(run, boxText(row));
}

RowStep showVariable(ScriptRun& run, const ScriptRow& row) {
    const QStringView name = withoutBlanks(row.arguments);
    const QString& value = run.variable(name).CurrentValue;
    return show(run, QString("The value of the variable \"%1\" is: \r\n\"%2\"").arg(name, value));
}

RowStep printVariable(ScriptRun& run, const ScriptRow& row) {
    const QStringView name = withoutBlanks(row.arguments);
    const QString text = name.toString() + " := " + run.variable(name).CurrentValue;
    return {[&engine = run.engine, text] {
        if (engine.OnPrintValue)
            engine.OnPrintValue(engine.currentIndex, text);
    }};
}

RowStep exitQuestion(ScriptRun& run, const ScriptRow& row) {
    return {[&run, row] {
        if (run.ask(boxText(row), row.kind == it_ExitQYes)) {
            run.continueAt(run.rowCount() - 1);
            run.engine.interruptExecution = true;
        }
    }};
}

RowStep pause(ScriptRun& run, const ScriptRow& row) {
    const qint64 length =
        row.arguments.isEmpty() ? 0 : required(parseInteger(row.arguments), err::scriptSyntax);
    if (length == 0)
        return {};
    return {[&run, length] { run.engine.sleep_Interruptible(std::chrono::milliseconds(std::abs(length))); }};
}

RowStep stopAfterError(ScriptRun& run, const ScriptRow& row) {
    if (row.arguments.isEmpty())
        return {};
    const bool stop = row.arguments.compare(u"true", Qt::CaseInsensitive) == 0;
    return {[&run, stop] { run.engine.stopOnError = stop; }};
}

RowStep setFormat(ScriptRun&, const ScriptRow& row) {
    return {[row] { apply_FormatSetting(row.kind, row.arguments.toString().toLower()); }};
}

} // namespace vexo::rows
