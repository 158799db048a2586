#include "scripting/language/variable.h"

#include "platform/formats.h"

#include <utility>

namespace vexo {
namespace {

using enum TValueTypes;
using enum TIdentType;

struct TypeWord {
    QStringView word;
    TValueTypes type;
};

constexpr TypeWord typeWords[] = {
    {u"byte", vt_Byte},     {u"word", vt_Word},         {u"integer", vt_Int},     {u"real", vt_Real},
    {u"string", vt_String}, {u"datetime", vt_DateTime}, {u"boolean", vt_Boolean},
};

std::optional<bool> parseBoolean(QStringView text) {
    if (const auto number = parseReal(text))
        return *number != 0;
    if (text.compare(u"true", Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(u"false", Qt::CaseInsensitive) == 0)
        return false;
    return std::nullopt;
}

template <typename Value>
std::optional<bool> compare(const std::optional<Value>& left, TIdentType comparison,
                            const std::optional<Value>& right) {
    if (!left || !right)
        return std::nullopt;
    switch (comparison) {
    case it_Var_LessThan:
        return *left < *right;
    case it_Var_LessThanOrEqualTo:
        return *left <= *right;
    case it_Var_GreaterThanOrEqualTo:
        return *left >= *right;
    case it_Var_GreaterThan:
        return *left > *right;
    case it_Var_DifferentThan:
        return *left != *right;
    default:
        return *left == *right;
    }
}

std::optional<bool> compareStrings(QString left, TIdentType comparison, QString right) {
    if (comparison != it_Var_EqualTo && comparison != it_Var_DifferentThan)
        return compare<qsizetype>(left.size(), comparison, right.size());
    // A script can spell a TAB only as its symbol, while a device's answer holds the character itself.
    return compare<QString>(left.replace('\t', "[\\t]"), comparison, right.replace('\t', "[\\t]"));
}

// Truth values have no order: neither is less or greater than the other.
std::optional<bool> compareBooleans(std::optional<bool> left, TIdentType comparison,
                                    std::optional<bool> right) {
    if (!left || !right)
        return std::nullopt;
    if (comparison == it_Var_LessThan || comparison == it_Var_GreaterThan)
        return false;
    return (*left == *right) != (comparison == it_Var_DifferentThan);
}

} // namespace

std::optional<TValueTypes> valueTypeNamed(QStringView word) {
    for (const TypeWord& entry : typeWords) {
        if (word.compare(entry.word, Qt::CaseInsensitive) == 0)
            return entry.type;
    }
    return std::nullopt;
}

bool isWholeNumberType(TValueTypes type) {
    return type == vt_Byte || type == vt_Word || type == vt_Int;
}

bool isInRange(qint64 number, TValueTypes type) {
    if (type == vt_Byte)
        return std::in_range<quint8>(number);
    return type == vt_Word ? std::in_range<quint16>(number) : std::in_range<qint32>(number);
}

bool check_ValueForType(QStringView text, TValueTypes type) {
    switch (type) {
    case vt_String:
        return true;
    case vt_Real:
        return parseReal(text).has_value();
    case vt_DateTime:
        return parseDateTime(text).has_value();
    case vt_Boolean:
        return text == u"true" || text == u"false";
    default:
        return parseInteger(text).has_value();
    }
}

std::optional<bool> compareVariables(const TMyVar& left, TIdentType comparison, const TMyVar& right) {
    if (left.ValueType != right.ValueType)
        return std::nullopt;
    const QString& a = left.CurrentValue;
    const QString& b = right.CurrentValue;
    switch (left.ValueType) {
    case vt_String:
        return compareStrings(a, comparison, b);
    case vt_Real:
        return compare(parseReal(a), comparison, parseReal(b));
    case vt_DateTime:
        return compare(parseDateTime(a), comparison, parseDateTime(b));
    case vt_Boolean:
        return compareBooleans(parseBoolean(a), comparison, parseBoolean(b));
    default:
        return compare(parseInteger(a), comparison, parseInteger(b));
    }
}

} // namespace vexo
