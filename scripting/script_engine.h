// The interpreter of command scripts. It runs row by row on the caller's thread and serves that thread's
// events in between, so that a stop request can reach it. docs/scripting.md describes the language.
#pragma once

#include "common/error_codes.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>

#include <chrono>
#include <functional>
#include <memory>

namespace vexo {

class ScriptRun;
class TErrContainer;
class TFDMisc;
class TFiscalDevice;
struct RowStep;

enum class TEngineStatus {
    es_Initialisation,
    es_Preparing,
    es_Prepared,
    es_Running,
    es_Stopped,
    es_SuccesfullyFinished,
    es_UnSuccesfullyFinished,
    es_StopOnError,
};

/// `scriptMessage` is the row at `currentIndex`; behind the last row it is empty, with the last row's index.
using TBeforeStartEvent =
    std::function<void(int maxScriptLineCount, int currentIndex, const QString& scriptMessage)>;
using TAfterScryptExecuteEvent =
    std::function<void(bool success, int currentIndex, const QString& scriptMessage)>;
using TBeforeRowExecuteEvent = std::function<void(int currentIndex, const QString& scriptMessage)>;
using TAfterRowExecuteEvent = TAfterScryptExecuteEvent;
using TPrintValueEvent = TBeforeRowExecuteEvent;
using TScriptRowExecute = std::function<void(int row_Index, int error_Code, const QString& input_Value,
                                             const QString& output_Value)>;

/// An operation that returns false has left a code other than 0 in `eContainer`, if `misc` and it are linked.
class TScriptEngine : public QObject {
public:
    explicit TScriptEngine(QObject* parent = nullptr);
    ~TScriptEngine() override;

    /// The row to run next.
    int currentIndex = -1;
    bool stopOnError = true;
    /// Ends the run before its next row or within a pause. Only the caller clears it.
    bool interruptExecution = false;
    /// The expansion of a command's data trims it in any case.
    bool trimLine_BeforeExecution = true;

    QPointer<TFiscalDevice> fiscalDevice;
    QPointer<TFDMisc> misc;
    QPointer<TErrContainer> eContainer;

    TBeforeStartEvent OnBeforeScryptExecute;
    TAfterScryptExecuteEvent OnAfterScryptExecute;
    TBeforeRowExecuteEvent OnBeforeRowExecute;
    TAfterRowExecuteEvent OnAfterRowExecute;
    TPrintValueEvent OnPrintValue;
    /// After each row that spells out a command's data, clock rows included.
    TScriptRowExecute OnScriptRowExecute;

    // The outside world, which tests and fuzzers replace.
    std::function<QDateTime()> now;
    std::function<void(std::chrono::milliseconds)> sleep;
    /// Called before each row of a run or dry run, and after each step of a long pause.
    std::function<void()> processMessages;

    TEngineStatus engineStatus() const { return engineStatus_; }
    /// The answer to the last command, which may be one of an earlier run.
    const QString& last_Output() const { return lastOutput_; }
    /// True during a run or dry run; a further one is then refused with `err::busy`.
    bool running() const { return running_; }

    /// The result is that of the last row run.
    bool execute_Scrypt(const QString& theScrypt);
    /// The dry run: parses every row, following cycles and jumps, and executes none. No variable comes into
    /// being, so a row that needs one fails.
    bool check_ScryptForErrors(const QString& theScrypt);

    /// These two work on the script that was given last.
    bool parse_CurrentRow();
    bool execute_CurrentRow();

    /// Expands the data's symbols and sends it. True when the device answered without an error.
    bool execute_CustomCommand(quint16 commandValue, const QString& inputText, QString& outputText);

    static bool isKeyWord(const QString& targetWord);

    // For the rows.

    struct Exchange {
        int code = err::general;
        /// The data with its symbols expanded.
        QString inputText;
        QString outputText;
        /// The device executed the command, but its status shows an error; the code is `statusBitsRaised`.
        bool executedWithErrorBit = false;
    };
    Exchange exchange(quint16 commandValue, const QString& inputText);
    /// An exchange with its row event; returns the row's code.
    int execute_DeviceCommandRow(quint16 commandValue, const QString& inputText);
    /// Above 100 ms a pause is rounded up to steps of that length, and a stop request ends it.
    void sleep_Interruptible(std::chrono::milliseconds total);

private:
    struct Outcome;
    static Outcome attempt(const std::function<void()>& work);

    bool mayStart();
    void load(const QString& script);
    void runRows();
    void checkRows();
    void stopIfInterrupted();
    void check_RowIndex() const;
    RowStep parseRow();
    Outcome executeRow();
    void fireAfter(const TAfterRowExecuteEvent& event, bool success) const;
    bool set_EngineError(int code);

    std::unique_ptr<ScriptRun> run_;
    TEngineStatus engineStatus_ = TEngineStatus::es_Initialisation;
    QString lastOutput_;
    bool running_ = false;
};

} // namespace vexo
