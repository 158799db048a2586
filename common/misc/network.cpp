#include "common/misc.h"

#include <QNetworkInterface>

namespace vexo {

bool TFDMisc::connected_ToInternet() {
    for (const QNetworkInterface& adapter : QNetworkInterface::allInterfaces()) {
        if (!adapter.flags().testFlags(QNetworkInterface::IsUp | QNetworkInterface::IsRunning))
            continue;
        for (const QNetworkAddressEntry& entry : adapter.addressEntries())
            if (entry.ip().isGlobal())
                return true;
    }
    return false;
}

} // namespace vexo
