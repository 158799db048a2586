// Reading the day's registers.
#include "tests/simulator/commands/command.h"

namespace vexo::sim {
namespace {

Reply readTaxation(DeviceState& device, const Fields& in) {
    const int kind = in.integer(0, 0, 3, 0);
    const VatSums& turnover = kind < 2 ? device.day.sums : device.day.invoiceSums;
    return Reply{numberText(device.currentZNumber())}
           << moneyFields(kind % 2 == 0 ? turnover : vatIn(device, turnover));
}

Reply salesOf(const DeviceState& device, const Fields& in, int Sale::*grouping,
              const QString& nameParameter) {
    const int number = in.integer(0, 1, 99);
    Tally tally;
    for (const Sale& sale : device.day.sales) {
        if (sale.*grouping == number)
            tally.add(sale.total);
    }
    return tallyFields({tally}) << device.parameters.text(nameParameter, number - 1);
}

Reply readItemGroup(DeviceState& device, const Fields& in) {
    return salesOf(device, in, &Sale::itemGroup, "ItemGroups_name");
}

Reply readDepartment(DeviceState& device, const Fields& in) {
    return salesOf(device, in, &Sale::department, "Dept_name");
}

/// Discounts, surcharges and voids are not kept by operator, and read as none.
Reply readOperator(DeviceState& device, const Fields& in) {
    return tallyFields({device.operatorTotals[in.integer(0, 1, operatorCount)], {}, {}, {}, {}, {}});
}

} // namespace

Reply readDailyTotals(DeviceState& device, const Fields& in) {
    const Day& day = device.day;
    const Tally discounts{day.saleDiscounts.count + day.subtotalDiscounts.count,
                          day.saleDiscounts.sum + day.subtotalDiscounts.sum};
    switch (in.integer(0, 0, 5, 0)) {
    case 0:
        return moneyFields(day.payments) << moneyText(day.foreign.cash);
    case 2:
        return tallyFields({day.receipts});
    case 3:
        return tallyFields({day.surcharges, discounts, day.saleDiscounts, day.subtotalDiscounts});
    case 4:
        return tallyFields({day.voids, day.cancelled});
    case 5:
        return tallyFields({day.local.in, day.local.out, day.foreign.in, day.foreign.out});
    default:
        throw Refusal{refusal::badValue(0)};
    }
}

Commands dailyInfoCommands() {
    return {
        {65, readTaxation},
        {87, readItemGroup, KnownTo::SellingModels},
        {88, readDepartment, KnownTo::SellingModels},
        {110, readDailyTotals, KnownTo::SellingModels},
        {112, readOperator},
    };
}

} // namespace vexo::sim
