// "Daily closure": has the device print its daily reports, and shows the totals of the X and Z reports.
#pragma once

#include "front/pages/page.h"

namespace vexo::front {

class DailyClosurePage : public Page {
public:
    explicit DailyClosurePage(const PageContext& context);

private:
    Group* makeTotals();
    Group* makeReportButtons();
    void printReport(const QString& letter, bool givesTotals);
    void showTotals(const Answer& answer);

    QLabel* lbZnumVal_ = nullptr;
    /// In the order of the answer's fields.
    QList<QLabel*> sums_;
    /// The currency-exchange form has none.
    QLabel* lbTotalFM_ = nullptr;
};

} // namespace vexo::front
