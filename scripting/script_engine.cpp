#include "scripting/script_engine.h"

#include "common/error_container.h"
#include "common/misc.h"
#include "device/command_numbers.h"
#include "device/fiscal_device.h"
#include "scripting/language/row_parsers.h"
#include "scripting/language/row_text.h"
#include "scripting/language/script_run.h"

#include <QCoreApplication>
#include <QScopedValueRollback>

#include <thread>

namespace vexo {
namespace {

using enum TEngineStatus;

constexpr std::chrono::milliseconds pauseStep(100);

bool answersWithCode(const TFiscalDevice& device) {
    return device.dd.LowLevel.ProtocolType() == TPacketFormat::protocol_Type2;
}

/// The code of an answer that arrived whole.
int check_DeviceAnswer(TFiscalDevice& device, quint16 command, const QString& data) {
    // Unless its data ends in a TAB, the request for the device's information is answered with no code.
    if (command == cmd::deviceInformation && !data.endsWith('\t') && !device.answerFieldsList.isEmpty())
        device.storeCode(err::none);
    return device.commandCode();
}

} // namespace

struct TScriptEngine::Outcome : RowFailure {
    bool succeeded() const { return code == err::none; }
};

TScriptEngine::TScriptEngine(QObject* parent)
    : QObject(parent), now([] { return QDateTime::currentDateTime(); }),
      sleep([](std::chrono::milliseconds time) { std::this_thread::sleep_for(time); }),
      processMessages([] { QCoreApplication::processEvents(); }),
      run_(std::make_unique<ScriptRun>(*this, QString())) {}

TScriptEngine::~TScriptEngine() = default;

TScriptEngine::Outcome TScriptEngine::attempt(const std::function<void()>& work) {
    try {
        work();
        return {{.code = err::none}};
    } catch (const RowFailure& failure) {
        return {failure};
    } catch (const std::exception&) {
        return {{.code = err::general}};
    }
}

bool TScriptEngine::execute_Scrypt(const QString& theScrypt) {
    if (!mayStart())
        return false;
    const QScopedValueRollback running(running_, true);
    const Outcome outcome = attempt([&] {
        load(theScrypt);
        if (OnBeforeScryptExecute)
            OnBeforeScryptExecute(run_->rowCount(), 0, run_->row(0).toString());
        runRows();
    });
    set_EngineError(outcome.code);
    attempt([&] { fireAfter(OnAfterScryptExecute, outcome.succeeded()); });
    if (outcome.succeeded())
        engineStatus_ = es_SuccesfullyFinished;
    // Once more, as a command given by the handler has left its own code.
    return set_EngineError(outcome.code);
}

bool TScriptEngine::check_ScryptForErrors(const QString& theScrypt) {
    if (!eContainer || !mayStart())
        return false;
    const QScopedValueRollback running(running_, true);
    const Outcome outcome = attempt([&] {
        load(theScrypt);
        checkRows();
    });
    return set_EngineError(outcome.code);
}

bool TScriptEngine::parse_CurrentRow() {
    return set_EngineError(attempt([this] { parseRow(); }).code);
}

bool TScriptEngine::execute_CurrentRow() {
    const QScopedValueRollback running(running_, true);
    return misc && executeRow().succeeded();
}

bool TScriptEngine::mayStart() {
    if (running_)
        set_EngineError(err::busy);
    return misc && !running_;
}

void TScriptEngine::load(const QString& script) {
    engineStatus_ = es_Initialisation;
    run_ = std::make_unique<ScriptRun>(*this, script);
    require(run_->rowCount() > 0, err::scriptEmpty);
    currentIndex = 0;
    engineStatus_ = es_Preparing;
}

void TScriptEngine::runRows() {
    int lastCode = err::none;
    while (currentIndex < run_->rowCount()) {
        processMessages();
        stopIfInterrupted();
        const int rowIndex = currentIndex;
        const Outcome outcome = executeRow();
        lastCode = outcome.code;
        if (!outcome.succeeded()) {
            if (stopOnError || outcome.fatal) {
                engineStatus_ = es_StopOnError;
                break;
            }
            currentIndex = std::max(currentIndex, rowIndex + 1);
        }
        stopIfInterrupted();
    }
    require(lastCode == err::none, lastCode);
}

void TScriptEngine::checkRows() {
    for (; currentIndex < run_->rowCount(); ++currentIndex) {
        processMessages();
        stopIfInterrupted();
        const Outcome outcome = attempt([this] { parseRow(); });
        if (!outcome.succeeded()) {
            engineStatus_ = es_StopOnError;
            throw RowFailure{.code = outcome.code};
        }
    }
}

void TScriptEngine::stopIfInterrupted() {
    if (interruptExecution) {
        engineStatus_ = es_Stopped;
        throw RowFailure{.code = err::scriptInterrupted};
    }
}

void TScriptEngine::check_RowIndex() const {
    require(currentIndex >= 0, err::invalidParameter);
    require(run_->rowCount() > 0, err::scriptEmpty);
}

RowStep TScriptEngine::parseRow() {
    require(misc && eContainer, err::general);
    engineStatus_ = es_Preparing;
    check_RowIndex();
    require(currentIndex < run_->rowCount(), err::general);

    RowStep step{.statement = run_->row(currentIndex)};
    while (!step.statement.isEmpty()) {
        const ScriptRow row = run_->flagForComments
                                  ? ScriptRow{.parse = rows::comment, .arguments = step.statement}
                                  : identifyRow(step.statement);
        step = row.parse ? row.parse(*run_, row) : RowStep();
    }
    engineStatus_ = es_Prepared;
    return step;
}

TScriptEngine::Outcome TScriptEngine::executeRow() {
    const Outcome outcome = attempt([this] {
        currentIndex = std::max(currentIndex, 0);
        check_RowIndex();
        if (OnBeforeRowExecute)
            OnBeforeRowExecute(std::min(currentIndex, run_->rowCount() - 1),
                               run_->row(currentIndex).toString());
        const RowStep step = parseRow();
        engineStatus_ = es_Running;
        if (step.execute)
            step.execute();
        ++currentIndex;
    });
    set_EngineError(outcome.code);
    fireAfter(OnAfterRowExecute, outcome.succeeded());
    return outcome;
}

void TScriptEngine::fireAfter(const TAfterRowExecuteEvent& event, bool success) const {
    if (event)
        event(success, std::min(currentIndex, run_->rowCount() - 1), run_->row(currentIndex).toString());
}

/// Returns whether the code is that of a success.
bool TScriptEngine::set_EngineError(int code) {
    if (eContainer)
        eContainer->setLastErrorCode(code);
    return code == err::none;
}

bool TScriptEngine::execute_CustomCommand(quint16 commandValue, const QString& inputText,
                                          QString& outputText) {
    const Exchange result = exchange(commandValue, inputText);
    outputText = result.outputText;
    return set_EngineError(result.code);
}

TScriptEngine::Exchange TScriptEngine::exchange(quint16 commandValue, const QString& inputText) {
    lastOutput_.clear();
    if (!misc)
        return {.code = err::scriptMiscNotAssigned};
    if (!fiscalDevice)
        return {.code = err::scriptDeviceNotAssigned};
    const auto data = replace_SpecialSymbols(inputText);
    if (!data)
        return {.code = err::scriptSyntax};

    Exchange result{.inputText = *data};
    if (fiscalDevice->customCommand(commandValue, *data, result.outputText)) {
        result.code = check_DeviceAnswer(*fiscalDevice, commandValue, *data);
    } else {
        const int code = fiscalDevice->commandCode();
        result.executedWithErrorBit = code == err::none;
        result.code = result.executedWithErrorBit ? err::statusBitsRaised : code;
    }
    lastOutput_ = result.outputText;
    return result;
}

int TScriptEngine::execute_DeviceCommandRow(quint16 commandValue, const QString& inputText) {
    const Exchange result = exchange(commandValue, inputText);
    // The event tells what the device said, and with a 0 it did execute the command.
    const int answered = result.executedWithErrorBit ? err::none : result.code;
    const bool errorBitsPass = result.executedWithErrorBit && !stopOnError &&
                               answersWithCode(*fiscalDevice) && commandValue != cmd::deviceInformation;
    set_EngineError(answered);
    if (OnScriptRowExecute)
        OnScriptRowExecute(currentIndex, answered, result.inputText, result.outputText);
    return errorBitsPass ? err::none : result.code;
}

void TScriptEngine::sleep_Interruptible(std::chrono::milliseconds total) {
    if (total <= pauseStep) {
        sleep(total);
        return;
    }
    for (std::chrono::milliseconds slept(0); slept < total && !interruptExecution; slept += pauseStep) {
        sleep(pauseStep);
        processMessages();
    }
}

bool TScriptEngine::isKeyWord(const QString& targetWord) {
    static const QStringList listOfKeyWords =
        QString("false yes no var varinput set show short_time_format short_date_format inc if_question "
                "incdate if dec decimal_separator date_separator decdate execute else exit_question get "
                "long_date_format long_time_format time_separator to then true concat vars varandvalue")
            .split(' ');
    return listOfKeyWords.contains(targetWord, Qt::CaseInsensitive);
}

} // namespace vexo
