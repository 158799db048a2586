// Saving what was read from the device, under a name that starts with its fiscal-memory number.
#pragma once

#include <QDateTime>

#include <optional>

class QWidget;

namespace vexo::front {

class TdataM;

/// Asks the user for the folder and the device for its number, which `nameEnding` follows. Nothing when the
/// user cancels. Throws `InputError` when there is no number or the name would lead out of the folder.
std::optional<QString> chooseReportFile(TdataM& dataM, QWidget* owner, const QString& nameEnding);

/// Replaces the file and tells the user so, and what the remark says of it. Throws `Error` when it can't be
/// written.
void writeReportFile(const TdataM& dataM, QWidget* owner, const QString& path, const QByteArray& contents,
                     const QString& remark = {});

/// Both of the above.
void saveReport(TdataM& dataM, QWidget* owner, const QString& nameEnding, const QByteArray& contents,
                const QString& remark = {});

enum class TimeInName { Minutes, WithSeconds };

/// "_fromDT_050324_0930_toDT_060324_1800", or with seconds "_fromDT_050324_093015_toDT_060324_180000"
QString periodInName(const QDateTime& start, const QDateTime& end, TimeInName time = TimeInName::Minutes);
/// "_fromNo_1_toNo_5"
QString numbersInName(const QString& first, const QString& last);
/// "_fromZNo_1_toZNo_5"
QString zNumbersInName(const QString& first, const QString& last);

} // namespace vexo::front
