// The automation object, one for each client. It is a facade that knows no bus: its members are defined by
// family in members/ and hand their work to the services of a `Driver`.
#pragma once

#include "platform/automation/parameters.h"
#include "server/enumerations.h"
#include "server/object_state.h"

#include <memory>

namespace vexo {

namespace automation {
class Host;
}
struct Driver;

class TCFD_VEXO {
public:
    /// Loads the settings and, if they ask for it, enters the running-object table.
    explicit TCFD_VEXO(automation::Host& host);
    /// Closes an open port and saves the settings, without an event.
    ~TCFD_VEXO();
    Q_DISABLE_COPY_MOVE(TCFD_VEXO)

    // The members of ICFD_VEXO. A property is read with name() and put with put_name(value).
#define VEXO_READ(dispId, Type, name, doc) Type name();
#define VEXO_READ_WRITE(dispId, Type, name, doc)                                                             \
    Type name();                                                                                             \
    void put_##name(automation::Input<Type> Value);
#define VEXO_METHOD(dispId, Result, name, doc, ...) Result name(VEXO_PARAMETERS(__VA_ARGS__));
#include "platform/automation/interface.def"

private:
    /// Created again after DestroyInstance. It stays valid for as long as any member is running.
    Driver& driver();

    automation::Host& host_;
    ObjectState state_;
    std::unique_ptr<Driver> driver_;
};

} // namespace vexo
