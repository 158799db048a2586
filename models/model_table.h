// The device models that the engine can drive, one row each.
#pragma once

#include "device/types.h"
#include "models/catalogue_variant.h"
#include "models/status_bits.h"

#include <span>

namespace vexo {

enum class Links { SerialOnly, SerialAndTcpIp };

struct Model {
    /// The model's value in `TDeviceModel`, which the setting `Model_Index` stores.
    int number;
    /// As the device reports it in command 90, such as "NS-22".
    const char* name;
    TFiscalDeviceType deviceType;
    Links links;
    CatalogueVariant catalogue;
    StatusMasks statusBitsInUse;
};

/// In the order of their numbers.
std::span<const Model> allModels();

/// Null when no model has that number.
const Model* modelByNumber(int number);

/// Compares the whole name, ignoring case; null when no model has it.
const Model* modelByName(const QString& name);

} // namespace vexo
