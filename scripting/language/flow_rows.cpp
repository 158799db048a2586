// Rows that decide which row comes next. All but "break:" do so while they are parsed, which lets a dry
// run follow them.
#include "platform/formats.h"
#include "scripting/language/row_parsers.h"
#include "scripting/language/row_text.h"
#include "scripting/language/script_run.h"
#include "scripting/script_engine.h"

namespace vexo::rows {
namespace {

constexpr QStringView thenKeyword = u"then:";
constexpr QStringView elseKeyword = u"else:";

/// The indices of the "then:" and "else:" rows behind a condition.
struct Branches {
    std::optional<int> thenRow;
    std::optional<int> elseRow;
};

Branches branchesOfCurrentRow(const ScriptRun& run) {
    Branches branches;
    int next = run.engine.currentIndex + 1;
    if (run.row(next).startsWith(thenKeyword))
        branches.thenRow = next++;
    if (run.row(next).startsWith(elseKeyword))
        branches.elseRow = next;
    return branches;
}

RowStep enterBranch(ScriptRun& run, std::optional<int> index) {
    if (!index)
        return {};
    run.engine.currentIndex = *index;
    QStringView statement = run.row(*index);
    takeField(statement);
    return {.statement = statement};
}

/// A label with a comma in its name can be defined but not used.
TLabelSupportWhileCycle* labelToUse(ScriptRun& run, QStringView name) {
    TLabelSupportWhileCycle* label = run.findLabel(name);
    require(label == nullptr || !name.contains(','), err::general);
    return label;
}

} // namespace

RowStep malformed(ScriptRun&, const ScriptRow&) {
    throw RowFailure{.code = err::scriptSyntax};
}

RowStep comment(ScriptRun& run, const ScriptRow& row) {
    if (row.keyword == u"/*" || row.keyword == u"{")
        run.flagForComments = true;
    const bool closesAtOnce = row.keyword == u"/*" && row.arguments.startsWith('/');
    if (closesAtOnce || row.arguments.contains('}') || row.arguments.contains(u"*/"))
        run.flagForComments = false;
    return {};
}

RowStep cycleStart(ScriptRun& run, const ScriptRow& row) {
    QStringView name = row.arguments;
    const int count = required(parseInteger(takeField(name, ',')), err::scriptSyntax);
    const int index = run.engine.currentIndex;
    // A cycle that was left early goes on counting when it is entered again.
    const TLabelSupportWhileCycle* known = run.findLabel(name);
    if (known == nullptr || known->begin_LineIndex != index)
        run.setLabel(name, {.isCycle = true, .begin_LineIndex = index, .var_ValueTo = count});
    return {};
}

RowStep label(ScriptRun& run, const ScriptRow& row) {
    if (withoutBlanks(row.arguments).isEmpty())
        return {};
    TLabelSupportWhileCycle* known = labelToUse(run, row.arguments);
    if (known == nullptr) {
        run.setLabel(row.arguments, {.begin_LineIndex = run.engine.currentIndex});
    } else if (known->isCycle) {
        if (++known->var_ValueFrom < known->var_ValueTo)
            run.continueAt(known->begin_LineIndex + 1);
        else
            known->var_ValueFrom = 0;
    }
    return {};
}

RowStep jump(ScriptRun& run, const ScriptRow& row) {
    const TLabelSupportWhileCycle* known = labelToUse(run, row.arguments);
    if (known != nullptr && !known->isCycle)
        run.continueAt(known->begin_LineIndex + 1);
    return {};
}

RowStep leaveCycle(ScriptRun& run, const ScriptRow& row) {
    const int end = required(run.findCycleEnd(row.arguments), err::scriptSyntax);
    return {[&run, end] { run.continueAt(end + 1); }};
}

RowStep evaluate_IfRow(ScriptRun& run, const ScriptRow& row) {
    QStringView rest = row.arguments;
    const TMyVar* left = run.find_Variable(takeField(rest));
    takeField(rest);
    const auto rightName = takeUntil(rest, ':');
    const TMyVar* right = run.find_Variable(rightName.value_or(rest));
    const auto met = left && right ? compareVariables(*left, row.kind, *right) : std::nullopt;
    if (!met)
        return {};

    const Branches branches = branchesOfCurrentRow(run);
    if (*met && !branches.thenRow)
        return {.statement = rightName ? rest : QStringView()};
    return enterBranch(run, *met ? branches.thenRow : branches.elseRow);
}

RowStep evaluate_IfQuestion(ScriptRun& run, const ScriptRow& row) {
    const Branches branches = branchesOfCurrentRow(run);
    require(branches.thenRow || branches.elseRow, err::scriptSyntax);
    const QString question = replace_SpecialSymbols(row.arguments.toString().toLower()).value_or(QString());
    const bool yes = run.ask(question, row.kind == TIdentType::it_IfQuestion_Yes);
    return enterBranch(run, yes ? branches.thenRow : branches.elseRow);
}

} // namespace vexo::rows
