// A device engine that is set up for one model, with no device behind it.
#pragma once

#include "common/error_container.h"
#include "common/misc.h"
#include "device/fiscal_device.h"
#include "models/model_description.h"

#include <stdexcept>

namespace vexo::test {

class DescribedDevice : public TFiscalDevice {
public:
    explicit DescribedDevice(const char* modelName) {
        Misc = &misc_;
        errContainer = &errors_;
        describeAs(modelName);
    }

    void describeAs(const char* modelName) {
        const Model* model = modelByName(modelName);
        if (!model)
            throw std::invalid_argument(modelName);
        ModelDescription(*model).setfCore(this);
    }

    /// Throws, and so fails the test, when the catalogue has no such command.
    TCommandsItem& command(const QString& name) {
        TCommandsItem* found = find(name);
        if (!found)
            throw std::out_of_range("no command " + name.toStdString());
        return *found;
    }

    /// The code with which the input check answers a value for one parameter, the others left out.
    int check(const QString& commandName, const QString& parameterName, const QString& value) {
        const TIOItem* parameter = command(commandName).iParams.find(parameterName);
        if (!parameter)
            throw std::out_of_range("no input " + parameterName.toStdString());
        TCommandsItem alone(this);
        alone.iParams = {*parameter};
        alone.iParams.front().Value = value;
        return alone.Prepare() ? 0 : errors_.LastErrorCode();
    }

private:
    TFDMisc misc_;
    TErrContainer errors_;
};

} // namespace vexo::test
