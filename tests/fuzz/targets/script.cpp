// A client's script: masked for the log, checked and run. The link is closed, so its commands fail.
#include "common/error_container.h"
#include "common/misc.h"
#include "device/fiscal_device.h"
#include "platform/formats.h"
#include "platform/message_box.h"
#include "scripting/client_script.h"
#include "scripting/script_engine.h"
#include "tests/fuzz/target.h"

namespace vexo::fuzz {
namespace {

/// A script may loop without end.
constexpr int rowLimit = 100;

class Script : public Target {
public:
    Script() {
        device_.Misc = &misc_;
        device_.errContainer = &errors_;
    }

    void run(const QByteArray& input) override {
        const QString script = QString::fromUtf8(input);
        maskClientScript(script);
        const QString rows = rewriteClientScript(script);
        interpret(&TScriptEngine::check_ScryptForErrors, rows);
        interpret(&TScriptEngine::execute_Scrypt, rows);
    }

private:
    void interpret(bool (TScriptEngine::*operation)(const QString&), const QString& rows) {
        TScriptEngine engine;
        engine.fiscalDevice = &device_;
        engine.misc = &misc_;
        engine.eContainer = &errors_;
        engine.now = [] { return QDateTime({2024, 3, 5}, {9, 7, 3}); };
        engine.sleep = [](std::chrono::milliseconds) {};
        int steps = 0;
        engine.processMessages = [&] { engine.interruptExecution = ++steps > rowLimit; };

        const bool succeeded = (engine.*operation)(rows);
        setFormatSettings({});
        require(succeeded || errors_.LastErrorCode() != err::none, "a failure leaves a code");
    }

    TFDMisc misc_;
    TErrContainer errors_;
    TFiscalDevice device_;
    ScopedMessagePresenter presenter_{[](const MessageBox& box) {
        return box.text.size() % 2 == 0 ? MessageBox::Answer::Yes : MessageBox::Answer::No;
    }};
};

const bool registered = registerTarget<Script>("script");

} // namespace
} // namespace vexo::fuzz
