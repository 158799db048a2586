#include "front/pages/reports/report_files.h"

#include "front/core/data_module.h"
#include "front/core/dialogs.h"
#include "front/core/errors.h"
#include "platform/files.h"
#include "platform/text.h"

namespace vexo::front {
namespace {

[[noreturn]] void refuse(const QString& reason) {
    throw InputError("Nothing was saved. " + reason);
}

QString readFiscalMemoryNumber(DeviceLink& link) {
    const Answer answer = link.readParameter("FMnumber");
    if (!answer)
        refuse("The fiscal memory number could not be read: " + answer.message);
    if (withoutBlanks(answer.value()).isEmpty())
        refuse("The device has no fiscal memory number.");
    return answer.value();
}

QString rangeInName(const QString& kind, const QString& first, const QString& last) {
    return "_from" + kind + '_' + first + "_to" + kind + '_' + last;
}

} // namespace

std::optional<QString> chooseReportFile(TdataM& dataM, QWidget* owner, const QString& nameEnding) {
    const std::optional<QString> folder = choosePath(
        owner, {.kind = FileChoice::Kind::Folder, .caption = "Select directory", .folder = dataM.rootDir});
    if (!folder)
        return std::nullopt;
    dataM.rootDir = *folder;
    const QString name = readFiscalMemoryNumber(dataM.link) + nameEnding;
    if (name.contains('/') || name.contains('\\'))
        refuse('"' + name + "\" can't be the name of a file.");
    return TFDMisc::checkForPathDelimiter(*folder) + name;
}

void writeReportFile(const TdataM& dataM, QWidget* owner, const QString& path, const QByteArray& contents,
                     const QString& remark) {
    if (const WriteResult written = replaceFile(path, contents); !written)
        throw Error(written.error);
    const QString done = dataM.errMsg.msgExportOK + ' ' + path;
    showInfo(owner, remark.isEmpty() ? done : done + "\r\n" + remark);
}

void saveReport(TdataM& dataM, QWidget* owner, const QString& nameEnding, const QByteArray& contents,
                const QString& remark) {
    if (const std::optional<QString> path = chooseReportFile(dataM, owner, nameEnding))
        writeReportFile(dataM, owner, *path, contents, remark);
}

QString periodInName(const QDateTime& start, const QDateTime& end, TimeInName time) {
    const QString format = time == TimeInName::WithSeconds ? "ddMMyy_HHmmss" : "ddMMyy_HHmm";
    return rangeInName("DT", start.toString(format), end.toString(format));
}

QString numbersInName(const QString& first, const QString& last) {
    return rangeInName("No", first, last);
}

QString zNumbersInName(const QString& first, const QString& last) {
    return rangeInName("ZNo", first, last);
}

} // namespace vexo::front
