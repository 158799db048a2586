// What a command of the simulated device is, and the families that the commands come in.
#pragma once

#include "tests/simulator/commands/fields.h"
#include "tests/simulator/commands/refusal.h"
#include "tests/simulator/state/device_state.h"

namespace vexo::sim {

/// The fields of an answer after the error code.
using Reply = QStringList;

/// Rates and percentages are in hundredths of a percent.
inline constexpr qint64 hundredPercent = 10'000;

enum class KnownTo { All, SellingModels, ExchangePrinters };

struct Command {
    int number = 0;
    Reply (*run)(DeviceState&, const Fields&) = nullptr;
    KnownTo knownTo = KnownTo::All;
};

using Commands = std::vector<Command>;

Commands articleCommands();
Commands configurationCommands();
Commands dailyInfoCommands();
Commands deviceInfoCommands();
Commands exchangeCommands();
Commands fiscalMemoryCommands();
Commands journalCommands();
Commands paymentCommands();
Commands peripheralCommands();
Commands receiptCommands();
Commands reportCommands();
Commands saleCommands();
Commands serviceCommands();
Commands taxFileCommands();
Commands uploadCommands();

inline QString numberText(qint64 number) {
    return QString::number(number);
}

template <typename Amounts>
Reply moneyFields(const Amounts& amounts) {
    Reply fields;
    for (const Money amount : amounts)
        fields += moneyText(amount);
    return fields;
}

inline void requireNoReceipt(const DeviceState& device) {
    require(!device.receipt, refusal::receiptIsOpen);
}

/// These refuse the command when there is no such receipt.
Receipt& currentFiscalReceipt(DeviceState& device);
Receipt& receiptTakingSales(DeviceState& device);

void enter(Receipt& receipt, const Sale& sale);
bool isPurchase(const DeviceState& device, const Receipt& receipt);

/// The count and the sum of each.
Reply tallyFields(std::initializer_list<Tally> tallies);

/// The selling models' command 110, which the exchange printers share in part.
Reply readDailyTotals(DeviceState& device, const Fields& in);

/// An exchange printer's commissions and their tax, as its X and Z reports answer them.
Reply commissionTotals(const DeviceState& device);

/// The number of the open receipt, of its Z report, and its place among the day's fiscal receipts.
Reply receiptNumbers(const DeviceState& device);

/// The tax contained in the turnover of each group.
VatSums vatIn(const DeviceState& device, const VatSums& turnover);

/// The next line, or the refusal that ends the text.
Reply nextLine(LineReader& reader);

/// Command 90's answer to a request without fields: one text, with no error code.
QString plainIdentity(const DeviceState& device);

} // namespace vexo::sim
