// What the rows of one run share (the text, variables and labels), and the means by which a row fails.
#pragma once

#include "common/error_codes.h"
#include "scripting/language/variable.h"

#include <QHash>
#include <QStringList>

#include <unordered_map>

namespace vexo {

class TScriptEngine;

/// Thrown by parsers and their steps; never leaves the interpreter.
struct RowFailure {
    int code = err::general;
    /// Ends the run even when `stopOnError` is off.
    bool fatal = false;
};

inline void require(bool condition, int code) {
    if (!condition)
        throw RowFailure{.code = code};
}

template <typename Value>
Value required(std::optional<Value> value, int code) {
    require(value.has_value(), code);
    return *std::move(value);
}

/// Takes the next field and its separator off the arguments; a missing separator is a syntax error.
QStringView takeField(QStringView& arguments, QChar separator = ':');

/// A cycle or a jump label.
struct TLabelSupportWhileCycle {
    bool isCycle = false;
    /// The cycle's start row, or the row of a jump label.
    int begin_LineIndex = 0;
    /// A cycle's passes so far, and in all.
    int var_ValueFrom = 0;
    int var_ValueTo = 0;
};

/// Names of variables and labels match without regard to letter case.
class ScriptRun {
public:
    ScriptRun(TScriptEngine& interpreter, const QString& script);

    TScriptEngine& engine;
    bool flagForComments = false;

    int rowCount() const { return int(rows_.size()); }
    /// Without its leading blanks; empty for a row that doesn't exist.
    QStringView row(int index) const;

    /// Makes this row the next one once the current row has succeeded.
    void continueAt(int index);
    /// The first row behind the current one that is ":label" or "goto:label".
    std::optional<int> findCycleEnd(QStringView label) const;

    /// A variable keeps its address for the whole run.
    TMyVar* find_Variable(QStringView name);
    /// An unknown name, or another type than the one asked for, is a syntax error.
    TMyVar& variable(QStringView name);
    TMyVar& variable(QStringView name, TValueTypes type);
    /// Leaves a variable that already has the name as it is.
    void addVariable(QStringView name, const TMyVar& variable);

    TLabelSupportWhileCycle* findLabel(QStringView name);
    void setLabel(QStringView name, const TLabelSupportWhileCycle& label);

    /// True for Yes. With nobody to ask it ends the run, since a guess could send a command unconfirmed.
    bool ask(const QString& question, bool yesByDefault) const;

private:
    QStringList rows_;
    QHash<QString, QList<int>> cycleEnds_;
    std::unordered_map<QString, TMyVar> variables_;
    std::unordered_map<QString, TLabelSupportWhileCycle> labels_;
};

} // namespace vexo
