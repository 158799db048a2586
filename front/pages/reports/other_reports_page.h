// "Reports": has the device print the reports on articles and on operators.
#pragma once

#include "front/pages/page.h"

namespace vexo::front {

class OtherReportsPage : public Page {
public:
    explicit OtherReportsPage(const PageContext& context);

private:
    void addArticleReport();
    void addOperatorReport();
};

} // namespace vexo::front
