#include "common/misc.h"

#include <algorithm>
#include <optional>

namespace vexo {
namespace {

/// An empty delimiter occurs nowhere.
qsizetype positionOf(const QString& delimiter, const QString& source) {
    return delimiter.isEmpty() ? -1 : source.indexOf(delimiter);
}

} // namespace

int TFDMisc::fillAnswerList(const QString& sourceString, const QStringList& delimiterList,
                            QStringList& targetList) {
    // With all delimiters made alike, one fast search finds them however long the answer is.
    QString text = sourceString;
    std::optional<QChar> cut;
    for (const QString& delimiter : delimiterList) {
        if (delimiter.size() != 1)
            continue;
        const QChar character = delimiter.front();
        if (cut || character.isLetter())
            text.replace(character, cut.value_or(character), Qt::CaseInsensitive);
        cut = cut.value_or(character);
    }

    QStringList fields = cut ? text.split(*cut) : QStringList{text};
    if (fields.constLast().isEmpty())
        fields.removeLast();
    targetList = std::move(fields);
    return static_cast<int>(targetList.size());
}

QString TFDMisc::get_Value_Before(QString& source_String, const QString& target_Delimiter,
                                  bool delete_BeforeDelimiter) {
    const qsizetype position = positionOf(target_Delimiter, source_String);
    const QString value = position < 0 ? source_String : source_String.first(position);
    if (delete_BeforeDelimiter)
        source_String = source_String.mid(value.size() + 1);
    return value;
}

QString TFDMisc::get_Value_Before(QString& source_String, const QString& target_Delimiter,
                                  bool delete_BeforeDelimiter, const QString& charactersForDelete) {
    QString value = get_Value_Before(source_String, target_Delimiter, delete_BeforeDelimiter);
    value.removeIf([&](QChar character) { return charactersForDelete.contains(character); });
    return value;
}

QString TFDMisc::get_Value_BetweenDelimiters(QString& source_String, bool delete_Delimiter,
                                             bool delete_DataAfterDelimiter, const QString& delimiter_Value1,
                                             const QString& delimiter_Value2) {
    if (delete_Delimiter && source_String.startsWith(delimiter_Value1))
        source_String.remove(0, delimiter_Value1.size());

    const qsizetype end = positionOf(delimiter_Value2, source_String);
    if (end <= 0)
        return source_String;
    const QString value = source_String.first(end);
    if (delete_DataAfterDelimiter)
        source_String.remove(0, end);
    return value;
}

int TFDMisc::it_IsDelimiter(const QString& source, qsizetype position, const QStringList& delimiters) {
    const QStringView rest = QStringView(source).mid(position);
    qsizetype longest = 0;
    for (const QString& delimiter : delimiters)
        if (rest.startsWith(delimiter))
            longest = std::max(longest, delimiter.size());
    return static_cast<int>(longest);
}

QStringList TFDMisc::get_Values_AfterDelimiters(const QString& source, const QStringList& delimiters) {
    QStringList values;
    for (qsizetype position = 0; position < source.size();) {
        const int length = it_IsDelimiter(source, position, delimiters);
        if (length > 0)
            values.emplaceBack();
        else if (!values.isEmpty())
            values.last() += source[position];
        position += std::max(length, 1);
    }
    return values;
}

QString TFDMisc::get_FirstValue_AfterDelimiter(const QString& source, const QStringList& delimiters) {
    return get_Values_AfterDelimiters(source, delimiters).value(0);
}

} // namespace vexo
