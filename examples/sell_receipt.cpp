// Prints one receipt on the device that the engine's settings name (at first: COM 1).
// The operator's password is taken from VEXO_OPERATOR_PASSWORD.
#include "client/cfd_vexo.h"

#include <QCoreApplication>
#include <QMap>

#include <iostream>

using vexo::client::TCFD_VEXO;

namespace {

void check(TCFD_VEXO& engine, const QString& step, int code) {
    if (code != 0)
        throw std::runtime_error(QString("%1: error %2, %3")
                                     .arg(step)
                                     .arg(code)
                                     .arg(engine.get_ErrorMessageByCode(code))
                                     .toStdString());
}

void run(TCFD_VEXO& engine, const QString& command, const QMap<QString, QString>& inputs = {}) {
    for (const auto& [name, value] : inputs.asKeyValueRange())
        check(engine, name, engine.set_InputParam_ByName(command, name, value));
    check(engine, command, engine.execute_Command_ByName(command));
}

std::string output(TCFD_VEXO& engine, const QString& command, const QString& name) {
    QString value;
    check(engine, name, engine.get_OutputParam_ByName(command, name, value));
    return value.toStdString();
}

void sell(const QString& password) {
    TCFD_VEXO engine;
    engine.OnAfterOpenConnection = [&] {
        std::cout << "Connected to " << engine.device_Model_Name().toStdString() << '\n';
    };
    engine.OnSendCommand = [](const QString& command, const auto&...) {
        std::cout << "Sent command " << command.toStdString() << '\n';
    };

    check(engine, "open_Connection", engine.open_Connection());
    run(engine, "Fiscal_Open", {{"OpCode", "1"}, {"OpPwd", password}, {"TillNumber", "1"}});
    run(engine, "Fiscal_Sale",
        {{"PluName", "Cafea"},
         {"TaxCd", "1"},
         {"Price", "7.50"},
         {"Quantity", "2.000"},
         {"MeasureUnit", "buc"}});
    run(engine, "Fiscal_Total", {{"PaidMode", "0"}, {"input_Amount", "20.00"}});
    run(engine, "Fiscal_Close");
    std::cout << "Receipt " << output(engine, "Fiscal_Close", "SlipNumber") << " printed, change "
              << output(engine, "Fiscal_Total", "Amount") << '\n';
}

} // namespace

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    try {
        sell(qEnvironmentVariable("VEXO_OPERATOR_PASSWORD", "7362"));
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
