// vexo-simulator: the simulated device as a program, for trying the engine without hardware.
#include "tests/simulator/simulator.h"
#include "tests/simulator/state/kept_state.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>

#include <csignal>
#include <iostream>
#include <optional>

namespace {

using namespace vexo;

const QList<QCommandLineOption> options = {
    {"model", "The model to pose as.", "name", "NS-22"},
    {"format", "The frame format: type2, or type1 with one-byte fields and commas between them.", "name",
     "type2"},
    {"port", "Serve TCP on this loopback port; 0, the default without --com, takes a free one.", "port", "0"},
    {"com", "Serve a pseudo-terminal, linked as this COM port of the engine.", "number"},
    {"baud", "Answer no faster than a serial line of this speed.", "rate", "0"},
    {"faults", "Disturb this share of the frames at random.", "percent", "0"},
    {"seed", "The seed of the random faults.", "number", "1"},
    {"paper", "On ending, write what was printed to this file; - is standard output.", "file"},
    {"serial",
     "The serial number: letters and digits, or nothing for a device without one. By default VX and, in ten "
     "digits, the TCP port that it serves, or 100000 plus the COM number when it serves only that, so that "
     "simulators running at once are different devices.",
     "text"},
    {"fiscal-memory", "The fiscal-memory number, of up to 10 digits. By default 4000000000 plus that number.",
     "number"},
    {"state",
     "Keep the numbers of documents and reports, and the journal, in this file, so that they outlive a "
     "restart as a device's do. It is replaced with each new document, before the answer.",
     "file"},
};

/// Numbers made of a COM number lie past those made of a TCP port.
constexpr int comNumbersStart = 100'000;
constexpr qint64 fiscalMemoryNumbersStart = 4'000'000'000;

int numberOf(const QCommandLineParser& arguments, const QString& option, int largest) {
    bool valid = false;
    const int number = arguments.value(option).toInt(&valid);
    if (!valid || number < 0 || number > largest)
        throw std::invalid_argument(
            QString("--%1 takes a number from 0 to %2").arg(option).arg(largest).toStdString());
    return number;
}

sim::FrameFormat formatOf(const QCommandLineParser& arguments) {
    const QString name = arguments.value("format").toLower();
    if (name != "type1" && name != "type2")
        throw std::invalid_argument("--format takes type1 or type2");
    return name == "type1" ? sim::FrameFormat::Type1 : sim::FrameFormat::Type2;
}

struct Identity {
    std::optional<QString> serialNumber;
    std::optional<QString> fiscalMemoryNumber;
};

/// Checked before the device serves, so that a client never meets a number that is refused.
Identity chosenIdentity(const QCommandLineParser& arguments) {
    Identity chosen;
    if (arguments.isSet("serial")) {
        chosen.serialNumber = arguments.value("serial");
        // The fields of an answer are parted by tabs or commas.
        if (!QRegularExpression("^[A-Za-z0-9]*$").match(*chosen.serialNumber).hasMatch())
            throw std::invalid_argument("--serial takes letters and digits");
    }
    if (arguments.isSet("fiscal-memory")) {
        chosen.fiscalMemoryNumber = arguments.value("fiscal-memory");
        if (!QRegularExpression("^[0-9]{1,10}$").match(*chosen.fiscalMemoryNumber).hasMatch())
            throw std::invalid_argument("--fiscal-memory takes a number of up to 10 digits");
    }
    return chosen;
}

/// Two simulators that run at once can't serve one TCP port or link one COM port, so what this one serves
/// gives it numbers of its own, and the engine tells it from the others.
void giveNumbers(sim::Simulator& device, const QCommandLineParser& arguments, const Identity& chosen) {
    const bool servesTcp = arguments.isSet("port") || !arguments.isSet("com");
    const int served = servesTcp ? device.listen() : comNumbersStart + numberOf(arguments, "com", 999);
    device.setParameter("IDnumber",
                        chosen.serialNumber.value_or(QString("VX%1").arg(served, 10, 10, QChar('0'))));
    device.setParameter(
        "FMnumber", chosen.fiscalMemoryNumber.value_or(QString::number(fiscalMemoryNumbersStart + served)));
}

/// Something for a newcomer to ring up.
void stockShelves(sim::Simulator& device) {
    device.state()->articles = {
        {1, {.name = "Cafea", .price = 750}},
        {2, {.name = "Pâine albă", .price = 549, .vatGroup = 2}},
        {3, {.name = "Telemea de oaie", .price = 4290, .vatGroup = 2, .unit = 1}},
    };
}

/// Returns where the device can be reached.
QString startServing(sim::Simulator& device, const QCommandLineParser& arguments) {
    QStringList places;
    if (arguments.isSet("port") || !arguments.isSet("com"))
        places += QString("127.0.0.1:%1").arg(device.listen(numberOf(arguments, "port", 65535)));
    if (arguments.isSet("com")) {
        const int number = numberOf(arguments, "com", 999);
        device.linkAsComPort(number);
        places += QString("COM%1 (%2)").arg(number).arg(device.openTerminal());
    }
    return places.join(" and ");
}

void writeFile(const QString& path, const QByteArray& contents) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) < 0 || !file.commit())
        throw std::runtime_error((path + ": " + file.errorString()).toStdString());
}

