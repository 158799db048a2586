#include "scripting/language/row_forms.h"

#include "scripting/language/row_parsers.h"
#include "scripting/language/row_text.h"

namespace vexo {
namespace {

using enum TIdentType;

/// A keyword inside a row counts only for the forms of the family to which the row was assigned.
enum class TGeneralRowTypes {
    grt_Nothing,
    grt_DirectFiscalCommand,
    grt_PredefinedCommand,
    grt_OperationWithVar,
    grt_EngineCommand
};

constexpr auto direct = TGeneralRowTypes::grt_DirectFiscalCommand;
constexpr auto predefined = TGeneralRowTypes::grt_PredefinedCommand;
constexpr auto variable = TGeneralRowTypes::grt_OperationWithVar;
constexpr auto engine = TGeneralRowTypes::grt_EngineCommand;

/// Where the arguments begin when other text stands before the keyword.
enum class Embedded { ByFieldCount, AfterKeyword, Malformed };

struct RowForm {
    QStringView keyword;
    TIdentType kind = it_Nothing;
    RowParser* parse = nullptr;
    TGeneralRowTypes family = TGeneralRowTypes::grt_Nothing;
    Embedded embedded = Embedded::ByFieldCount;
};

// The first match wins, so a keyword stands before every keyword that it begins with.
constexpr RowForm forms[] = {
    {u"execute:varinput:", it_FPCommandWitVar, rows::commandWithVariable, direct},

    {u"$", it_Set_DateTime_PC, rows::setClockToNow},
    {u"set:datetime:now", it_Set_DateTime_PC, rows::setClockToNow, predefined},
    {u"set:date_time:now", it_Set_DateTime_PC, rows::setClockToNow, predefined},
    {u"set:datetime:from:", it_Set_DateTime_FromVar, rows::setClockFromVariable, predefined},
    {u"set:date_time:from:", it_Set_DateTime_FromVar, rows::setClockFromVariable, predefined},
    {u"set:date_time:", it_Set_DateTime_Custom, rows::setClockToText, predefined, Embedded::AfterKeyword},
    {u"set:datetime:", it_Set_DateTime_Custom, rows::setClockToText, predefined, Embedded::AfterKeyword},
    {u"get:datetime:to:", it_Get_DateTime_ToVar, rows::readClockIntoVariable, predefined},
    {u"get:date_time:to:", it_Get_DateTime_ToVar, rows::readClockIntoVariable, predefined},
    {u"get:date_time:", it_Get_DateTime, rows::readClock, predefined},
    {u"get:datetime:", it_Get_DateTime, rows::readClock, predefined},

    {u"var:integer:", it_Var_Create, rows::createVariable, variable, Embedded::Malformed},
    {u"var:byte:", it_Var_Create, rows::createVariable, variable, Embedded::Malformed},
    {u"var:word:", it_Var_Create, rows::createVariable, variable, Embedded::Malformed},
    {u"var:real:", it_Var_Create, rows::createVariable, variable, Embedded::Malformed},
    {u"var:string:", it_Var_Create, rows::createVariable, variable, Embedded::Malformed},
    {u"var:datetime:", it_Var_Create, rows::createVariable, variable, Embedded::Malformed},
    {u"var:boolean:", it_Var_Create, rows::createVariable, variable, Embedded::Malformed},
    {u"set:var:fromvar:", it_Var_FromVar, rows::copyVariable, variable},
    {u"set:var:", it_Var_Modification, rows::setVariable, variable, Embedded::Malformed},
    {u"show:var:", it_Var_ShowValue, rows::showVariable, variable, Embedded::Malformed},
    {u"inc:var:", it_Var_IncValue, rows::addToVariable, variable, Embedded::Malformed},
    {u"dec:var:", it_Var_DecValue, rows::addToVariable, variable, Embedded::Malformed},
    {u"incdate:", it_Var_IncDate, rows::shiftDate, variable},
    {u"decdate:", it_Var_DecDate, rows::shiftDate, variable},
    {u"concat:vars:", it_Var_ConcatVars, rows::appendVariables, variable},
    {u"concat:varandvalue:", it_Var_ConcatVarAndValue, rows::appendText, variable},
    {u"padvar:left:", it_Var_Padding, rows::pad, variable},
    {u"padvar:right:", it_Var_Padding, rows::pad, variable},
    {u"print:var:", it_Var_Print, rows::printVariable, variable, Embedded::Malformed},
    {u"padingwith:", it_Var_PaddingWith, rows::padWithVariables, variable},

    {u"*", it_WhileCycleStart, rows::cycleStart},
    {u":", it_Undefined_Label, rows::label},
    {u"goto:", it_GotoCycleEnd, rows::jump, engine, Embedded::AfterKeyword},
    {u"break:", it_BreakCycle, rows::leaveCycle, engine},
    {u"get:output:", it_Get_OutputToVar, rows::storeAnswer, engine},
    {u"get:fieldby:", it_Get_FieldByNumToVar, rows::storeAnswerField, engine},
    {u"if:", it_Var_EqualTo, rows::evaluate_IfRow, engine}, // the row's symbol settles the kind
    {u"if_question:yes:", it_IfQuestion_Yes, rows::evaluate_IfQuestion, engine, Embedded::AfterKeyword},
    {u"if_question:no:", it_IfQuestion_No, rows::evaluate_IfQuestion, engine, Embedded::AfterKeyword},
    {u"then:"}, // a branch runs only through its condition
    {u"else:"},

    {u"^", it_Message, rows::message},
    {u"exit_question:yes:", it_ExitQYes, rows::exitQuestion, engine, Embedded::AfterKeyword},
    {u"exit_question:no:", it_ExitQNo, rows::exitQuestion, engine, Embedded::AfterKeyword},
    {u"#", it_Sleep, rows::pause},
    {u"set:date_separator:", it_Set_DateSeparator, rows::setFormat, engine},
    {u"set:time_separator:", it_Set_TimeSeparator, rows::setFormat, engine},
    {u"set:decimal_separator:", it_Set_DecimalSeparator, rows::setFormat, engine},
    {u"set:short_date_format:", it_Set_ShortDateFormat, rows::setFormat, engine},
    {u"set:short_time_format:", it_Set_ShortTimeFormat, rows::setFormat, engine},
    {u"set:long_time_format:", it_Set_LongTimeFormat, rows::setFormat, engine},
    {u"set:long_date_format:", it_Set_LongDateFormat, rows::setFormat, engine},
    {u"stop_after_error:", it_StopAfterError, rows::stopAfterError, engine, Embedded::AfterKeyword},

    {u"/*", it_Comments, rows::comment},
    {u"{", it_Comments, rows::comment},
    {u"/", it_Comments, rows::comment},
    {u";", it_Comments, rows::comment},
};

struct FamilyMark {
    QStringView keyword;
    TGeneralRowTypes family;
};

// For a row that begins with no keyword: the first of these that it holds, and that has the row's initial.
constexpr FamilyMark familyMarks[] = {
    {u"set:datetime:", predefined},
    {u"set:var:", variable},
    {u"show:var:", variable},
    {u"set:date_separator:", engine},
    {u"set:time_separator:", engine},
    {u"set:decimal_separator:", engine},
    {u"set:short_date_format:", engine},
    {u"set:short_time_format:", engine},
    {u"set:long_time_format:", engine},
    {u"set:long_date_format:", engine},
    {u"set:date_time:", predefined},
    {u"stop_after_error:", engine},
    {u"get:date_time:", predefined},
    {u"get:datetime:", predefined},
    {u"get:output:", engine},
    {u"get:fieldby:", engine},
    {u"exit_question:yes:", engine},
    {u"exit_question:no:", engine},
    {u"execute:", direct},
    {u"var", variable},
    {u"inc:var:", variable},
    {u"if:", engine},
    {u"incdate:", variable},
    {u"if_question:", engine},
    {u"dec:var:", variable},
    {u"decdate:", variable},
    {u"break:", engine},
    {u"concat:", variable},
    {u"padvar:", variable},
    {u"print:var:", variable},
    {u"padingwith:", variable},
};

struct ComparisonSymbol {
    QStringView field;
    TIdentType kind;
};

constexpr ComparisonSymbol comparisonSymbols[] = {
    {u":<:", it_Var_LessThan},    {u":<=:", it_Var_LessThanOrEqualTo},
    {u":=:", it_Var_EqualTo},     {u":>=:", it_Var_GreaterThanOrEqualTo},
    {u":>:", it_Var_GreaterThan}, {u":<>:", it_Var_DifferentThan},
};

bool sameInitial(QStringView text, QStringView keyword) {
    return text.front().toLower() == keyword.front();
}

bool beginsWith(QStringView text, QStringView keyword) {
    return sameInitial(text, keyword) && text.startsWith(keyword, Qt::CaseInsensitive);
}

qsizetype findKeyword(QStringView text, QStringView keyword) {
    return sameInitial(text, keyword) ? text.indexOf(keyword, 0, Qt::CaseInsensitive) : -1;
}

TGeneralRowTypes get_GeneralRowType(QStringView text) {
    const QStringView firstField = text.left(text.indexOf(':'));
    if ((sameInitial(text, u"get:") && !beginsWith(text, u"get:")) ||
        (sameInitial(text, u"var") && findKeyword(firstField, u"var") < 0))
        return TGeneralRowTypes::grt_Nothing;
    for (const FamilyMark& mark : familyMarks) {
        if (findKeyword(text, mark.keyword) < 0)
            continue;
        const bool misplaced = mark.family == predefined && !beginsWith(text, mark.keyword.first(4));
        return misplaced ? TGeneralRowTypes::grt_Nothing : mark.family;
    }
    return TGeneralRowTypes::grt_Nothing;
}

ScriptRow rowOf(const RowForm& form, QStringView text, qsizetype keywordStart) {
    ScriptRow row{.kind = form.kind,
                  .parse = form.parse,
                  .keyword = text.mid(keywordStart, form.keyword.size()),
                  .arguments = text.mid(keywordStart + form.keyword.size())};
    if (keywordStart > 0 && form.embedded == Embedded::Malformed)
        row.parse = rows::malformed;
    if (keywordStart > 0 && form.embedded == Embedded::ByFieldCount) {
        row.arguments = text;
        for (qsizetype fields = form.keyword.count(u':'); fields > 0; --fields)
            takeUntil(row.arguments, ':');
    }
    return row;
}

ScriptRow matchKeyword(QStringView text) {
    for (const RowForm& form : forms) {
        if (beginsWith(text, form.keyword))
            return rowOf(form, text, 0);
    }
    const TGeneralRowTypes family = get_GeneralRowType(text);
    if (family == TGeneralRowTypes::grt_Nothing)
        return {};
    for (const RowForm& form : forms) {
        const qsizetype start = form.family == family ? findKeyword(text, form.keyword) : -1;
        if (start >= 0)
            return rowOf(form, text, start);
    }
    return {};
}

// The symbol in its own place comes first, so that one in the statement can't change the comparison.
TIdentType comparisonKind(QStringView text, QStringView arguments) {
    const QStringView afterName = arguments.mid(std::max<qsizetype>(arguments.indexOf(':'), 0));
    for (const ComparisonSymbol& symbol : comparisonSymbols) {
        if (afterName.startsWith(symbol.field))
            return symbol.kind;
    }
    for (const ComparisonSymbol& symbol : comparisonSymbols) {
        if (text.contains(symbol.field))
            return symbol.kind;
    }
    return it_Nothing;
}

} // namespace

ScriptRow identifyRow(QStringView text) {
    text = withoutLeadingBlanks(text);
    if (text.isEmpty())
        return {};
    if (text.front() >= '0' && text.front() <= '9') {
        if (text.contains('{') && text.contains('}'))
            return {.kind = it_FPCommandWitVar2, .parse = rows::commandWithBraces, .arguments = text};
        return {.kind = it_FPCommand, .parse = rows::command, .arguments = text};
    }
    ScriptRow row = matchKeyword(text);
    if (isComparison(row.kind))
        row.kind = comparisonKind(text, row.arguments);
    return row.kind == it_Nothing ? ScriptRow() : row;
}

bool isComparison(TIdentType kind) {
    return kind >= it_Var_LessThan && kind <= it_Var_DifferentThan;
}

} // namespace vexo
