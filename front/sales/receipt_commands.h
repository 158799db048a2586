// The parts of a receipt in the fields of the device's commands.
#pragma once

#include "front/link/answer.h"
#include "front/link/commands.h"
#include "front/sales/receipt.h"

namespace vexo::front {

struct TOpen_BonRec;

struct DeviceRequest {
    Command command;
    QStringList fields;
};

/// A payment type goes to the device as its position in this list.
const QStringList& paymentTypeNames();

DeviceRequest openingRequest(const TOpen_BonRec& opening, bool atAirport);
/// For a text, a complete sale or a subtotal.
DeviceRequest printingRequest(const ReceiptRow& row);
/// For a printed sale.
DeviceRequest voidingRequest(const ReceiptRow& row);
DeviceRequest subtotalRequest(DiscountType type, Decimal value);
DeviceRequest paymentRequest(int type, const QString& amount);

/// One piece of the article that the device has described. Throws `Error` for a value that is no number.
ReceiptRow articleRow(int plu, const Answer& article, const QStringList& unitNames);

} // namespace vexo::front
