// The models that the simulator can pose as, and how they differ on the wire.
#pragma once

#include <QList>
#include <QString>

namespace vexo::sim {

enum class ModelKind { CashRegister, Printer, ExchangePrinter };

struct Model {
    QString name;
    ModelKind kind = ModelKind::CashRegister;
    int maxArticles = 100'000;
    int programmableKeys = 0;
};

/// In the order of the engine's model numbers, 1 to 21.
const QList<Model>& models();

/// Throws std::invalid_argument for an unknown name.
const Model& modelNamed(const QString& name);

} // namespace vexo::sim
