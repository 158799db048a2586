// The front's only way to the engine and the device. Every call ends with the status check, which tells
// the window the failure's message, or that there is none.
#pragma once

#include "client/cfd_vexo.h"
#include "front/language/messages.h"
#include "front/link/answer.h"
#include "front/link/commands.h"
#include "front/link/model_traits.h"

#include <QElapsedTimer>
#include <QObject>

#include <bitset>
#include <functional>
#include <optional>

namespace vexo::front {

class ActionRunner;

struct StatusBit {
    int byte;
    int bit;

    constexpr int position() const { return byte * 8 + bit; }
};

namespace status {
inline constexpr StatusBit fiscalReceiptOpen{2, 3};
inline constexpr StatusBit nonFiscalReceiptOpen{2, 5};
inline constexpr StatusBit serialNumberSet{4, 2};
inline constexpr StatusBit fiscalized{5, 3};
} // namespace status

/// Indexed by `StatusBit::position`.
using StatusBits = std::bitset<64>;

/// One of the engine's two sets of progress events.
class Progress : public QObject {
    Q_OBJECT

Q_SIGNALS:
    void started(int minimum, int maximum, int position);
    void moved(int position);
    void completed();
};

class DeviceLink : public QObject {
    Q_OBJECT

public:
    /// How the connection to the device is opened.
    struct Transport {
        client::TTransportProtocol protocol = client::TTransportProtocol::ctc_RS232;
        int comPort = 1;
        int baudRate = 115200;
        QString address;
        quint16 port = 0;
    };

    DeviceLink(ActionRunner& actions, const TErrorMessages& errMsg);

    /// The engine itself, for its settings and ranges. It throws `client::CallError` when the engine is
    /// gone, which ends the action with a message.
    client::TCFD_VEXO CSFP_ROU;
    Progress firstProgress;
    Progress secondProgress;

    /// Throws `InputError`, with nothing sent, for fields that `joinFields` refuses. A dead engine is an
    /// ordinary failure.
    Answer execute(Command command, const QStringList& fields = {});
    /// The parameter's value is `Answer::value`.
    Answer readParameter(const QString& name, std::optional<int> index = {});
    /// An empty value goes as one blank, because the device would take it for a read.
    Answer writeParameter(const QString& name, std::optional<int> index, const QString& value);
    /// Calls a member of the engine that returns an error code, such as an upload.
    Answer call(const std::function<int()>& member);

    /// Hands the transport to the engine and opens the connection. A failure's message says what to check.
    Answer open(const Transport& transport);
    /// From now until `close`, a call that finds the connection dropped opens it again as `open` last did,
    /// and says so in its message. The call still fails, and the rest of the action is held back, because
    /// nobody knows what the device did with that call: the user decides whether to try again.
    void reopenWhenDropped() { reopens_ = true; }

    /// The last call failed because the connection to the device, or the engine, is gone, and the action
    /// can't go on.
    bool isLost() const { return lost_; }

    /// The bits of the device's last answer. They are fetched when asked for, at the end of every action and
    /// at most ten times a second in between. Throws `client::CallError` rather than give
    /// the bits of an earlier answer when the engine has died.
    StatusBits statusBits();
    bool isSet(StatusBit bit) { return statusBits()[bit.position()]; }
    /// What the bits mean on the connected model, by `StatusBit::position`.
    QStringList statusBitDescriptions();

    /// Puts a text into the status bar, where it stays until the next call.
    void showStatus(const QString& text) { Q_EMIT statusTextChanged(text); }
    /// The same for the message of a failure that later calls have cleared.
    void showFailure(const QString& message);

    /// Asks a newly connected device for its model, which the members below then describe.
    Answer identify();
    TDeviceModel model() const { return model_; }
    /// The engine is newer than this program.
    bool isUnsupportedModel() const { return model_ > TDeviceModel::mc_NS_48; }
    bool isCurrencyPrinter() const { return traits_.profile == Profile::CurrencyExchange; }
    Profile profile() const { return traits_.profile; }
    int MaxProgrammablePLU() const { return traits_.maxPlu; }
    int MaxProgrammableKeys() const { return traits_.maxKeys; }

    /// Closes the connection and lets go of the engine. It never fails.
    void close();

Q_SIGNALS:
    void statusTextChanged(const QString& text);
    /// Follows `statusTextChanged` when a call has failed.
    void callFailed(const QString& message);
    void statusBitsChanged(vexo::front::StatusBits bits);
    /// For both forms: a page listens only while it reads.
    void journalLine(const QString& text);

private:
    /// `call` without the status bar.
    Answer attempt(const std::function<int()>& member);
    void handleEngineEvents();
    Answer StatusUpdate(Answer answer);
    Answer engineFailure();
    /// The one that `open` was last given, whatever the engine's settings say now.
    void applyTransport();
    void reopen(Answer& dropped);
    void refreshStatusBoxes();
    void follow(Progress& progress, std::function<void(int, int, int)>& init, std::function<void(int)>& loop,
                std::function<void()>& complete);
    void cancelEngineLoop();

    ActionRunner& actions_;
    const TErrorMessages& errMsg_;
    Transport transport_;
    bool reopens_ = false;
    /// Until the running action ends.
    bool holdingBack_ = false;
    TDeviceModel model_ = TDeviceModel::mc_Unknown;
    ModelTraits traits_;
    StatusBits statusBits_;
    QElapsedTimer sinceStatusBits_;
    bool statusBitsStale_ = false;
    bool lost_ = false;
};

} // namespace vexo::front
