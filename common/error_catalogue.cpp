#include "common/error_catalogue.h"

#include "common/error_codes.h"
#include "common/error_texts/tables.h"

#include <algorithm>

namespace vexo {
namespace {

using error_texts::Row;
using error_texts::Table;

/// Codes up to this one come from the device; the negative ones above it from software.
constexpr int highestDeviceCode = -100001;

const Table* findTable(int code) {
    for (const Table& table : error_texts::tables)
        if (code >= table.lowest && code <= table.highest)
            return &table;
    return nullptr;
}

bool hasLanguage(const Table& table, TErrorLanguages language) {
    return (language != TErrorLanguages::Romanian || table.hasRomanian) &&
           (language != TErrorLanguages::Poland || table.hasPolish);
}

const char* translation(const Row& row, TErrorLanguages language) {
    switch (language) {
    case TErrorLanguages::Bulgarian:
        return row.bg;
    case TErrorLanguages::Russian:
        return row.ru;
    case TErrorLanguages::Romanian:
        return row.ro;
    case TErrorLanguages::Poland:
        return row.pl;
    case TErrorLanguages::English:
        break;
    }
    return row.en;
}

} // namespace

QString get_ErrorTextByCode(int code, TErrorLanguages language) {
    if (code == err::none)
        return QStringLiteral("No error");
    const Table* table = findTable(code);
    if (!table || !hasLanguage(*table, language))
        return QString("General error/Unknown error. [%1]").arg(code);

    const auto row = std::find_if(table->rows.begin(), table->rows.end(),
                                  [code](const Row& candidate) { return candidate.code == code; });
    if (row == table->rows.end())
        return {};
    const char* text = translation(*row, language);
    return text ? text : row->en;
}

int get_ErrorTableIndex(int code) {
    const Table* table = findTable(code);
    return table ? table->number : 0;
}

int get_SFErrorTableIndex(int code) {
    return code < 0 && code > highestDeviceCode ? get_ErrorTableIndex(code) : 0;
}

int get_FDErrorTableIndex(int code) {
    return code <= highestDeviceCode ? get_ErrorTableIndex(code) : 0;
}

} // namespace vexo
