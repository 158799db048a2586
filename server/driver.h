// A data module with the services that work on it: what DestroyInstance frees and the next member creates
// again.
#pragma once

#include "server/commands.h"
#include "server/connection.h"
#include "server/data_module.h"
#include "server/events.h"
#include "server/named_commands.h"
#include "server/object_state.h"
#include "server/tracking_log.h"

namespace vexo {

struct Driver {
    Driver(automation::Host& host, ObjectState& objectState);

    ObjectState& state;
    Tdm dm;
    TrackingLog trackingLog;
    Events events;
    Commands commands;
    NamedCommands namedCommands;
    Connection connection;
};

} // namespace vexo
