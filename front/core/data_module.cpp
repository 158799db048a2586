#include "front/core/data_module.h"

#include <QDesktopServices>
#include <QUrl>

namespace vexo::front {

void TdataM::nullAirportFields() {
    open_Fiscal_record = {.OperatorID = open_Fiscal_record.OperatorID,
                          .OperatorPass = open_Fiscal_record.OperatorPass,
                          .TillNmb = open_Fiscal_record.TillNmb};
}

void TdataM::show_Folder(const QString& target_Folder) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(target_Folder));
}

QString defaultOperatorPassword() {
    return qEnvironmentVariable("VEXO_OPERATOR_PASSWORD", "7362");
}

QStringList operatorNames() {
    QStringList names;
    for (int number = 1; number <= operatorCount; ++number)
        names.append("Operator " + QString::number(number));
    return names;
}

} // namespace vexo::front
