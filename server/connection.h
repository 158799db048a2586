// The connection to the device: opening the port of the chosen transport, finding out which model answers
// there, and knowing whether it still does.
#pragma once

#include "server/enumerations.h"

namespace vexo {

class Commands;
class Events;
class Tdm;
struct ObjectState;

class Connection {
public:
    Connection(Tdm& dm, ObjectState& state, Events& events, Commands& commands);

    /// Starts with the stored model and switches to the one that the device reports. A failure leaves the
    /// port closed and its code stored. While the connection stands it does nothing; after a lost link it
    /// connects anew.
    int open();
    void close();
    bool isOpening() const { return opening_; }

    /// Whether the device is still there, by the port and, if the settings say so, by asking for its status.
    /// The object counts as connected, or not, from then on.
    bool probe();

    /// What must hold before device work: gives `err::deviceNotConnected`, or `err::inputOutput` for a closed
    /// port, and fires and logs that without a message. Stores nothing.
    int check_Connection();

private:
    int connect();
    int open_AndIdentify(TDeviceModel& found);
    int open_Port();
    void closePorts();
    int read_DeviceInfo90();
    int check_DeviceStatus();
    int read_FiscalMemoryNumber();
    int hold_Device();
    void finish_OpenConnection();

    Tdm& dm_;
    ObjectState& state_;
    Events& events_;
    Commands& commands_;
    bool opening_ = false;
    bool probing_ = false;
};

} // namespace vexo
