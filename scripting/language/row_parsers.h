// The parser of every row form, for the table in row_forms.cpp.
#pragma once

#include "scripting/language/row_forms.h"

namespace vexo::rows {

// device_rows.cpp
RowParser command, commandWithBraces, commandWithVariable;
RowParser setClockToNow, setClockToText, setClockFromVariable, readClock, readClockIntoVariable;
RowParser storeAnswer, storeAnswerField;

// variable_rows.cpp
RowParser createVariable, setVariable, copyVariable, addToVariable, shiftDate;
RowParser appendVariables, appendText, pad, padWithVariables;

// flow_rows.cpp
RowParser comment, cycleStart, label, jump, leaveCycle, evaluate_IfRow, evaluate_IfQuestion;

// operator_rows.cpp
RowParser message, showVariable, printVariable, exitQuestion, pause, stopAfterError, setFormat;

/// Fails as a syntax error.
RowParser malformed;

} // namespace vexo::rows
