// Leads calls from the bus to the members of the automation object. Both functions give the reply's values
// and throw CallFailure for a call that doesn't fit the interface.
#pragma once

#include <QDBusMessage>

namespace vexo {

class TCFD_VEXO;

QVariantList callMethod(TCFD_VEXO& object, const QDBusMessage& call);

/// Get, Set and GetAll of org.freedesktop.DBus.Properties.
QVariantList accessProperties(TCFD_VEXO& object, const QDBusMessage& call);

} // namespace vexo
