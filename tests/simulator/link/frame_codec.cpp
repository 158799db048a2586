#include "tests/simulator/link/frame_codec.h"

namespace vexo::sim {
namespace {

constexpr char frameStart = 0x01;
constexpr char frameEnd = 0x03;
constexpr char statusStart = 0x04;
constexpr char countedEnd = 0x05;
constexpr int lengthOffset = 0x20;
constexpr int checksumSize = 4;

struct Layout {
    /// Of the length and of the command.
    int numberSize = 0;
    int statusSize = 0;
    int largestLength = 0;

    int headSize() const { return 2 * numberSize + 1; }
};

Layout layoutOf(FrameFormat format) {
    if (format == FrameFormat::Type1)
        return {.numberSize = 1, .statusSize = 6, .largestLength = 0xFF};
    return {.numberSize = 4, .statusSize = 8, .largestLength = 0xFFFF};
}

/// A single byte as it stands, or four digits; -1 when one of them is no digit.
int numberIn(QByteArrayView bytes) {
    if (bytes.size() == 1)
        return quint8(bytes.front());
    int value = 0;
    for (const char digit : bytes) {
        if (digit < '0' || digit > '?')
            return -1;
        value = value * 16 + (digit - '0');
    }
    return value;
}

void appendNumber(QByteArray& bytes, int value, int size) {
    if (size == 1) {
        bytes += char(value);
        return;
    }
    for (int shift = 12; shift >= 0; shift -= 4)
        bytes += char('0' + ((value >> shift) & 0xF));
}

int checksumOf(QByteArrayView counted) {
    quint16 sum = 0;
    for (const char byte : counted)
        sum += quint8(byte);
    return sum;
}

} // namespace

std::optional<RequestFrame> takeRequest(QByteArray& input, FrameFormat format) {
    const Layout layout = layoutOf(format);
    const qsizetype start = input.indexOf(frameStart);
    input.remove(0, start < 0 ? input.size() : start);
    if (input.size() <= layout.numberSize)
        return std::nullopt;

    const int countedSize = numberIn(QByteArrayView(input).sliced(1, layout.numberSize)) - lengthOffset;
    if (countedSize <= layout.headSize())
        return RequestFrame{.bytes = std::exchange(input, {})};
    const int frameSize = 1 + countedSize + checksumSize + 1;
    if (input.size() < frameSize)
        return std::nullopt;

    RequestFrame frame{.bytes = input.first(frameSize)};
    input.remove(0, frameSize);
    const QByteArrayView bytes = frame.bytes;
    const QByteArrayView counted = bytes.sliced(1, countedSize);
    const int command = numberIn(counted.sliced(layout.numberSize + 1, layout.numberSize));
    frame.sound = command >= 0 && counted.back() == countedEnd && bytes.back() == frameEnd &&
                  numberIn(bytes.sliced(1 + countedSize, checksumSize)) == checksumOf(counted);
    if (frame.sound) {
        frame.sequence = quint8(counted[layout.numberSize]);
        frame.command = command;
        frame.data = counted.sliced(layout.headSize()).chopped(1).toByteArray();
    }
    return frame;
}

QByteArray encodeAnswer(const AnswerFrame& answer, FrameFormat format) {
    const Layout layout = layoutOf(format);
    const int emptyLength = lengthOffset + layout.headSize() + layout.statusSize + 2;
    const QByteArray data = answer.data.left(layout.largestLength - emptyLength);

    QByteArray frame;
    frame.reserve(emptyLength + data.size());
    frame += frameStart;
    appendNumber(frame, emptyLength + int(data.size()), layout.numberSize);
    frame += char(answer.sequence);
    appendNumber(frame, answer.command, layout.numberSize);
    frame += data;
    frame += statusStart;
    for (int i = 0; i < layout.statusSize; ++i)
        frame += char(answer.status[i]);
    frame += countedEnd;
    appendNumber(frame, checksumOf(QByteArrayView(frame).sliced(1)), checksumSize);
    frame += frameEnd;
    return frame;
}

} // namespace vexo::sim
