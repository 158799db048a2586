// What a device says about itself in answer to command 90.
#pragma once

#include <QString>

namespace vexo {

class TFiscalDevice;

/// The plain answer.
struct T90 {
    QString deviceName;
    QString firmwareRevision;
    QString firmwareDate;
    QString firmwareTime;
    QString checkSum;
    QString softwareSwitches;
    QString serialNumber;
    QString fiscalMemoryNumber;
};

/// The extended answer, asked for with the special parameter.
struct T90Sharp {
    QString DTP;
    QString CCC;
    QString NNNNNN;
    QString DD;
    QString OMV;
    QString OBV;
    QString IBV;
    QString SN;
    QString HV;
    QString BLV;
};

/// Both answers as a description keeps them, and the reading of them.
class TI90 {
public:
    explicit TI90(TFiscalDevice* owner = nullptr) : owner_(owner) {}
    Q_DISABLE_COPY_MOVE(TI90)

    /// The connectors call `getFromDevice` as the last step of an opening.
    bool getAfterConnect = false;
    QString specialParam = "#";

    QString DeviceName;
    QString FirmwareRevision;
    QString FirmwareDate;
    QString FirmwareTime;
    QString CheckSum;
    QString SoftwareSwitches;
    QString SerialNumber;
    QString FiscalMemoryNumber;

    QString shDTP;
    QString shCCC;
    QString shNNNNNN;
    QString shDD;
    QString shOMV;
    QString shOBV;
    QString shIBV;
    QString shSN;
    QString shHV;
    QString shBLV;

    /// Empties the texts above and fills them from the extended and then the plain answer. The code of the
    /// last exchange is in the engine's error container.
    bool getFromDevice();

    bool set_FiscalMemoryNumber(const QString& FM_Number);

    /// Takes the two settings, not the information.
    void Assign(const TI90& source);

private:
    bool readExtended();
    bool readPlain();

    TFiscalDevice* owner_;
};

} // namespace vexo
