// What the front has to know about each device model.
#pragma once

#include "platform/automation/enumerations.h"

#include <optional>

namespace vexo::front {

using automation::TDeviceModel;

/// Which of the two configuration tools a device gets.
enum class Profile { Main, CurrencyExchange };

struct ModelTraits {
    int maxPlu = 100'000;
    int maxKeys = 0;
    Profile profile = Profile::Main;
};

/// Nothing for a number that is none of the 21 models.
std::optional<ModelTraits> traitsOf(TDeviceModel model);

} // namespace vexo::front
