#include "common/error_codes.h"
#include "common/misc.h"
#include "platform/text.h"

namespace vexo {

QString TFDMisc::csv_This(const QString& inputValue) {
    const QStringView value = withoutLeadingBlanks(inputValue);
    return '"' + (value.isEmpty() ? inputValue : value.toString()) + "\";";
}

bool TFDMisc::check_For_CSVStandart(const QString& row) {
    const QString cells = row.trimmed();
    if (!cells.startsWith('"'))
        return false;
    const QString rest = cells.sliced(1);
    return rest.endsWith('"') || rest.endsWith("\";");
}

QString TFDMisc::get_CSV_Value(QString& row) {
    const QString cellEnd = "\";";
    QString cell = row.trimmed();
    if (cell.startsWith('"'))
        cell.remove(0, 1);

    const qsizetype end = cell.indexOf(cellEnd);
    if (end < 0) {
        row.clear();
        return cell.endsWith('"') ? cell.chopped(1) : cell;
    }
    row = cell.sliced(end + cellEnd.size());
    return cell.first(end);
}

int TFDMisc::fill_CSV_ToList(const QString& row, QStringList& targetList) {
    if (!check_For_CSVStandart(row))
        return err::csvMalformed;
    QString rest = row;
    targetList.clear();
    while (!rest.isEmpty())
        targetList.append(get_CSV_Value(rest));
    return err::none;
}

int TFDMisc::fill_CSV_ToList(const QString& row, const QString& expectedHeader, QStringList& targetList) {
    QStringList cells;
    if (const int code = fill_CSV_ToList(row, cells); code != err::none)
        return code;
    if (cells.first() != expectedHeader)
        return err::csvHeaderRow;
    targetList = cells;
    return err::none;
}

} // namespace vexo
