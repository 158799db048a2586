#include "server/file_upload.h"

#include "device/command_numbers.h"
#include "platform/files.h"
#include "platform/text.h"
#include "server/driver.h"
#include "server/progress.h"

#include <QFileInfo>

namespace vexo {
namespace {

constexpr qsizetype partSize = 54;
constexpr qsizetype longestStampName = 12;
/// The first field of command 127 that keeps the uploaded stamp under a name.
constexpr auto stampStoring = "1";

class Transfer {
public:
    Transfer(Driver& driver, quint16 command) : driver_(driver), command_(command) {}

    int run(const QByteArray& contents) {
        const Progress progress(driver_.events, Progress::Bar::Both);
        if (contents.isEmpty())
            return err::invalidParameter;
        if (const int code = exchange("START").failure())
            return code;
        for (qsizetype sent = 0; sent < contents.size() && !driver_.state.cancelLoop;) {
            const QByteArray part = contents.mid(sent, partSize);
            if (const int code = sendPart(part))
                return code;
            sent += part.size();
            progress.report(sent, contents.size());
        }
        if (const int code = confirm(exchange("STOPP")))
            return code;
        // The device's 0 to this step means committed, whatever its status bits say.
        return driver_.state.cancelLoop ? err::cancelledByUser : exchange("UPDATE").code;
    }

private:
    struct Answer {
        /// A valid answer without an error bit.
        bool sound = false;
        int code = err::none;
        quint32 sum = 0;

        int failure() const { return !sound && code == err::none ? err::statusBitsRaised : code; }
    };

    Answer exchange(const QString& step) {
        TFiscalDevice& device = driver_.dm.FiscalDevice1;
        QString output;
        const bool sound = device.customCommand(command_, step + '\t', output);
        return {sound, device.commandCode(), device.answerFieldsList.value(1).toUInt(nullptr, 16)};
    }

    int sendPart(const QByteArray& part) {
        const Answer answer = exchange(QString::fromLatin1(part.toBase64()));
        if (answer.sound && answer.code != err::none)
            exchange("STOPP");
        for (const char byte : part)
            sum_ += static_cast<quint8>(byte);
        return confirm(answer);
    }

    int confirm(const Answer& answer) const {
        if (const int code = answer.failure())
            return code;
        return answer.sum == sum_ ? err::none : err::incorrectChecksum;
    }

    Driver& driver_;
    quint16 command_;
    quint32 sum_ = 0;
};

/// The name is judged as the device will get it, after the expansion of its special symbols.
int checkStampName(const QString& name) {
    const std::optional<QStringList> fields = expandedFields({stampStoring, name});
    if (!fields)
        return err::invalidParameter;
    const QString& received = fields->last();
    if (trimBlanks(received).isEmpty())
        return err::stampNameEmpty;
    return received.size() > longestStampName ? err::stampNameTooLong : err::none;
}

} // namespace

int upload_FileByCommand(Driver& driver, quint16 command, const QString& path) {
    if (!QFileInfo(path).isFile())
        return driver.dm.storeCode(err::targetFileMissing);
    const std::optional<QByteArray> contents = readFile(path);
    return driver.dm.storeCode(contents ? Transfer(driver, command).run(*contents) : err::general);
}

int uploadStamp(Driver& driver, const QString& path, const QString& name) {
    const QString trimmed = trimBlanks(name);
    if (const int code = checkStampName(trimmed))
        return driver.dm.storeCode(code);
    if (const int code = upload_FileByCommand(driver, cmd::uploadStamp, path))
        return code;
    QString output;
    return driver.commands.execute(cmd::stampOperation, QString(stampStoring) + '\t' + trimmed + '\t',
                                   output);
}

} // namespace vexo
