#include "device/device_information.h"

#include "common/misc.h"
#include "device/command_numbers.h"
#include "device/fiscal_device.h"

#include <QScopedValueRollback>

namespace vexo {
namespace {

using Field = QString TI90::*;

constexpr std::array<Field, 10> extendedFields = {
    &TI90::shDTP, &TI90::shCCC, &TI90::shNNNNNN, &TI90::shDD, &TI90::shOMV,
    &TI90::shOBV, &TI90::shIBV, &TI90::shSN,     &TI90::shHV, &TI90::shBLV,
};
constexpr std::array<Field, 8> plainFields = {
    &TI90::DeviceName, &TI90::FirmwareRevision, &TI90::FirmwareDate, &TI90::FirmwareTime,
    &TI90::CheckSum,   &TI90::SoftwareSwitches, &TI90::SerialNumber, &TI90::FiscalMemoryNumber,
};

/// What follows each but the last of `plainFields` in a `protocol_Type1` answer.
constexpr std::array<char, 7> plainType1Delimiters = {',', ' ', ' ', ',', ',', ',', ','};

bool isType2(const TFiscalDevice& device) {
    return device.dd.LowLevel.ProtocolType() == TPacketFormat::protocol_Type2;
}

bool ask(TFiscalDevice& device, const QString& parameter) {
    device.answerFieldsList.clear();
    device.resetDelimiters();
    QString answer;
    return device.customCommand(cmd::deviceInformation, isType2(device) ? parameter + '\t' : parameter,
                                answer);
}

/// Whether there was a value for every field.
bool fill(TI90& information, std::span<const Field> fields, const QStringList& values) {
    qsizetype index = 0;
    for (const Field field : fields)
        information.*field = values.value(index++);
    return values.size() >= index;
}

} // namespace

bool TI90::getFromDevice() {
    if (!owner_ || owner_->busy())
        return false;
    fill(*this, extendedFields, {});
    fill(*this, plainFields, {});

    const QScopedValueRollback keepOpen(owner_->ocoecModeOn, false);
    // Devices of the older format need not know the extended request.
    const bool read = (readExtended() || !isType2(*owner_)) && readPlain();
    owner_->resetDelimiters();
    return read;
}

bool TI90::readExtended() {
    return ask(*owner_, TFDMisc::prepare_InputForSpecialSymbols(specialParam)) &&
           fill(*this, extendedFields, owner_->answerFieldsList.mid(isType2(*owner_) ? 1 : 0));
}

bool TI90::readPlain() {
    if (!ask(*owner_, {}) || owner_->answerFieldsList.isEmpty())
        return false;
    QStringList values;
    if (isType2(*owner_)) {
        values = owner_->answerFieldsList.mid(1);
    } else {
        QString rest = owner_->text_Output();
        for (const char delimiter : plainType1Delimiters)
            values << TFDMisc::get_Value_Before(rest, QChar(delimiter), true);
        values << rest;
    }
    fill(*this, plainFields, values);
    return true;
}

bool TI90::set_FiscalMemoryNumber(const QString& FM_Number) {
    FiscalMemoryNumber = FM_Number;
    return true;
}

void TI90::Assign(const TI90& source) {
    getAfterConnect = source.getAfterConnect;
    specialParam = source.specialParam;
}

} // namespace vexo
