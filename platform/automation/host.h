// What an automation object needs of the program that serves it, free of any bus.
#pragma once

#include "platform/automation/parameters.h"

#include <QVariantList>

#include <atomic>
#include <functional>

namespace vexo::automation {

/// The object gets its host at construction and may use it from its constructor to its destructor.
class Host {
public:
    virtual ~Host() = default;

    // One function per event, such as OnError(code, message). Each returns once every sink has handled the
    // event and never throws. Other members of the object may run meanwhile.
#define VEXO_EVENT(dispId, name, doc, ...) void name(VEXO_INPUTS(__VA_ARGS__));
#include "platform/automation/interface.def"

    /// Lets more than one sink connect; otherwise a second is refused.
    virtual void acceptSeveralSinks() = 0;

    /// Enters the object in the running-object table. It leaves the table by itself when it ends.
    virtual void register_ActiveObject() = 0;
    /// Does nothing when the object is not in the table.
    virtual void revokeActiveObject() = 0;

    /// Runs `action` as soon as none of the object's members is running, before the outermost one's caller
    /// gets its reply.
    virtual void afterOutermostMember(std::function<void()> action) = 0;

    virtual bool hasSinks() const = 0;

    /// The request that stops the object's running loop; no loop clears it. A host that runs the object on
    /// a thread of its own lets other threads make it at any time, and clears it as a call starts that
    /// arrived after the request, so that a request reaches a loop that was called before it, even one yet
    /// to start. This default, for hosts that call the members directly, is never cleared.
    virtual std::atomic<bool>& stopRequest() {
        return stopRequest_;
    }

protected:
    virtual void deliver(const QString& event, const QVariantList& arguments) = 0;

private:
    std::atomic<bool> stopRequest_ = false;
};

} // namespace vexo::automation
