#include "device/exchange.h"

#include "common/misc.h"
#include "device/command_numbers.h"
#include "device/custom_code_page.h"
#include "device/fiscal_device.h"
#include "platform/code_page.h"

#include <QDateTime>
#include <QScopedValueRollback>

namespace vexo {
namespace {

using Clock = std::chrono::steady_clock;

/// Calls a copy, since a handler may replace itself.
template <typename... Parameters, typename... Arguments>
void fire(const std::function<void(Parameters...)>& event, const Arguments&... arguments) {
    if (!event)
        return;
    try {
        const std::function<void(Parameters...)> handler(event);
        handler(arguments...);
    } catch (const std::exception& error) {
        qWarning("A handler of a device event failed: %s", error.what());
    } catch (...) {
        qWarning("A handler of a device event failed.");
    }
}

bool isWanted(const TCommunicationEvent& event, const TFiscalDevice& device) {
    return event && (!device.frameEventsWanted || device.frameEventsWanted());
}

} // namespace

QByteArray DeviceEncoding::encode(const QString& text) const {
    if (!mkhedruli)
        return encodeText(text, codePage);
    const QString mapped = convert_ToCustomCodePage(text, mkhedruliCodePageCode);
    return encodeText(TFDMisc::prepare_InputForSpecialSymbols(mapped), codePage);
}

QString DeviceEncoding::decode(QByteArrayView bytes) const {
    const QString text = decodeText(bytes, codePage);
    return mkhedruli ? convert_FromCustomCodePage(text, mkhedruliCodePageCode) : text;
}

Exchange::Exchange(TFiscalDevice& device, DeviceEncoding encoding, Role role)
    : device_(device), encoding_(encoding), role_(role), connector_(device.connector()) {}

Exchange::Outcome Exchange::run(quint16 command, QByteArrayView data) {
    if (!connector_)
        return {.code = err::general};
    if (const int code = prepare_Connection(); code != err::none)
        return {.code = code};

    side_ = connector_->holdsADevice() ? Arbiter::Side::Held : Arbiter::Side::Opening;
    turn_.emplace(side_, patience());
    const TPacketFormat format = device_.dd.LowLevel.ProtocolType();
    // Numbered as it is first written, when the numbers that the held devices use are known.
    id_ = {.format = format, .sequenceNumber = firstSequenceNumber, .command = command};
    request_ = encodeRequest(id_, data);
    numbered_ = false;
    connector_->Sniffer.beginExchange();
    packetNumber_ = connector_->Sniffer.snifferUIDRec.Value;
    deadline_ = Clock::now() + device_.exchangeTimeLimit;

    Outcome outcome;
    Sending latest;
    for (attempt_ = 1; attempt_ <= device_.repeatCount && !settled_; ++attempt_) {
        latest = attempt(latest.mayHaveRun);
        // An answer with an error bit has told what the device did. Were a failed repeat to hide that, the
        // caller might give an executed command again.
        if (outcome.status && !latest.outcome.status)
            update_StatusBits(outcome);
        else
            outcome = std::move(latest.outcome);
    }
    turn_.reset();
    // Without an answer, what became of the command is as open as after a silence.
    if (latest.withheld && !outcome.status)
        outcome.code = err::timeout;

    if (device_.ocoecModeOn)
        connector_->closeConnection();
    outcome.sent = sent_;
    return outcome;
}

/// Only ever before the first attempt: a device may have restarted between two connections, and would then
/// take a repeated frame for a new command.
int Exchange::prepare_Connection() {
    if (!device_.ocoecModeOn)
        return err::none;
    // Nothing is under way yet, and the opening may read the device information.
    const QScopedValueRollback idle(device_.busy_, false);
    int code = err::none;
    for (int tries = 0; tries < device_.repeatCount && !connector_->Active(); ++tries) {
        try {
            code = connector_->openConnection();
        } catch (const ConnectorError&) {
            code = err::general;
        }
    }
    return code;
}

/// As long as the exchange may take with a silent device.
std::chrono::milliseconds Exchange::patience() const {
    if (!connector_->exitByTime)
        return device_.exchangeTimeLimit;
    return std::min<std::chrono::milliseconds>(connector_->byteTimeLimit() * device_.repeatCount,
                                               device_.exchangeTimeLimit);
}

quint8 Exchange::get_NextSeqNumber(TPacketFormat format) {
    // The counter may have been left beyond this format's range by a model of the other format.
    const quint8 counter = device_.sequenceNumber_;
    quint8 number = counter <= layoutOf(format).lastSequenceNumber ? counter : firstSequenceNumber;
    // Until it is told apart, the device may be one that another object holds. Under that one's last number
    // it would give this frame that one's answer, and under its next number that one this frame's answer.
    if (side_ == Arbiter::Side::Opening) {
        for (int skipped = 0;
             skipped < layoutOf(format).sequenceNumberCount() && Connector::isHeldUnder(number); ++skipped)
            number = sequenceNumberAfter(number, format);
    }
    device_.sequenceNumber_ = sequenceNumberAfter(number, format);
    device_.lastSequenceNumber_ = number;
    ++device_.unansweredFrames_;
    return number;
}

Exchange::Sending Exchange::attempt(bool mayHaveRun) {
    const bool wasOpen = connector_->isOpen();
    if (!connector_->discardInput()) {
        settled_ = true;
        // A link that the device ended is no port left closed.
        return {.outcome = {.code = wasOpen || connector_->linkLost() ? err::inputOutput : err::openFailed},
                .mayHaveRun = mayHaveRun};
    }
    Sending sending = sendAndReceive(mayHaveRun, false);
    if (sending.renumber) {
        renumber();
        sending = sendAndReceive(sending.mayHaveRun, true);
    }
    return sending;
}

Exchange::Sending Exchange::sendAndReceive(bool mayHaveRun, bool renumbered) {
    device_.dd.LowLevel.setStates({});
    switch (send_Message(mayHaveRun)) {
    case Arbiter::Writing::Written:
        return receiveAnswer(mayHaveRun, renumbered);
    case Arbiter::Writing::Failed:
        // The line may have carried the whole frame before the write gave up.
        return {.outcome = {.code = err::inputOutput}, .mayHaveRun = true};
    case Arbiter::Writing::Withheld:
        break;
    }
    settled_ = true;
    endTurn();
    return {.outcome = {.code = err::timeout}, .mayHaveRun = true, .withheld = true};
}

/// The device has answered another command under the frame's number: it took the frame for a repeat of the
/// last one that it answered, which another link sent under that number, and did not execute it. Under the
/// next number the frame is new to it.
void Exchange::renumber() {
    numbered_ = false;
    connector_->discardInput();
}

void Exchange::number_Frame() {
    if (numbered_)
        return;
    id_.sequenceNumber = get_NextSeqNumber(id_.format);
    request_ = encodeRequest(id_, request_.data());
    connector_->Sniffer.traffic(TDataDirection::toDevice).frame = request_;
    numbered_ = true;
}

/// Writes nothing where the frame would be new to a device that may have run an earlier one.
Arbiter::Writing Exchange::send_Message(bool earlierMayHaveRun) {
    TSniffer& sniffer = connector_->Sniffer;
    Traffic& traffic = sniffer.traffic(TDataDirection::toDevice);
    if (sniffer.Active) {
        traffic.attempt = attempt_;
        traffic.command = quint8(id_.command);
        traffic.msecsSinceEpoch = QDateTime::currentMSecsSinceEpoch();
        traffic.text = decodeText(request_.data(), encoding_.codePage);
    }

    const Arbiter::Writing writing = turn_->write(
        earlierMayHaveRun, [this] { number_Frame(); }, [this] { return connector_->send(request_.bytes); });
    if (writing == Arbiter::Writing::Withheld)
        return writing;
    const bool sent = writing == Arbiter::Writing::Written;
    sent_ = sent_ || sent;
    if (!sent)
        settleIfLast(err::inputOutput);

    if (sniffer.Active) {
        sniffer.logRows(TDataDirection::toDevice);
        if (isWanted(device_.OnSendCommand, device_))
            fire(device_.OnSendCommand, traffic.report(packetNumber_, sent));
    }
    return writing;
}

Exchange::Sending Exchange::receiveAnswer(bool mayHaveRun, bool renumbered) {
    AnswerDecoder decoder(id_);
    const Reading reading = read_Answer(decoder);
    turn_->answered();
    Sending sending{.outcome = {.code = reading.code}, .mayHaveRun = mayHaveRun || !reading.notRun};
    // Where an earlier frame may have run, the device's answer to another command no longer shows that this
    // command did not.
    const bool mayRenumber = reading.otherCommand && !renumbered;
    sending.renumber = mayRenumber && !sending.mayHaveRun;
    Outcome& outcome = sending.outcome;
    const Frame frame = decoder.frame();
    if (outcome.code == err::none) {
        device_.unansweredFrames_ = 0;
        outcome.text = encoding_.decode(frame.data());
        outcome.status = decoder.status();
    }
    const bool reportsStatus = outcome.status || id_.format == TPacketFormat::protocol_Type2;
    if (reportsStatus)
        update_StatusBits(outcome);
    const Traffic traffic = recordAnswer(frame, outcome.text);

    // From here on a handler may run commands of its own.
    settle(sending, reading, mayRenumber);
    const QScopedValueRollback ownStatusCheck(device_.errorInStatuses);
    if (reportsStatus)
        fire(device_.OnStatusChange);
    if (connector_->Sniffer.Active && isWanted(device_.OnReceiveAnswer, device_))
        fire(device_.OnReceiveAnswer, traffic.report(packetNumber_, outcome.code == err::none));
    return sending;
}

Exchange::Reading Exchange::read_Answer(AnswerDecoder& decoder) {
    for (;;) {
        auto limit = std::chrono::ceil<Connector::Milliseconds>(deadline_ - Clock::now());
        if (limit.count() <= 0)
            return {.code = err::timeout};
        if (connector_->exitByTime)
            limit = std::min(limit, connector_->byteTimeLimit());

        QByteArrayView input = connector_->peek(limit);
        if (input.isEmpty())
            return {.code = connector_->isOpen() ? err::timeout : err::inputOutput};
        const qsizetype offered = input.size();
        const AnswerDecoder::Result result = decoder.feed(input);
        connector_->skip(offered - input.size());

        switch (result) {
        case AnswerDecoder::Result::NeedMore:
            break;
        case AnswerDecoder::Result::Wait:
            fire(device_.OnWait, waitByte);
            break;
        case AnswerDecoder::Result::Repeat:
            fire(device_.OnWait, repeatByte);
            return {.code = err::answerNotByProtocol, .notRun = true};
        case AnswerDecoder::Result::NoStart:
            return {.code = err::missingSoh};
        case AnswerDecoder::Result::OtherCommand:
            return {.code = err::answerNotByProtocol, .notRun = true, .otherCommand = true};
        case AnswerDecoder::Result::Invalid:
            return {.code = err::answerNotByProtocol};
        case AnswerDecoder::Result::Complete:
            return {.code = err::none};
        }
    }
}

/// An error bit fails the outcome, except that of a status request, which is there to report it.
void Exchange::update_StatusBits(Outcome& outcome) {
    TLowLevel& table = device_.dd.LowLevel;
    table.setStates(outcome.status.value_or(StatusValues()));
    if (id_.command == cmd::readStatus)
        return;
    device_.errorInStatuses = table.check_DeviceForStatusErrors();
    if (device_.errorInStatuses)
        outcome.code = err::statusBitsRaised;
}

/// Returns a copy, which a nested command can't overwrite.
Traffic Exchange::recordAnswer(const Frame& frame, const QString& text) {
    TSniffer& sniffer = connector_->Sniffer;
    if (!sniffer.Active)
        return {};
    Traffic& traffic = sniffer.traffic(TDataDirection::fromDevice);
    traffic = {.isAnswer = true,
               .attempt = attempt_,
               .command = quint8(id_.command),
               .msecsSinceEpoch = QDateTime::currentMSecsSinceEpoch(),
               .frame = frame,
               .text = text,
               .wireBytes = frame.bytes};
    sniffer.logRows(TDataDirection::fromDevice);
    return traffic;
}

/// Settles the outcome unless another try follows. A frame under the next number is new to the device, and
/// so is one under the same number once it has answered another command: where an earlier frame may have run,
/// either would run the command a second time. Whether another object's frame has made the repeat new is
/// asked as it is written, since the events of this try come first.
void Exchange::settle(Sending& sending, const Reading& reading, bool mayRenumber) {
    const int code = sending.outcome.code;
    const bool again = code != err::none && attempt_ < device_.repeatCount && connector_->isOpen() &&
                       Clock::now() < deadline_;
    sending.withheld = sending.mayHaveRun && (mayRenumber || (again && reading.otherCommand));
    if (sending.renumber || (again && !sending.withheld))
        return;
    settled_ = true;
    endTurn();
}

void Exchange::settleIfLast(int code) {
    if (code == err::none || attempt_ >= device_.repeatCount || !connector_->isOpen() ||
        Clock::now() >= deadline_) {
        settled_ = true;
        endTurn();
    }
}

/// Lets the other side's frames go, and the caller's next command.
void Exchange::endTurn() {
    turn_.reset();
    if (role_ == Role::Command)
        device_.busy_ = false;
}

} // namespace vexo
