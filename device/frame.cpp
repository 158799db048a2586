#include "device/frame.h"

#include <algorithm>
#include <numeric>

namespace vexo {
namespace {

constexpr char startByte = 0x01;
constexpr char endByte = 0x03;
constexpr char statusSeparator = 0x04;
constexpr char terminator = 0x05;

/// LEN counts the bytes from itself through the terminator, plus this.
constexpr int lengthOffset = 0x20;
constexpr int checksumWidth = 4;
constexpr int noiseLimit = 28000;
/// A device may send wait bytes without end; more than this many are not kept.
constexpr qsizetype keptWaitBytes = 65536;
constexpr qsizetype typicalAnswerSize = 128;

constexpr FrameLayout type1Layout{
    .numberWidth = 1,
    .statusByteCount = 6,
    .lastSequenceNumber = 0x7F,
    .maxRequestData = 219,
    .fieldDelimiter = u',',
};
constexpr FrameLayout type2Layout{
    .numberWidth = 4,
    .statusByteCount = 8,
    .lastSequenceNumber = 0xFF,
    .maxRequestData = 65493,
    .fieldDelimiter = u'\t',
};

/// LEN, SEQ and CMD.
int addressWidth(const FrameLayout& layout) {
    return 2 * layout.numberWidth + 1;
}

quint16 truncated(qsizetype number, const FrameLayout& layout) {
    return layout.numberWidth == 1 ? quint8(number) : quint16(number);
}

/// The digits 10 to 15 travel as ':' to '?', never as letters.
std::array<char, 4> digitsOf(quint16 number) {
    const auto digit = [number](int shift) { return char('0' + ((number >> shift) & 0xF)); };
    return {digit(12), digit(8), digit(4), digit(0)};
}

char* putNumber(char* out, quint16 number, int width) {
    if (width == 1) {
        *out = char(number);
        return out + 1;
    }
    return std::ranges::copy(digitsOf(number), out).out;
}

quint16 calculate_BCC(QByteArrayView bytes) {
    return std::accumulate(bytes.begin(), bytes.end(), 0U,
                           [](unsigned sum, char byte) { return sum + quint8(byte); });
}

} // namespace

const FrameLayout& layoutOf(TPacketFormat format) {
    return format == TPacketFormat::protocol_Type2 ? type2Layout : type1Layout;
}

quint8 sequenceNumberAfter(quint8 number, TPacketFormat format) {
    return number >= layoutOf(format).lastSequenceNumber ? firstSequenceNumber : number + 1;
}

Frame encodeRequest(const FrameId& id, QByteArrayView data) {
    const FrameLayout& layout = layoutOf(id.format);
    const qsizetype counted = addressWidth(layout) + data.size() + 1;
    const qsizetype dataBegin = 1 + addressWidth(layout);
    Frame frame{.bytes = QByteArray(1 + counted + checksumWidth + 1, Qt::Uninitialized),
                .dataBegin = dataBegin,
                .dataEnd = dataBegin + data.size()};

    char* out = frame.bytes.data();
    *out++ = startByte;
    out = putNumber(out, counted + lengthOffset, layout.numberWidth);
    *out++ = char(id.sequenceNumber);
    out = putNumber(out, id.command, layout.numberWidth);
    out = std::copy(data.begin(), data.end(), out);
    *out++ = terminator;
    out = putNumber(out, calculate_BCC({out - counted, counted}), checksumWidth);
    *out = endByte;
    return frame;
}

AnswerDecoder::AnswerDecoder(const FrameId& request) : request_(request), layout_(layoutOf(request.format)) {
    bytes_.reserve(typicalAnswerSize);
}

AnswerDecoder::Result AnswerDecoder::feed(QByteArrayView& input) {
    Result result = Result::NeedMore;
    while (result == Result::NeedMore && !input.isEmpty()) {
        if (field_ == Field::Start) {
            result = wait_ForAnswerStart(input.front());
            input = input.sliced(1);
            continue;
        }
        const qsizetype count = std::min(input.size(), fieldEnd_ - bytes_.size());
        bytes_.append(input.first(count));
        input = input.sliced(count);
        if (bytes_.size() == fieldEnd_)
            result = checkField();
    }
    return result;
}

Frame AnswerDecoder::frame() const {
    const qsizetype size = bytes_.size();
    if (field_ <= Field::Command)
        return {.bytes = bytes_, .dataBegin = size, .dataEnd = size};
    return {.bytes = bytes_, .dataBegin = dataBegin_, .dataEnd = std::min(dataEnd_, size)};
}

StatusValues AnswerDecoder::status() const {
    StatusValues values{};
    std::copy_n(bytes_.begin() + dataEnd_ + 1, layout_.statusByteCount, values.begin());
    return values;
}

AnswerDecoder::Result AnswerDecoder::wait_ForAnswerStart(quint8 byte) {
    if (byte != waitByte || bytes_.size() < keptWaitBytes)
        bytes_.append(char(byte));
    switch (byte) {
    case startByte:
        start_ = bytes_.size();
        return expect(true, Field::SequenceNumber, layout_.numberWidth + 1);
    case waitByte:
        return Result::Wait;
    case repeatByte:
        return Result::Repeat;
    default:
        return ++noiseCount_ < noiseLimit ? Result::NeedMore : Result::NoStart;
    }
}

AnswerDecoder::Result AnswerDecoder::checkField() {
    const QByteArrayView bytes = bytes_;
    switch (field_) {
    case Field::SequenceNumber:
        return expect(quint8(bytes.back()) == request_.sequenceNumber, Field::Command, layout_.numberWidth);
    case Field::Command: {
        const int overhead = lengthOffset + addressWidth(layout_) + layout_.statusByteCount + 2;
        const qsizetype dataLength = truncated(numberAt(start_) - overhead, layout_);
        dataBegin_ = bytes.size();
        dataEnd_ = dataBegin_ + dataLength;
        otherCommand_ = numberAt(dataBegin_ - layout_.numberWidth) != truncated(request_.command, layout_);
        return expect(true, Field::Separator, dataLength + 1);
    }
    case Field::Separator:
        return expect(bytes.back() == statusSeparator, Field::Terminator, layout_.statusByteCount + 1);
    case Field::Terminator:
        return expect(bytes.back() == terminator, Field::Checksum, checksumWidth);
    case Field::Checksum: {
        const auto digits = digitsOf(calculate_BCC(bytes.sliced(start_).chopped(checksumWidth)));
        return expect(std::ranges::equal(digits, bytes.last(checksumWidth)), Field::End, 1);
    }
    default:
        if (bytes.back() != endByte)
            return Result::Invalid;
        return otherCommand_ ? Result::OtherCommand : Result::Complete;
    }
}

AnswerDecoder::Result AnswerDecoder::expect(bool lastFieldValid, Field next, qsizetype byteCount) {
    if (!lastFieldValid)
        return Result::Invalid;
    field_ = next;
    fieldEnd_ = bytes_.size() + byteCount;
    return Result::NeedMore;
}

quint16 AnswerDecoder::numberAt(qsizetype position) const {
    if (layout_.numberWidth == 1)
        return quint8(bytes_[position]);
    quint16 number = 0;
    for (const char digit : QByteArrayView(bytes_).sliced(position, layout_.numberWidth))
        number = number * 16 + quint8(digit) - '0';
    return number;
}

} // namespace vexo
