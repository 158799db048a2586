#include "scripting/queue/error_list.h"

#include "common/misc.h"
#include "device/secret_fields.h"
#include "platform/code_page.h"
#include "platform/files.h"
#include "platform/formats.h"
#include "platform/shared_files.h"

#include <QFileInfo>
#include <QStringConverter>

namespace vexo {
namespace {

/// A line break inside a value is written as the bracket symbol that stands for it, so that every record
/// stays on one line and the file reads back as it was written.
QString csvLine(const QStringList& values) {
    QString line;
    for (const QString& value : values)
        line += TFDMisc::csv_This(value).replace('\r', "[CR]").replace('\n', "[LF]");
    return line;
}

QString headerLine() {
    return csvLine({"ID", "HeaderID", "eDateTime", "ErrorCode", "ErrorMessage", "ScriptID", "Command",
                    "Input", "Output", "sb0", "sb1", "sb2", "sb3", "sb4", "sb5", "sb6", "sb7"});
}

QString recordLine(const TTQErrorsItem& error) {
    return csvLine({error.ID, error.HeaderID, formatDateTime(error.eDateTime),
                    QString::number(error.ErrorCode), error.ErrorMessage, error.ScriptID,
                    QString::number(error.CMD), maskRequest(error.CMD, error.Input),
                    maskAnswer(error.CMD, error.Input, error.Output)}) +
           csvLine({error.sb.begin(), error.sb.end()});
}

/// The file's contents with the lines added, in the encoding that its byte-order mark names.
QByteArray withLines(const QByteArray& contents, const QStringList& lines) {
    const auto encoding = QStringConverter::encodingForData(contents);
    if (!encoding)
        return encodeText(joinLines(splitLines(decodeText(contents)) + lines));
    const QString text = QStringDecoder(*encoding)(contents);
    return QStringEncoder(*encoding, QStringConverter::Flag::WriteBom)(joinLines(splitLines(text) + lines));
}

} // namespace

void TErrorsList::add(const TTQErrorsItem& error) {
    if (Count() >= limit_)
        List.removeFirst();
    List.append(error);
}

int TErrorsList::saveToFile(const QString& fileName) const {
    const SharedFileUpdate update;
    const bool exists = QFileInfo::exists(fileName);
    if (exists && List.isEmpty())
        return err::errorsListEmpty;
    const std::optional<QByteArray> contents = exists ? readFile(fileName) : QByteArray();
    QStringList lines;
    if (!exists)
        lines.append(headerLine());
    for (const TTQErrorsItem& error : List)
        lines.append(recordLine(error));
    if (!contents || !replaceFile(fileName, withLines(*contents, lines), FileAccess::OwnerOnly))
        return err::general;
    return List.isEmpty() ? err::errorsListEmpty : err::none;
}

} // namespace vexo
