// The engine's automation object as a C++ client sees it. Its members and events are those of
// platform/automation/interface.def: a property is `name()` and `put_name(value)`, a method has its in/out
// parameters as references, and an event is a std::function to assign a handler to.
#pragma once

#include "client/call_error.h"
#include "client/pipeline.h"

#include <memory>

namespace vexo::client {

class Attachment;

/// A member attaches first when the wrapper is detached, has no time limit, and throws CallError when the
/// call fails. While it waits, the thread's events are handled: windows repaint, timers fire and the handlers
/// below run, which may call members in turn. When the engine has died the call throws and leaves the wrapper
/// detached. Needs a QCoreApplication, and belongs to one thread.
class TCFD_VEXO {
public:
    TCFD_VEXO();
    TCFD_VEXO(const TCFD_VEXO&) = delete;
    TCFD_VEXO& operator=(const TCFD_VEXO&) = delete;
    ~TCFD_VEXO();

    /// Attaches to the object in the running-object table, or else to a new one; the bus starts the engine if
    /// need be. Keeps the present object as long as that is alive. Throws CallError.
    void Connect();
    /// Releases the object. Never throws.
    void Disconnect();
    bool isAttached() const;

    /// Whether mouse and key events are handled during a call, so that a Stop button can call cancel_Loop.
    /// Otherwise they are held back until the call has returned.
    bool acceptsUserInput = false;
    /// Whether the next attachment connects the event handlers. Calls are faster without.
    bool receivesEvents = true;

#define VEXO_READ(dispId, Type, name, doc) Type name();
#define VEXO_READ_WRITE(dispId, Type, name, doc)                                                             \
    Type name();                                                                                             \
    void put_##name(automation::Input<Type> Value);
#define VEXO_METHOD(dispId, Result, name, doc, ...) Result name(VEXO_PARAMETERS(__VA_ARGS__));
#define VEXO_EVENT(dispId, name, doc, ...) std::function<void(VEXO_INPUTS(__VA_ARGS__))> name;
#include "platform/automation/interface.def"

private:
    friend class Pipeline;

    std::shared_ptr<Attachment> attachment();

    std::shared_ptr<Attachment> attachment_;
};

} // namespace vexo::client
