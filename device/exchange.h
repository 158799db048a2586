// One request frame on its way to the device and back: writing, waiting, checking, repeating, and the events
// of all that. It serves both frame formats.
#pragma once

#include "common/error_codes.h"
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
    int prepare_Connection();
    quint8 get_NextSeqNumber(TPacketFormat format);
    Outcome attempt();
    Outcome sendAndReceive();
    void renumber();
    bool send_Message();
    Outcome receiveAnswer();
    int read_Answer(AnswerDecoder& decoder);
    void update_StatusBits(Outcome& outcome);
    Traffic recordAnswer(const Frame& frame, const QString& text);
    void settleIfLast(int code);

    TFiscalDevice& device_;
    DeviceEncoding encoding_;
    Role role_;
    Connector* connector_;
    FrameId id_{};
    Frame request_;
    qint64 packetNumber_ = 0;
    std::chrono::steady_clock::time_point deadline_;
    int attempt_ = 0;
    bool settled_ = false;
    bool sent_ = false;
    /// Whether this attempt has sent the frame under a new number already.
    bool renumbered_ = false;
    /// Whether the answer just read calls for `renumber`.
    bool sendAgain_ = false;
};

} // namespace vexo
