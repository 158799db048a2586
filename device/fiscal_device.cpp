#include "device/fiscal_device.h"

#include "common/error_container.h"
#include "common/misc.h"
#include "device/command_numbers.h"
#include "device/exchange.h"
#include "platform/code_page.h"
#include "platform/formats.h"
#include "platform/message_box.h"

#include <QScopedValueRollback>

namespace vexo {
namespace {

/// The device's own code, which a `protocol_Type2` answer carries in its first field.
int codeOfAnswer(const QStringList& fields) {
    return fields.isEmpty() ? err::outputMissing
                            : parseInteger(fields.first()).value_or(err::outputNotInteger);
}

} // namespace

TFiscalDevice::TFiscalDevice(QObject* parent) : QObject(parent) {}

TFiscalDevice::~TFiscalDevice() = default;

void TFiscalDevice::setCommunicationType(TCommunicationType type) {
    const bool hasConnector = type == TCommunicationType::ct_RS232 || type == TCommunicationType::ct_TCPIP;
    communicationType_ = hasConnector ? type : TCommunicationType::ct_Unknown;
}

Connector* TFiscalDevice::connector() {
    switch (communicationType_) {
    case TCommunicationType::ct_RS232:
        return &RS232;
    case TCommunicationType::ct_TCPIP:
        return &TCPIP;
    default:
        return nullptr;
    }
}

bool TFiscalDevice::customCommand(quint16 CommandValue, const QString& inputText, QString& outputText) {
    return runCommand(CommandValue, inputText, outputText, dd.CodePage);
}

bool TFiscalDevice::customCommand_cp1251(quint16 CommandValue, const QString& inputText,
                                         QString& outputText) {
    return runCommand(CommandValue, inputText, outputText, cyrillicCodePage);
}

// Handlers may run commands of their own once the answer is final, so whatever this call reports is kept in
// locals until the exchange has returned.
bool TFiscalDevice::runCommand(quint16 command, const QString& input, QString& output, int codePage) {
    const std::scoped_lock lock(lock_);
    if (busy_ || check_Components() != err::none)
        return false;
    const QScopedValueRollback inFlight(busy_, true);

    const TPacketFormat format = dd.LowLevel.ProtocolType();
    const bool codeInAnswer = format == TPacketFormat::protocol_Type2;
    // Asked without a TAB, a device describes itself in the older form: commas, blanks and no code.
    const bool olderForm = codeInAnswer && command == cmd::deviceInformation && !input.contains('\t');
    QStringList delimiters = delimitersList;
    if (olderForm) {
        delimiters << ","
                   << " ";
        delimitersList.removeAll(",");
        delimitersList.removeAll(" ");
    }

    const auto finish = [&](const QString& text, int code) {
        output = textOutput_ = text;
        storeCode(code);
    };

    const DeviceEncoding encoding{.codePage = codePage, .mkhedruli = dd.usesMkhedruli()};
    const QByteArray data = encoding.encode(input);
    if (data.size() > layoutOf(format).maxRequestData || (data.isEmpty() && !isKnownCodePage(codePage))) {
        answerFieldsList.clear();
        finish({}, err::invalidParameter);
        return false;
    }

    if (needsPrelude()) {
        // Another object's reads may reach the device while the request is on its way, and set it again.
        firstCommand = false;
        const Exchange::Outcome status =
            Exchange(*this, encoding, Exchange::Role::Prelude).run(cmd::readStatus, {});
        if (status.code != err::none) {
            firstCommand = true;
            finish(status.text, status.code);
            return false;
        }
    }

    const auto answer = Exchange(*this, encoding, Exchange::Role::Command).run(command, data);
    int code = answer.code;
    // A device that has ended the link gave no answer whose code could be missing.
    const bool unanswered = !answer.status && linkLost();
    if (code != err::timeout && !unanswered) {
        TFDMisc::fillAnswerList(answer.text, delimiters, answerFieldsList);
        if (codeInAnswer && (!olderForm || answerFieldsList.isEmpty()))
            code = codeOfAnswer(answerFieldsList);
    }
    finish(answer.text, code);
    return answer.code == err::none;
}

// A device that gets the sequence number of its last frame again only repeats that frame's answer. It may
// hold any number on first contact, and again once the counter has come full circle without an answer; a
// harmless status request then takes that risk in place of the command.
bool TFiscalDevice::needsPrelude() const {
    return firstCommand ||
           unansweredFrames_ >= layoutOf(dd.LowLevel.ProtocolType()).sequenceNumberCount() - 1;
}

int TFiscalDevice::commandCode() const {
    if (busy_)
        return err::busy;
    return errContainer ? errContainer->LastErrorCode() : err::errorContainerNotAssigned;
}

bool TFiscalDevice::linkLost() {
    Connector* link = connector();
    return link && !link->Active() && link->linkLost();
}

int TFiscalDevice::check_Components() {
    if (!errContainer) {
        showMessageBox({.text = "Error container component not assigned. Please assign this component!"});
        return err::errorContainerNotAssigned;
    }
    if (!Misc) {
        storeCode(err::miscNotAssigned);
        showMessageBox({.text = errContainer->LastErrorMessage()});
        return err::miscNotAssigned;
    }
    return err::none;
}

void TFiscalDevice::storeCode(int code) {
    if (errContainer)
        errContainer->setLastErrorCode(code);
}

bool TFiscalDevice::set_PacketFormat(TPacketFormat packetFormat) {
    if (check_Components() != err::none)
        return false;
    TLowLevel& table = dd.LowLevel;
    table.fileFormat = TStatusFileFormats::sft_INI;
    table.clearDescriptionsFolder();
    table.setProtocolType(packetFormat);
    table.init_Statuses();
    return true;
}

bool TFiscalDevice::add_DefaultDelimiters() {
    const QString delimiter(QChar(layoutOf(dd.LowLevel.ProtocolType()).fieldDelimiter));
    if (!delimitersList.contains(delimiter))
        delimitersList << delimiter;
    return true;
}

void TFiscalDevice::resetDelimiters() {
    delimitersList.clear();
    add_DefaultDelimiters();
}

} // namespace vexo
