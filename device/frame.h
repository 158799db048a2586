// The two frame formats of the device link: bytes in, frame or fault out. Knows no transport.
//
//   request  01 LEN SEQ CMD DATA 05 BCC 03
//   answer   01 LEN SEQ CMD DATA 04 STATUS 05 BCC 03
#pragma once

#include "device/types.h"

#include <QByteArray>

#include <array>

namespace vexo {

/// Sent instead of an answer: the device did not accept the request.
inline constexpr quint8 repeatByte = 0x15;
/// Sent again and again while the device works on a request.
inline constexpr quint8 waitByte = 0x16;

inline constexpr quint8 firstSequenceNumber = 0x20;

/// S0 to S7; `protocol_Type1` leaves the last two 0.
using StatusValues = std::array<quint8, 8>;

/// What the two formats differ in.
struct FrameLayout {
    /// Width of LEN and of CMD: one plain byte, or four digits.
    int numberWidth;
    int statusByteCount;
    quint8 lastSequenceNumber;
    qsizetype maxRequestData;
    char16_t fieldDelimiter;

    int sequenceNumberCount() const { return lastSequenceNumber - firstSequenceNumber + 1; }
};

const FrameLayout& layoutOf(TPacketFormat format);

quint8 sequenceNumberAfter(quint8 number, TPacketFormat format);

/// What ties an answer to its request.
struct FrameId {
    TPacketFormat format;
    quint8 sequenceNumber;
    /// `protocol_Type1` carries only the low byte.
    quint16 command;
};

/// The bytes of a frame, or of as much of one as has come, and where its data part lies.
struct Frame {
    QByteArray bytes;
    qsizetype dataBegin = 0;
    qsizetype dataEnd = 0;

    QByteArrayView header() const { return QByteArrayView(bytes).first(dataBegin); }
    QByteArrayView data() const { return QByteArrayView(bytes).sliced(dataBegin, dataEnd - dataBegin); }
    QByteArrayView footer() const { return QByteArrayView(bytes).sliced(dataEnd); }
};

/// `data` must not be longer than the layout's `maxRequestData`.
Frame encodeRequest(const FrameId& id, QByteArrayView data);

/// Reads the answer to one request from bytes that may arrive in any portions.
class AnswerDecoder {
public:
    enum class Result {
        NeedMore,
        /// A wait byte came before the answer. Decoding goes on after this one and after `NeedMore` only.
        Wait,
        Repeat,
        /// Too much noise and no start byte.
        NoStart,
        /// Damaged, or the answer to another request.
        Invalid,
        /// A sound answer under the request's sequence number, but to another command. A device sends it when
        /// it takes the request for a repeat of the last frame that it answered.
        OtherCommand,
        Complete,
    };

    explicit AnswerDecoder(const FrameId& request);

    /// Takes bytes off the front of `input` until there is something to report.
    Result feed(QByteArrayView& input);

    /// Everything taken so far; what came before the start byte is part of the header.
    Frame frame() const;

    /// Valid after `Complete`.
    StatusValues status() const;

private:
    /// The places in an answer at which there is something to check, in order.
    enum class Field { Start, SequenceNumber, Command, Separator, Terminator, Checksum, End };

    Result wait_ForAnswerStart(quint8 byte);
    Result checkField();
    Result expect(bool lastFieldValid, Field next, qsizetype byteCount);
    quint16 numberAt(qsizetype position) const;

    FrameId request_;
    const FrameLayout& layout_;
    QByteArray bytes_;
    Field field_ = Field::Start;
    qsizetype fieldEnd_ = 0;
    qsizetype start_ = 0;
    qsizetype dataBegin_ = 0;
    qsizetype dataEnd_ = 0;
    int noiseCount_ = 0;
    bool otherCommand_ = false;
};

} // namespace vexo
