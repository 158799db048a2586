#include "tests/simulator/state/models.h"

#include <stdexcept>

namespace vexo::sim {
namespace {

Model cashRegister(const QString& name, int keys) {
    return {.name = name, .programmableKeys = keys};
}

Model printer(const QString& name, int maxArticles = 200'000) {
    return {.name = name, .kind = ModelKind::Printer, .maxArticles = maxArticles};
}

Model exchangePrinter(const QString& name) {
    return {.name = name, .kind = ModelKind::ExchangePrinter, .maxArticles = 0};
}

} // namespace

const QList<Model>& models() {
    static const QList<Model> all = {
        cashRegister("KT-31", 8), cashRegister("KT-41", 8), cashRegister("KT-61", 8),
        cashRegister("KT-71", 8), cashRegister("RV-11", 6), cashRegister("RV-14", 36),
        printer("NS-17"),         printer("NS-22"),         printer("NS-36"),
        printer("HQ-19", 3000),   exchangePrinter("NS-18"), exchangePrinter("NS-23"),
        exchangePrinter("NS-37"), printer("NS-64"),         cashRegister("KT-32", 8),
        printer("GZ-43"),         cashRegister("RV-12", 6), cashRegister("KT-42", 8),
        cashRegister("KT-72", 8), printer("NS-24"),         printer("NS-48"),
    };
    return all;
}

const Model& modelNamed(const QString& name) {
    for (const Model& model : models()) {
        if (model.name == name)
            return model;
    }
    throw std::invalid_argument("There is no model " + name.toStdString());
}

} // namespace vexo::sim
