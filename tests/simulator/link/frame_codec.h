// The device's side of both frame formats. It shares no code with the engine's side, so that each
// checks the other.
#pragma once

#include <QByteArray>

#include <array>
#include <optional>

namespace vexo::sim {

/// Type1 has one-byte length and command, six status bytes and commas between fields; Type2 has
/// four-digit length and command, eight status bytes and a TAB after each field.
enum class FrameFormat { Type1, Type2 };

using StatusBytes = std::array<quint8, 8>;

inline constexpr char rejectByte = 0x15;
inline constexpr char waitByte = 0x16;

struct RequestFrame {
    QByteArray bytes;
    /// False when its length, terminators or checksum are wrong; the fields below are then unset.
    bool sound = false;
    quint8 sequence = 0;
    int command = 0;
    QByteArray data;
};

struct AnswerFrame {
    quint8 sequence = 0;
    int command = 0;
    QByteArray data;
    StatusBytes status{};
};

/// Removes the first frame, and whatever precedes it, from `input`; nothing while it is incomplete.
std::optional<RequestFrame> takeRequest(QByteArray& input, FrameFormat format);

/// Data beyond what the format can carry is cut off.
QByteArray encodeAnswer(const AnswerFrame& answer, FrameFormat format);

} // namespace vexo::sim
