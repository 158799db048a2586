// The part of "Service settings" that activates and changes the service password.
#pragma once

#include "front/widgets/layouts.h"

namespace vexo::front {

class TdataM;

class ServicePasswordGroup : public Group {
public:
    explicit ServicePasswordGroup(TdataM& dataM);

private:
    void send(const QString& operation, const QStringList& passwords, const QString& success);

    TdataM& dataM_;
};

} // namespace vexo::front
