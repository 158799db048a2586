// One request frame on its way to the device and back: writing, waiting, checking, repeating, and the events
// of all that. It serves both frame formats.
#pragma once

#include "common/error_codes.h"
#include "device/link/arbiter.h"
#include "device/link/sniffer.h"

#include <chrono>
#include <optional>

namespace vexo {

class Connector;
class TFiscalDevice;

/// How text becomes the device's bytes and back.
struct DeviceEncoding {
    int codePage;
    bool mkhedruli;

    QByteArray encode(const QString& text) const;
    QString decode(QByteArrayView bytes) const;
};

class Exchange {
public:
    enum class Role {
        /// The device engine stops being busy as soon as the outcome is settled.
        Command,
        /// A command is still to follow, so the engine stays busy.
        Prelude,
    };

    struct Outcome {
        /// 0 only for a valid answer without an error bit.
        int code = err::general;
        /// Both empty unless a valid answer came.
        QString text;
        std::optional<StatusValues> status;
        /// Whether a frame was written in any attempt.
        bool sent = false;
    };

    Exchange(TFiscalDevice& device, DeviceEncoding encoding, Role role);

    /// Call it once, with data that fits into a frame. Stores no code.
    Outcome run(quint16 command, QByteArrayView data);

private:
    /// What became of the frames of one attempt.
    struct Sending {
        Outcome outcome;
        /// Whether the device may have executed a frame of the exchange so far: it did not show of each that
        /// it refused it or took it for a repeat of another.
        bool mayHaveRun = false;
        /// Whether it took the frame for a repeat of the last one that it answered, which another link sent
        /// under that number, and did not execute it. Under the next number the frame is new to it.
        bool renumber = false;
        /// Whether a try was left out that might have run the command a second time.
        bool withheld = false;
    };
    /// How the answer to one frame ended.
    struct Reading {
        int code;
        /// The device showed that it did not execute the frame.
        bool notRun = false;
        /// By answering another command under the frame's number.
        bool otherCommand = false;
    };

    int prepare_Connection();
    std::chrono::milliseconds patience() const;
    quint8 get_NextSeqNumber(TPacketFormat format);
    Sending attempt(bool mayHaveRun);
    Sending sendAndReceive(bool mayHaveRun, bool renumbered);
    void renumber();
    void number_Frame();
    Arbiter::Writing send_Message(bool earlierMayHaveRun);
    Sending receiveAnswer(bool mayHaveRun, bool renumbered);
    Reading read_Answer(AnswerDecoder& decoder);
    void update_StatusBits(Outcome& outcome);
    Traffic recordAnswer(const Frame& frame, const QString& text);
    void settle(Sending& sending, const Reading& reading, bool mayRenumber);
    void settleIfLast(int code);
    void endTurn();

    TFiscalDevice& device_;
    DeviceEncoding encoding_;
    Role role_;
    Connector* connector_;
    Arbiter::Side side_ = Arbiter::Side::Opening;
    /// From before the first try until the outcome is settled.
    std::optional<Arbiter::Turn> turn_;
    FrameId id_{};
    Frame request_;
    /// Whether `request_` carries the number that it goes under.
    bool numbered_ = false;
    qint64 packetNumber_ = 0;
    std::chrono::steady_clock::time_point deadline_;
    int attempt_ = 0;
    bool settled_ = false;
    bool sent_ = false;
};

} // namespace vexo
