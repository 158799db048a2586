// How a command is turned down: the code that the device puts in the answer's first field.
#pragma once

namespace vexo::sim {

/// Thrown before the command has changed anything.
struct Refusal {
    int code = 0;
};

inline void require(bool condition, int code) {
    if (!condition)
        throw Refusal{code};
}

namespace refusal {

inline constexpr int noMoreData = -100003;
inline constexpr int notFound = -100004;
inline constexpr int emptyFiscalMemoryRange = -100110;
inline constexpr int wrongPassword = -102002;
inline constexpr int serialNumberMissing = -102003;
inline constexpr int articleHasTurnover = -103004;
inline constexpr int servicePasswordNeeded = -104002;
inline constexpr int forbidden = -104003;
inline constexpr int noJournalRecords = -105000;
inline constexpr int cannotDoOperation = -111003;
inline constexpr int articleNotFound = -111004;
inline constexpr int forbiddenVat = -111005;
inline constexpr int amountOverflow = -111006;
inline constexpr int receiptTotalOverflow = -111014;
inline constexpr int receiptIsOpen = -111015;
inline constexpr int receiptIsClosed = -111016;
inline constexpr int noCash = -111017;
inline constexpr int paymentBegun = -111018;
inline constexpr int noTransactions = -111020;
inline constexpr int negativeTurnover = -111021;
inline constexpr int saleNotInReceipt = -111023;
inline constexpr int nonFiscalReceiptIsOpen = -111046;
inline constexpr int fiscalReceiptIsOpen = -111047;
inline constexpr int buyerTaxNumberMissing = -111049;
inline constexpr int paymentNotBegun = -111050;
inline constexpr int forbiddenPayment = -111061;
inline constexpr int paidTooLittle = -111064;
inline constexpr int priceAboveProgrammed = -111089;
inline constexpr int priceIsFixed = -111090;
inline constexpr int invalidCommand = -112000;
inline constexpr int notPermitted = -112002;

/// Fields count from 0.
constexpr int badSyntax(int field) {
    return -112101 - field;
}

constexpr int badValue(int field) {
    return -112201 - field;
}

} // namespace refusal
} // namespace vexo::sim
