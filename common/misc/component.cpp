#include "common/misc.h"

#include <QAbstractItemModel>

namespace vexo {

TFDMisc::TFDMisc(QObject* parent) : QObject(parent) {}

QString TFDMisc::Version() {
    return "1.0.0.0";
}

QAbstractItemModel* TFDMisc::comPortsCombo() const {
    return qobject_cast<QAbstractItemModel*>(comPortsCombo_);
}

void TFDMisc::setComPortsCombo(QAbstractItemModel* model) {
    comPortsCombo_ = model;
}

bool TFDMisc::fill_ComPortsCombo() {
    QAbstractItemModel* model = comPortsCombo();
    QStringList ports;
    if (!model || !TComPortsUsage::fill_List(ports))
        return false;
    model->removeRows(0, model->rowCount());
    model->insertRows(0, static_cast<int>(ports.size()));
    for (int row = 0; row < ports.size(); ++row)
        model->setData(model->index(row, 0), ports[row]);
    return true;
}

} // namespace vexo
