// The part of "Print configuration" that loads a logo or a stamp into the device and prints the stamp.
#pragma once

#include "front/widgets/layouts.h"

#include <functional>

class QLineEdit;

namespace vexo::front {

class TdataM;

class LogoGroup : public Group {
public:
    explicit LogoGroup(TdataM& dataM);

private:
    void loadLogo();
    void loadStamp();
    void printStamp();
    void loadPicture(const std::function<int(const QString& path)>& upload);

    TdataM& dataM_;
    QLineEdit* ledStampName_;
};

} // namespace vexo::front
