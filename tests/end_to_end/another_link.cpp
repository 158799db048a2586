#include "tests/end_to_end/another_link.h"

#include "device/frame.h"

namespace vexo::test {
namespace {

/// Only a device that has stopped answering lets it run out.
constexpr int answerWait = 10000;

} // namespace

AnotherLink::AnotherLink(sim::Simulator& device) : device_(device) {
    socket_.connectToHost(QHostAddress::LocalHost, device.listen());
    socket_.waitForConnected(answerWait);
}

bool AnotherLink::sendAheadOfTheEngine(int command, const QString& text) {
    constexpr int sequencePosition = 5;
    const QList<QByteArray> frames = device_.frames();
    if (frames.isEmpty())
        return false;
    const auto last = quint8(frames.last().at(sequencePosition));
    return send(command, sequenceNumberAfter(last, TPacketFormat::protocol_Type2), text);
}

bool AnotherLink::send(int command, quint8 sequenceNumber, const QString& text) {
    const FrameId id{.format = TPacketFormat::protocol_Type2,
                     .sequenceNumber = sequenceNumber,
                     .command = quint16(command)};
    if (socket_.write(encodeRequest(id, text.toLatin1()).bytes) < 0 || !socket_.flush())
        return false;

    AnswerDecoder decoder(id);
    while (socket_.waitForReadyRead(answerWait)) {
        const QByteArray bytes = socket_.readAll();
        QByteArrayView input = bytes;
        AnswerDecoder::Result result = AnswerDecoder::Result::Wait;
        while (result == AnswerDecoder::Result::Wait)
            result = decoder.feed(input);
        if (result != AnswerDecoder::Result::NeedMore)
            return result == AnswerDecoder::Result::Complete;
    }
    return false;
}

} // namespace vexo::test
