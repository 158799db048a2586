#include "tests/simulator/link/conversation.h"

#include "tests/simulator/link/line.h"
#include "tests/simulator/responder.h"

namespace vexo::sim {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int bitsPerByte = 10;

QByteArray bytesFor(AnswerFrame answer, const Delivery& delivery, FrameFormat format) {
    if (delivery.replacement)
        return *delivery.replacement;
    if (delivery.fault == Fault::WrongSequence)
        answer.sequence ^= 1;

    QByteArray bytes = encodeAnswer(answer, format);
    if (delivery.fault == Fault::Damaged)
        bytes[bytes.size() - 2] ^= 1;
    if (delivery.fault == Fault::CutShort)
        bytes.truncate(bytes.size() / 2);
    if (delivery.fault == Fault::Noise)
        bytes.prepend("\xFF\x03noise");
    return bytes;
}

bool waitAtGate(Line& line, Gate& gate, bool silent) {
    constexpr int checksPerWaitByte = 25;
    gate.reached = true;
    for (int check = 0; !gate.open; ++check) {
        if (!silent && check % checksPerWaitByte == 0 && !line.write({&waitByte, 1}))
            return false;
        if (!line.pause(2ms))
            return false;
    }
    return true;
}

bool writeBytewise(Line& line, const QByteArray& bytes) {
    return std::all_of(bytes.begin(), bytes.end(), [&](char byte) {
        return line.pause(200us) && line.write({&byte, 1});
    });
}

/// Hands each piece over when its last bit would have arrived, `earlier` bytes having gone before.
bool writePaced(Line& line, const QByteArray& bytes, int baudRate, qsizetype earlier,
                Clock::time_point start) {
    const qsizetype pieceSize = std::max(1, baudRate / bitsPerByte / 100);
    for (qsizetype sent = 0; sent < bytes.size(); sent += pieceSize) {
        const QByteArray piece = bytes.mid(sent, pieceSize);
        const auto due =
            start + std::chrono::nanoseconds(1s) * (earlier + sent + piece.size()) * bitsPerByte / baudRate;
        if (!line.pause(due - Clock::now()) || !line.write(piece))
            return false;
    }
    return true;
}

bool holdBack(Line& line, const Delivery& delivery) {
    const int waitBytes = delivery.fault == Fault::Busy ? 3 : delivery.waitBytes;
    if (waitBytes > 0 && !line.write(QByteArray(waitBytes, waitByte)))
        return false;
    if (delivery.gate && !waitAtGate(line, *delivery.gate, delivery.silentGate))
        return false;
    return line.pause(delivery.fault == Fault::Late ? 20ms : delivery.delay);
}

/// False when the connection is over.
bool deliver(Responder& responder, Line& line, const RequestFrame& request, const Response& response) {
    const Delivery& delivery = response.delivery;
    if (delivery.fault == Fault::HangUpBefore || delivery.fault == Fault::HangUpAfter)
        return false;
    if (delivery.fault == Fault::Unheard || delivery.fault == Fault::NoAnswer)
        return true;
    if (delivery.fault == Fault::Rejected)
        return line.write({&rejectByte, 1});
    if (!holdBack(line, delivery))
        return false;

    const QByteArray bytes = bytesFor(response.answer, delivery, responder.format());
    if (delivery.fault == Fault::Bytewise)
        return writeBytewise(line, bytes);
    if (response.baudRate > 0)
        return writePaced(line, bytes, response.baudRate, request.bytes.size(), Clock::now());
    return line.write(bytes);
}

} // namespace

// Each frame is taken in its turn, and answered while the other lines take theirs.
void converse(Responder& responder, Line& line) {
    const Arrivals::Entry entry(responder.arrivals, line);
    QByteArray input;
    while (responder.arrivals.read(line, input)) {
        QList<RequestFrame> requests;
        while (const auto request = takeRequest(input, responder.format()))
            requests += *request;
        for (qsizetype taken = 0; taken < requests.size(); ++taken) {
            responder.arrivals.awaitTurn(line);
            const Response response = responder.respond(requests[taken]);
            if (taken == requests.size() - 1)
                responder.arrivals.taken(line);
            if (!deliver(responder, line, requests[taken], response))
                return;
        }
        if (requests.isEmpty())
            responder.arrivals.taken(line);
    }
}

} // namespace vexo::sim
