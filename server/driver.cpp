#include "server/driver.h"

namespace vexo {

Driver::Driver(automation::Host& host, ObjectState& objectState)
    : state(objectState), trackingLog(dm.settings, dm.FiscalDevice1.dd), events(host, dm, state, trackingLog),
      commands(dm, state, events), namedCommands(dm.FiscalDevice1, events),
      connection(dm, state, events, commands) {}

} // namespace vexo
