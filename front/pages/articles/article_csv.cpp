#include "front/pages/articles/article_csv.h"

#include "front/core/errors.h"
#include "platform/files.h"

#include <vector>

namespace vexo::front {
namespace {

constexpr QStringView endOfQuotedValue = u"\";";

QString quote_CSVValue(const QString& value) {
    return '"' + value + endOfQuotedValue.toString();
}

QString strip_Quotes(QStringView value) {
    if (value.startsWith('"'))
        value = value.sliced(1);
    if (value.endsWith('"'))
        value.chop(1);
    return value.toString();
}

/// Spreadsheets set thousands apart with a blank.
QString remove_FirstBlank(QString value) {
    if (const qsizetype blank = value.indexOf(' '); blank >= 0)
        value.remove(blank, 1);
    return value;
}

QString comma_ToPoint(QString value) {
    if (const qsizetype comma = value.indexOf(','); comma >= 0)
        value[comma] = '.';
    return value;
}

QString orIfBlank(const QString& value, const char* replacement) {
    return value.trimmed().isEmpty() ? replacement : value;
}

QString cleaned(ArticleField field, const QString& value) {
    switch (field) {
    case ArticleField::Name:
        return value;
    case ArticleField::VAT:
    case ArticleField::Stock:
        return orIfBlank(remove_FirstBlank(value), "1");
    case ArticleField::Dept:
    case ArticleField::PriceType:
    case ArticleField::Price:
    case ArticleField::Turnover:
    case ArticleField::SoldQty:
    case ArticleField::StockQty:
        return orIfBlank(remove_FirstBlank(comma_ToPoint(value)), "0");
    default:
        return remove_FirstBlank(value);
    }
}

/// Always fifteen, without their quotes; those that the line lacks are empty.
QStringList valuesOf(QString line) {
    if (!line.endsWith(';'))
        line += ';';
    QStringList values;
    for (QStringView rest = line; !rest.isEmpty() && values.size() < articleFieldCount;) {
        const qsizetype closingQuote = rest.startsWith('"') ? rest.indexOf(endOfQuotedValue, 1) : -1;
        const qsizetype semicolon = closingQuote >= 0 ? closingQuote + 1 : rest.indexOf(';');
        values.append(strip_Quotes(rest.first(semicolon)));
        rest = rest.sliced(semicolon + 1);
    }
    values.resize(articleFieldCount);
    return values;
}

bool areAllBlank(const QStringList& values) {
    return std::all_of(values.begin(), values.end(),
                       [](const QString& value) { return value.trimmed().isEmpty(); });
}

Article articleOf(const QStringList& values) {
    Article article;
    for (int position = 0; position < articleFieldCount; ++position) {
        const auto field = static_cast<ArticleField>(position);
        setField(article, field, cleaned(field, values[position]));
    }
    return article;
}

/// Each character once, in the order of its first appearance.
QString distinct(const QString& characters) {
    QString first;
    for (const char32_t character : characters.toUcs4())
        if (const QString text = QString::fromUcs4(&character, 1); !first.contains(text))
            first += text;
    return first;
}

/// What the device would make of the article other than what the line says, field by field.
QStringList changesOf(const QStringList& values, const Article& article, int codePage) {
    QStringList changes;
    const QString price =
        cleaned(ArticleField::Price, values[static_cast<int>(ArticleField::Price)]).trimmed();
    if (shiftedDecimal(price, decimalsOf(ArticleField::Price)).value_or(QString()).contains('.'))
        changes += QString("Price: %1 has more decimals than the device keeps, and becomes %2")
                       .arg(price, fieldText(article, ArticleField::Price));
    for (const ArticleField field :
         {ArticleField::Name, ArticleField::Bar1, ArticleField::Bar2, ArticleField::Bar3, ArticleField::Bar4})
        if (const QString outside = charactersOutside(fieldText(article, field), codePage);
            !outside.isEmpty())
            changes += QString("%1: the device's code page has no %2, and the device gets ? for it")
                           .arg(nameOf(field), distinct(outside));
    return changes;
}

/// Some whole lines. Cutting up a large file in one go would leave the window unserved meanwhile.
QStringView nextPortion(QStringView text) {
    constexpr qsizetype leastSize = 8192;
    const qsizetype lineEnd = text.indexOf('\n', leastSize);
    return lineEnd < 0 ? text : text.first(lineEnd + 1);
}

} // namespace

QString csvHeader() {
    QString line;
    for (int position = 0; position < articleFieldCount; ++position)
        line += quote_CSVValue(nameOf(static_cast<ArticleField>(position)));
    return line;
}

QString csvLine(const Article& article) {
    QString line;
    for (int position = 0; position < articleFieldCount; ++position) {
        const auto field = static_cast<ArticleField>(position);
        const QString value = fieldText(article, field);
        if (value.contains(endOfQuotedValue) || value.contains('\r') || value.contains('\n'))
            throw Error(QString("PLU %1, %2: the file can't hold a line break, or a quotation mark that is "
                                "followed by a semicolon")
                            .arg(fieldText(article, ArticleField::PLU), nameOf(field)));
        line += quote_CSVValue(value);
    }
    return line;
}

CsvImport parseArticlesCsv(QByteArrayView contents, const CsvProgress& progress, int codePage) {
    const QString text = decodeFileText(contents);
    CsvImport result;
    result.articles.reserve(std::min<qsizetype>(text.count('\n'), highestPlu));
    // For each PLU, the line where it first came; 0 while it hasn't.
    std::vector<int> firstLines(highestPlu + 1);
    const auto take = [&](const QStringList& values, int lineNumber) {
        const Article& article = result.articles.emplace_back(articleOf(values));
        const QString line = "Line " + QString::number(lineNumber) + ", ";
        if (article.PLU) {
            if (int& first = firstLines[*article.PLU]; first == 0)
                first = lineNumber;
            else
                result.changes += line + QString("PLU: %1 is also on line %2, and the device keeps only the "
                                                 "last of them")
                                             .arg(*article.PLU)
                                             .arg(first);
        }
        for (const QString& change : changesOf(values, article, codePage))
            result.changes += line + change;
    };
    int lineNumber = 0;
    for (qsizetype done = 0; done < text.size();) {
        if (progress && !progress(static_cast<int>(done * 100 / text.size()), 100))
            return {.stopped = true};
        const QStringView portion = nextPortion(QStringView(text).sliced(done));
        done += portion.size();
        try {
            for (const QString& line : splitLines(portion))
                if (const QStringList values = valuesOf(line); ++lineNumber > 1 && !areAllBlank(values))
                    take(values, lineNumber);
        } catch (const Error& error) {
            return {.error = "Line " + QString::number(lineNumber) + ", " + error.what()};
        }
    }
    return result;
}

} // namespace vexo::front
