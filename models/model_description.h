// Sets a device engine up for one model: name, transports, code page, status table, command catalogue, PCR
// list and UnifiedPOS properties. All of it belongs to the engine; a description holds only the link.
#pragma once

#include "models/model_table.h"

#include <QPointer>

namespace vexo {

class TFiscalDevice;

class ModelDescription {
public:
    /// `model` is a row of the model table.
    explicit ModelDescription(const Model& model);

    /// Null until linked, and once the linked engine is gone.
    TFiscalDevice* fCore() const;
    /// Links the engine and runs `init_fCore`. Null only forgets the link: what was written stays.
    void setfCore(TFiscalDevice* device);

    /// Writes the whole description, the same one every time, and selects the serial transport. False when
    /// no engine is linked or an exception stopped it halfway.
    bool init_fCore();

    // Single steps of `init_fCore`; without a linked engine they do nothing.

    /// Replaces the command catalogue.
    void add_DDCommands();
    void clear_DDCommands();
    void add_PCRs();
    void clear_PCRs();
    void oposProperties_Add();
    void oposProperties_Clear();

private:
    const Model* model_;
    QPointer<TFiscalDevice> device_;
};

} // namespace vexo
