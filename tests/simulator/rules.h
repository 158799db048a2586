// How a test makes the simulated device misbehave: other answers, faults on the line, held answers.
#pragma once

#include "tests/simulator/request.h"

#include <QList>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace vexo::sim {

struct DeviceState;
class Responder;

inline constexpr int anyCommand = -1;

enum class Fault {
    // The request is not executed.
    Rejected, ///< 15h in place of an answer
    Unheard,
    HangUpBefore,
    /// Another link's frame under the same number came just before, to another command, and the device takes
    /// this one for its repeat: it gives that one's answer. Nothing where the number is the last frame's.
    WrongCommand,
    // It is executed, but no sound answer arrives.
    NoAnswer,
    Damaged, ///< the checksum does not match
    CutShort,
    WrongSequence,
    HangUpAfter,
    // It is executed and answered.
    Late,  ///< after 20 ms of silence
    Busy,  ///< after three 16h
    Noise, ///< after bytes that belong to no frame
    Bytewise,
};

/// The same seed and the same frames give the same faults.
struct RandomFaults {
    unsigned seed = 1;
    /// The share of frames that meet one of `faults`.
    double rate = 0.1;
    QList<Fault> faults = {Fault::Rejected,    Fault::Unheard,  Fault::HangUpBefore,  Fault::NoAnswer,
                           Fault::Damaged,     Fault::CutShort, Fault::WrongSequence, Fault::WrongCommand,
                           Fault::HangUpAfter, Fault::Late,     Fault::Busy,          Fault::Noise,
                           Fault::Bytewise};
};

struct Gate {
    std::atomic<bool> reached = false;
    std::atomic<bool> open = false;
};

/// Keeps back the answer to an executed request until it is released or destroyed.
class Hold {
public:
    explicit Hold(std::shared_ptr<Gate> gate) : gate_(std::move(gate)) {}
    Hold(Hold&&) = default;
    ~Hold() { release(); }

    bool reached() const { return gate_->reached; }
    void release();

private:
    std::shared_ptr<Gate> gate_;
};

/// Runs on the device's thread with its state locked. Gives the whole answer text ("0\t12\t"), or nothing
/// to let the device execute the request as usual.
using Handler = std::function<std::optional<QString>(const Request&, DeviceState&)>;

/// What happens to one answer on its way.
struct Delivery {
    std::optional<Fault> fault;
    std::chrono::milliseconds delay{0};
    int waitBytes = 0;
    std::shared_ptr<Gate> gate;
    bool silentGate = false;
    std::optional<QByteArray> replacement;
};

/// Which requests a rule is for.
struct Trigger {
    int command = anyCommand;
    QString text;
    int skip = 0;
    /// Without end when unset.
    std::optional<int> times;

    /// Counts the request, and tells whether the rule applies to it.
    bool fires(const Request& request);
};

/// Narrows a rule down; the rule takes effect with the call that says what happens. Answer rules count
/// executed requests. Delivery rules count frames, so the engine's repeat of a frame is the next one.
class [[nodiscard]] RuleBuilder {
public:
    RuleBuilder(Responder& responder, Trigger trigger)
        : responder_(responder), trigger_(std::move(trigger)) {}

    RuleBuilder containing(const QString& text) const;
    /// Lets this many matching requests pass first.
    RuleBuilder after(int count) const;
    RuleBuilder times(int count) const;

    // Answer rules: the command itself is not carried out.
    void refuse(int code) const;
    void answer(const QString& text) const;
    void answer(Handler handler) const;

    // Delivery rules.
    void fail(Fault fault) const;
    void late(std::chrono::milliseconds delay) const;
    void busy(int waitBytes) const;
    /// Sends these bytes in place of the answer frame.
    void send(const QByteArray& bytes) const;
    /// Sends 16h at once and then every 50 ms, so that the engine keeps waiting and fires OnWait.
    [[nodiscard]] Hold hold() const;
    [[nodiscard]] Hold holdSilently() const;

private:
    Hold holdBack(bool silent) const;

    Responder& responder_;
    Trigger trigger_;
};

} // namespace vexo::sim