void writePaper(const QString& paper, const QString& path) {
    if (path == "-") {
        std::cout << paper.toStdString();
        return;
    }
    writeFile(path, paper.toUtf8());
}

/// Takes up what the file kept, and keeps each change from now on.
void keepState(sim::Simulator& device, const QString& path) {
    QFile kept(path);
    if (kept.exists()) {
        if (!kept.open(QIODevice::ReadOnly))
            throw std::runtime_error((path + ": " + kept.errorString()).toStdString());
        if (!restoreKeptState(*device.state(), kept.readAll()))
            throw std::invalid_argument((path + " holds no state of the simulated device").toStdString());
    }
    writeFile(path, keptState(*device.state()));
    // Every number that is kept grows with the journal, so the file changes only with a new document.
    device.setOnExecuted(
        [path, documents = device.state()->journal.lastNumber()](const sim::DeviceState& state) mutable {
            if (state.journal.lastNumber() == documents)
                return;
            documents = state.journal.lastNumber();
            try {
                writeFile(path, keptState(state));
            } catch (const std::exception& error) {
                // A device that can't record what it did must not answer as though it had.
                std::cerr << "vexo-simulator: " << error.what() << std::endl;
                std::_Exit(EXIT_FAILURE);
            }
        });
}

void run(const QCommandLineParser& arguments) {
    // Blocked before any thread starts, so that only sigwait below sees them.
    sigset_t endSignals;
    sigemptyset(&endSignals);
    for (const int number : {SIGINT, SIGTERM, SIGHUP})
        sigaddset(&endSignals, number);
    pthread_sigmask(SIG_BLOCK, &endSignals, nullptr);

    const Identity chosen = chosenIdentity(arguments);
    sim::Simulator device(arguments.value("model"), formatOf(arguments));
    stockShelves(device);
    device.setRecording(false);
    device.setBaudRate(numberOf(arguments, "baud", INT_MAX));
    device.setRandomFaults({.seed = unsigned(numberOf(arguments, "seed", INT_MAX)),
                            .rate = numberOf(arguments, "faults", 100) / 100.0});
    QString places;
    {
        // Nothing is answered before the device has its numbers.
        const sim::LockedState answering = device.state();
        if (arguments.isSet("state"))
            keepState(device, arguments.value("state"));
        places = startServing(device, arguments);
        giveNumbers(device, arguments, chosen);
    }
    std::cout << (arguments.value("model") + " ready on " + places).toStdString() << std::endl;

    int received = 0;
    sigwait(&endSignals, &received);
    device.unplug();
    if (arguments.isSet("paper"))
        writePaper(device.paper(), arguments.value("paper"));
}

} // namespace

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    QCommandLineParser arguments;
    arguments.setApplicationDescription("A simulated fiscal device. It runs until it is interrupted.");
    arguments.addHelpOption();
    arguments.addOptions(options);
    arguments.process(application);
    try {
        run(arguments);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "vexo-simulator: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
