// Calls that are sent without waiting for each other, which is several times faster than one by one:
//
//     client::Pipeline calls(engine);
//     auto state = calls.get_SBit_State(2, 0);
//     auto text = calls.get_SBit_Description(2, 0);
//     show(text.value(), state.value());
#pragma once

#include "platform/automation/enumerations.h"
#include "platform/automation/parameters.h"

#include <functional>

namespace vexo::client {

using automation::TCodeType;
using automation::TDeviceModel;
using automation::TDeviceType;
using automation::TDocumentTypes;
using automation::TScriptType;
using automation::TTransportProtocol;
using automation::TVexoLanguage;

class TCFD_VEXO;

/// The result of a call that is on its way.
template <class T>
class [[nodiscard]] Reply {
public:
    explicit Reply(std::function<T()> await) : await_(std::move(await)) {}

    /// Waits for the result and fills the call's in/out arguments, which must still exist, like the wrapper.
    /// Throws CallError.
    T value() const { return await_(); }

private:
    std::function<T()> await_;
};

/// Meant for members that fire no event: while one waits for a sink, the engine already runs the next.
class Pipeline {
public:
    explicit Pipeline(TCFD_VEXO& engine) : engine_(engine) {}

#define VEXO_READ(dispId, Type, name, doc) Reply<Type> name();
#define VEXO_READ_WRITE(dispId, Type, name, doc)                                                             \
    Reply<Type> name();                                                                                      \
    Reply<void> put_##name(automation::Input<Type> Value);
#define VEXO_METHOD(dispId, Result, name, doc, ...) Reply<Result> name(VEXO_PARAMETERS(__VA_ARGS__));
#include "platform/automation/interface.def"

private:
    TCFD_VEXO& engine_;
};

} // namespace vexo::client
