#include "device/link/serial_connector.h"

#include "common/error_codes.h"
#include "device/fiscal_device.h"
#include "platform/port_names.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSerialPort>

#include <cerrno>
#include <fcntl.h>
#include <limits>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

namespace vexo {
namespace {

constexpr quint32 defaultTimeLimit = 1000;
/// What a chattering line may pile up between two exchanges.
constexpr qint64 maxBufferedBytes = 1 << 17;
constexpr short hangUpEvents = POLLHUP | POLLERR | POLLNVAL;

constexpr std::array parities = {QSerialPort::NoParity, QSerialPort::OddParity, QSerialPort::EvenParity,
                                 QSerialPort::MarkParity, QSerialPort::SpaceParity};
constexpr std::array stopBitCounts = {QSerialPort::OneStop, QSerialPort::OneAndHalfStop,
                                      QSerialPort::TwoStop};

int clampedToInt(qint64 milliseconds) {
    return int(std::min<qint64>(milliseconds, std::numeric_limits<int>::max()));
}

/// Waits for input and returns the events that came.
short pollInput(int descriptor, Connector::Milliseconds limit) {
    pollfd request{.fd = descriptor, .events = POLLIN};
    return ::poll(&request, 1, clampedToInt(limit.count())) > 0 ? request.revents : short(0);
}

/// Unlike `tcdrain`, it gives up on a USB device that has stopped taking bytes.
bool waitUntilSent(int descriptor, QDeadlineTimer deadline) {
    int pending = 0;
    while (::ioctl(descriptor, TIOCOUTQ, &pending) == 0 && pending > 0) {
        if (deadline.hasExpired())
            return false;
        std::this_thread::sleep_for(Connector::Milliseconds(1));
    }
    return true;
}

QString reasonNotOpened(const QString& path, int error) {
    QString reason = qt_error_string(error);
    if (error == EACCES || error == EPERM) {
        const QFileInfo file(path);
        reason += QString(" (owner %1, group %2)").arg(file.owner(), file.group());
    }
    return reason;
}

/// Puts back the speed and the character format, which opening the port has overwritten.
void restoreLineSettings(int descriptor, const termios& former) {
    constexpr tcflag_t characterFormat = CSIZE | CSTOPB | PARENB | PARODD | CMSPAR | CRTSCTS;
    termios settings{};
    if (::tcgetattr(descriptor, &settings) != 0)
        return;
    settings.c_cflag = (settings.c_cflag & ~characterFormat) | (former.c_cflag & characterFormat);
    ::cfsetspeed(&settings, ::cfgetospeed(&former));
    ::tcsetattr(descriptor, TCSANOW, &settings);
}

} // namespace

TRS232Connector::TRS232Connector(TFiscalDevice& owner) : Connector(owner, defaultTimeLimit) {}

TRS232Connector::~TRS232Connector() {
    if (serial_)
        serial_->disconnect();
}

bool TRS232Connector::isOpen() const {
    return serial_ && serial_->isOpen();
}

int TRS232Connector::handle() const {
    return isOpen() ? serial_->handle() : -1;
}

int TRS232Connector::openConnection() {
    if (const int code = owner().check_Components(); code != err::none)
        return code;
    if (Active())
        return report(err::none);
    if (!openPort())
        return report(raises() ? err::openFailed : err::general);

    beginConnection();
    appliedTimeouts_ = commTimeouts;
    if (setDCBInOpenMethod)
        applyLineSettings();
    if (setDTRToFalseInOpenComPort)
        set_DTRState(false);
    if (setRTSToFalseInOpenComPort)
        set_RTSState(false);
    return report(isOpen() ? identifyDevice({}) : err::openFailed);
}

bool TRS232Connector::openPort() {
    const QString path = portDeviceFile(port);
    const auto fail = [&](const QString& reason) {
        qWarning("Can't open COM %d (%s): %s", port, path.isEmpty() ? "no device file" : qUtf8Printable(path),
                 qUtf8Printable(reason));
        return false;
    };

    // A plain opening first: it tells exactly why a port is refused, and what settings it has.
    const int probe = ::open(QFile::encodeName(path).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (probe < 0)
        return fail(reasonNotOpened(path, errno));
    const auto closeProbe = qScopeGuard([probe] { ::close(probe); });
    termios former{};
    if (::tcgetattr(probe, &former) != 0)
        return fail("not a serial port");

    // Under its real name, so that two links to one port meet at one lock.
    serial_ = std::make_unique<QSerialPort>(QFileInfo(path).canonicalFilePath());
    serial_->setReadBufferSize(maxBufferedBytes);
    if (!serial_->open(QIODevice::ReadWrite)) {
        const bool locked = serial_->error() == QSerialPort::PermissionError;
        return fail(locked ? "it is in use" : serial_->errorString());
    }
    if (!setDCBInOpenMethod)
        restoreLineSettings(handle(), former);

    // An unplugged port stays readable for ever, and would keep an idle event loop spinning.
    QObject::connect(serial_.get(), &QSerialPort::errorOccurred, [this](QSerialPort::SerialPortError error) {
        if (error == QSerialPort::ReadError || error == QSerialPort::ResourceError)
            Active();
    });
    return true;
}

void TRS232Connector::applyLineSettings() {
    bool accepted = serial_->setBaudRate(baudRate);
    accepted &= byteSize >= QSerialPort::Data5 && byteSize <= QSerialPort::Data8 &&
                serial_->setDataBits(QSerialPort::DataBits(byteSize));
    accepted &= parity < parities.size() && serial_->setParity(parities[parity]);
    accepted &= stopBits < stopBitCounts.size() && serial_->setStopBits(stopBitCounts[stopBits]);
    if (accepted)
        return;
    for (const QString& row :
         {"SetCommState[GetLastError] = " + QString::number(serial_->error()),
          QString("TBaseCommPort.Open : error setting DCB."), "DCB.BaudRate = " + QString::number(baudRate),
          "DCB.ByteSize = " + QString::number(byteSize), "DCB.Parity = " + QString::number(parity),
          "DCB.StopBits = " + QString::number(stopBits)})
        Sniffer.logThis(row, true);
}

int TRS232Connector::clearIOBuffers() {
    if (const int code = owner().check_Components(); code != err::none)
        return code;
    return report(discardInput() ? err::none : err::openFailed);
}

int TRS232Connector::whileOpen(const std::function<void()>& action) {
    if (owner().check_Components() != err::none)
        return err::connectorNotAssigned;
    if (!isOpen())
        return report(err::openFailed);
    action();
    return report(err::none);
}

int TRS232Connector::set_TimeoutValues(quint32 new_ReadIntervalTimeout,
                                       quint32 new_ReadTotalTimeoutMultiplier,
                                       quint32 new_ReadTotalTimeoutConstant,
                                       quint32 new_WriteTotalTimeoutMultiplier,
                                       quint32 new_WriteTotalTimeoutConstant) {
    return whileOpen([&] {
        init_TimeoutValues(new_ReadIntervalTimeout, new_ReadTotalTimeoutMultiplier,
                           new_ReadTotalTimeoutConstant, new_WriteTotalTimeoutMultiplier,
                           new_WriteTotalTimeoutConstant);
        appliedTimeouts_ = commTimeouts;
    });
}

void TRS232Connector::init_TimeoutValues(quint32 new_ReadIntervalTimeout,
                                         quint32 new_ReadTotalTimeoutMultiplier,
                                         quint32 new_ReadTotalTimeoutConstant,
                                         quint32 new_WriteTotalTimeoutMultiplier,
                                         quint32 new_WriteTotalTimeoutConstant) {
    commTimeouts = {.ReadIntervalTimeout = new_ReadIntervalTimeout,
                    .ReadTotalTimeoutMultiplier = new_ReadTotalTimeoutMultiplier,
                    .ReadTotalTimeoutConstant = new_ReadTotalTimeoutConstant,
                    .WriteTotalTimeoutMultiplier = new_WriteTotalTimeoutMultiplier,
                    .WriteTotalTimeoutConstant = new_WriteTotalTimeoutConstant};
}

// A port without modem lines, such as a pseudo-terminal, refuses DTR and RTS and works all the same.
int TRS232Connector::set_DTRState(bool newStateValue) {
    return whileOpen([&] { serial_->setDataTerminalReady(dtr_ = newStateValue); });
}

int TRS232Connector::set_RTSState(bool newStateValue) {
    return whileOpen([&] { serial_->setRequestToSend(rts_ = newStateValue); });
}

void TRS232Connector::Assign(const TRS232Connector& source) {
    baudRate = source.baudRate;
    port = source.port;
    byteSize = source.byteSize;
    parity = source.parity;
    stopBits = source.stopBits;
    exitByTime = source.exitByTime;
    exitByTimeValue = source.exitByTimeValue;
}

Connector::Milliseconds TRS232Connector::readWait(quint32 byteCount) const {
    const quint64 total = appliedTimeouts_.ReadTotalTimeoutConstant +
                          quint64(appliedTimeouts_.ReadTotalTimeoutMultiplier) * byteCount;
    // With no time-out of the port's own, the exchange's limit is the only one.
    return Milliseconds(total > 0 ? std::min<quint64>(total, std::numeric_limits<quint32>::max())
                                  : exitByTimeValue);
}

void TRS232Connector::closeTransport() {
    serial_->close();
}

bool TRS232Connector::transportHungUp() const {
    return (pollInput(handle(), {}) & hangUpEvents) != 0;
}

void TRS232Connector::purgeTransport() {
    if (Active())
        serial_->clear();
}

bool TRS232Connector::writeTransport(QByteArrayView bytes) {
    const qint64 limit = appliedTimeouts_.WriteTotalTimeoutConstant +
                         qint64(appliedTimeouts_.WriteTotalTimeoutMultiplier) * bytes.size();
    const QDeadlineTimer deadline(limit > 0 ? limit : -1);
    bool written = serial_->write(bytes.data(), bytes.size()) == bytes.size();
    while (written && isOpen() && serial_->bytesToWrite() > 0)
        written = serial_->waitForBytesWritten(clampedToInt(deadline.remainingTime()));
    // The wait for an answer starts when the last byte has left, however slow the line.
    if (written && isOpen() && waitUntilSent(handle(), deadline))
        return true;
    // What is left would go out later, and the device would execute a command that was reported as failed.
    if (Active())
        serial_->clear(QSerialPort::Output);
    return false;
}

qsizetype TRS232Connector::readTransport(std::span<char> buffer, Milliseconds limit) {
    if (serial_->bytesAvailable() == 0) {
        const short events = pollInput(handle(), limit);
        if ((events & hangUpEvents) != 0)
            loseLink();
        else if (events != 0)
            serial_->waitForReadyRead(0);
    }
    return isOpen() ? std::max<qint64>(serial_->read(buffer.data(), std::ssize(buffer)), 0) : 0;
}

void TRS232Connector::refuseRead() {
    report(err::inputOutput);
}

void TRS232Connector::refuseWrite() {
    report(err::inputOutput);
}

} // namespace vexo
