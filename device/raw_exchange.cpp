// Exchanges without a frame, for peripherals that share the device's link.
#include "common/error_codes.h"
#include "common/misc.h"
#include "device/fiscal_device.h"

#include <QtEndian>

namespace vexo {
namespace {

constexpr char lengthPrefixedRequest = 0x29;
constexpr qsizetype maxRawSize = 65535;

/// Empty for a text that is not pairs of hex digits.
QByteArray bytesOfHex(const QString& text) {
    const QByteArray digits = TFDMisc::prepare_InputForSpecialSymbols(text).remove(' ').toLatin1();
    const QByteArray bytes = QByteArray::fromHex(digits);
    return bytes.toHex() == digits.toLower() ? bytes : QByteArray();
}

int transfer(Connector* link, const QByteArray& request, QByteArray& answer) {
    if (!link)
        return err::connectorNotAssigned;
    if (request.isEmpty() || request.size() > maxRawSize)
        return err::invalidParameter;
    if (!link->discardInput())
        return err::openFailed;
    link->Sniffer.beginExchange();
    if (!link->send(request))
        return err::inputOutput;

    QByteArrayView bytes = link->peek(link->byteTimeLimit());
    while (!bytes.isEmpty()) {
        answer.append(bytes);
        link->skip(bytes.size());
        bytes = answer.size() < maxRawSize ? link->peek(link->readWait(1)) : QByteArrayView();
    }
    if (!answer.isEmpty())
        return err::none;
    return link->isOpen() ? err::timeout : err::inputOutput;
}

} // namespace

bool TFiscalDevice::rawExchange(const QString& hexRequest, QByteArray& answer) {
    return exchangeUnframed(bytesOfHex(hexRequest), answer);
}

bool TFiscalDevice::ba_SumUp3G(const QString& hexRequest, QByteArray& answer) {
    QByteArray request = bytesOfHex(hexRequest);
    if (request.startsWith(lengthPrefixedRequest)) {
        QByteArray length(sizeof(quint16), Qt::Uninitialized);
        qToBigEndian(quint16(request.size() - 1), length.data());
        request.insert(1, length);
    }
    return exchangeUnframed(request, answer);
}

bool TFiscalDevice::exchangeUnframed(const QByteArray& request, QByteArray& answer) {
    const std::scoped_lock lock(lock_);
    if (busy_ || check_Components() != err::none)
        return false;
    answer.clear();
    const int code = transfer(connector(), request, answer);
    storeCode(code);
    return code == err::none;
}

} // namespace vexo
