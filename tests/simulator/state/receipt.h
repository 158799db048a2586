// An open receipt, and the day's registers that closed receipts add up in.
#pragma once

#include "tests/simulator/state/decimal.h"
#include "tests/simulator/state/journal.h"

#include <array>
#include <numeric>
#include <vector>

namespace vexo::sim {

inline constexpr int vatGroupCount = 7;
inline constexpr int paymentTypeCount = 10;

/// Group A is at index 0.
using VatSums = std::array<Money, vatGroupCount>;
using Payments = std::array<Money, paymentTypeCount>;

template <typename Sums>
Money sumOf(const Sums& sums) {
    return std::accumulate(sums.begin(), sums.end(), Money{0});
}

struct Tally {
    int count = 0;
    Money sum = 0;

    void add(Money amount) {
        ++count;
        sum += amount;
    }
};

/// On an exchange printer `name` is the currency, `quantity` its amount and `adjustment` the commission.
struct Sale {
    QString name;
    /// 0 for a free sale.
    int plu = 0;
    int vatGroup = 1;
    int department = 0;
    int itemGroup = 0;
    Money price = 0;
    Quantity quantity = 1000;
    /// A surcharge, or when negative a discount; part of `total`.
    Money adjustment = 0;
    Money total = 0;
};

struct Receipt {
    DocumentType type = DocumentType::Fiscal;
    int operatorNumber = 0;
    /// Without those that were voided.
    std::vector<Sale> sales;
    std::vector<Money> voids;
    std::vector<Money> subtotalAdjustments;
    VatSums sums{};
    Payments payments{};
    bool paymentBegun = false;
    /// What it has printed so far.
    QStringList lines;

    bool isFiscal() const { return type != DocumentType::NonFiscal; }
    Money total() const { return sumOf(sums); }
    Money paid() const { return sumOf(payments); }
};

/// Cleared by the Z report.
struct Day {
    struct Drawer {
        Money cash = 0;
        Tally in;
        Tally out;
    };

    VatSums sums{};
    VatSums invoiceSums{};
    Payments payments{};
    /// The sales of all closed receipts.
    std::vector<Sale> sales;
    /// The currency that an exchange printer bought.
    std::vector<Sale> purchases;
    Tally receipts;
    Tally cancelled;
    Tally voids;
    Tally surcharges;
    Tally saleDiscounts;
    Tally subtotalDiscounts;
    Drawer local;
    Drawer foreign;

    Money total() const { return sumOf(sums); }
};

/// What a Z report leaves in the fiscal memory.
struct FiscalRecord {
    int zNumber = 0;
    QDateTime time;
    VatSums sums{};
    VatSums vat{};
    Money invoiceSum = 0;
};

} // namespace vexo::sim
