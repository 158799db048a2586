#include "front/pages/articles/article_csv.h"

#include "front/core/errors.h"
#include "platform/files.h"

#include <QStringEncoder>

#include <vector>

namespace vexo::front {
namespace {

constexpr QStringView endOfQuotedValue = u"\";";
/// A quotation mark inside a value is read as it stands unless one of these follows it.
constexpr QStringView markFollowers[] = {endOfQuotedValue, u"\"\"", u"\"\r", u"\"\n"};

QString quote_CSVValue(const QString& value) {
    return '"' + value + endOfQuotedValue.toString();
}

/// Whether a value, written between quotation marks as it stands, would not be read back whole.
bool endsValueEarly(const QString& value) {
    return std::any_of(std::begin(markFollowers), std::end(markFollowers),
                       [&](QStringView pair) { return value.contains(pair); });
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

/// Line ends that lie wholly inside the text: CR LF counts as one, as do CR and LF alone.
int lineEndsIn(QStringView text) {
    return static_cast<int>(text.count('\n') + text.count('\r') - text.count(u"\r\n"));
}

/// Where the reading of a text has got to: `line` is the file's line that `position` lies on, from 1.
struct CsvCursor {
    QStringView text;
    qsizetype position = 0;
    int line = 1;

    bool atEnd() const { return position == text.size(); }
    bool isAt(QChar character) const { return !atEnd() && text[position] == character; }
    bool isAtLineEnd() const { return isAt('\r') || isAt('\n'); }
    bool isAt(QStringView start) const { return text.sliced(position).startsWith(start); }
    void passLineEnd() {
        position += isAt(u"\r\n") ? 2 : 1;
        ++line;
    }
};

/// Read as a spreadsheet writes it: a doubled quotation mark is one, and a semicolon or a line break is part
/// of the value. Files of older versions hold the marks as they are, which reads the same but for a value
/// that ends in one ("12"";), so such a mark followed by a semicolon still ends the value. The cursor stands
/// past the opening mark, and ends past the closing one. Throws `Error` when there is none.
QString quotedValue(CsvCursor& cursor) {
    QString value;
    for (;;) {
        const qsizetype quote = cursor.text.indexOf('"', cursor.position);
        if (quote < 0)
            throw Error("a quotation mark opens a value that is never closed");
        const QStringView part = cursor.text.sliced(cursor.position, quote - cursor.position);
        value += part;
        cursor.line += lineEndsIn(part);
        cursor.position = quote + 1;
        if (cursor.atEnd() || cursor.isAt(';') || cursor.isAtLineEnd())
            return value;
        value += '"';
        if (cursor.isAt('"') && !cursor.isAt(endOfQuotedValue))
            ++cursor.position;
    }
}

/// The values of the record that starts at the cursor, which then stands at the start of the next one.
/// Always fifteen: those that the record lacks are empty, and those beyond are passed over.
QStringList nextRecord(CsvCursor& cursor) {
    QStringList values;
    for (;;) {
        QString value;
        if (cursor.isAt('"')) {
            ++cursor.position;
            value = quotedValue(cursor);
        } else {
            const qsizetype start = cursor.position;
            while (!cursor.atEnd() && !cursor.isAt(';') && !cursor.isAtLineEnd())
                ++cursor.position;
            value = cursor.text.sliced(start, cursor.position - start).toString();
        }
        if (values.size() < articleFieldCount)
            values.append(value);
        if (cursor.isAt(';'))
            ++cursor.position;
        if (cursor.atEnd() || cursor.isAtLineEnd())
            break;
    }
    if (!cursor.atEnd())
        cursor.passLineEnd();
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
    for (const ArticleField field : {ArticleField::Name, ArticleField::Bar1, ArticleField::Bar2,
                                     ArticleField::Bar3, ArticleField::Bar4}) {
        const QString text = fieldText(article, field);
        if (text.contains('\r') || text.contains('\n'))
            changes += nameOf(field) + ": the text holds a line break, which the device can't print";
        if (const QString outside = charactersOutside(text, codePage); !outside.isEmpty())
            changes += QString("%1: the device's code page has no %2, and the device gets ? for it")
                           .arg(nameOf(field), distinct(outside));
    }
    return changes;
}

/// A file that is UTF-8 but for a byte or two may well hold letters that the code page gets wrong.
QString noteOnEncoding(QByteArrayView contents, const FileText& file) {
    if (!file.firstNonUtf8)
        return {};
    const qsizetype at = *file.firstNonUtf8;
    return QString("Line %1: the byte %2h there is not UTF-8, so the whole file is read in code page %3, and "
                   "what it holds in UTF-8 comes out as other letters")
        .arg(lineEndsIn(QString::fromLatin1(contents.first(at))) + 1)
        .arg(QString::number(static_cast<unsigned char>(contents[at]), 16).toUpper())
        .arg(ansiCodePage);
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
        if (endsValueEarly(value))
            throw Error(QString("PLU %1, %2: the file can't hold a quotation mark that is followed by a "
                                "semicolon, another quotation mark or a line break")
                            .arg(fieldText(article, ArticleField::PLU), nameOf(field)));
        line += quote_CSVValue(value);
    }
    return line;
}

CsvFile::CsvFile() {
    addLine(csvHeader());
}

void CsvFile::add(const Article& article) {
    addLine(csvLine(article));
}

void CsvFile::addLine(const QString& line) {
    const QString ended = joinLines({line});
    if (!inCodePage_) {
        text_ += ended;
        return;
    }
    const QByteArray bytes = encodeText(ended);
    if (decodeText(bytes) != ended) {
        // The lines so far came back whole from the code page.
        text_ = decodeText(*inCodePage_) + ended;
        inCodePage_.reset();
        return;
    }
    *inCodePage_ += bytes;
    // One line that isn't UTF-8 has the whole file read in the code page.
    if (utf8Throughout_) {
        const FileText read = decodeFile(bytes);
        utf8Throughout_ = read.unicode.has_value();
        readOtherwiseAsUtf8_ = readOtherwiseAsUtf8_ || (utf8Throughout_ && read.text != ended);
    }
}

QByteArray CsvFile::contents() const {
    // Bytes of the code page that are UTF-8 throughout, such as those of "Ă˘", would be read back as UTF-8.
    if (inCodePage_ && !(utf8Throughout_ && readOtherwiseAsUtf8_))
        return *inCodePage_;
    const QString text = inCodePage_ ? decodeText(*inCodePage_) : text_;
    return QStringEncoder(QStringConverter::Utf8, QStringConverter::Flag::WriteBom).encode(text);
}

CsvImport parseArticlesCsv(QByteArrayView contents, const CsvProgress& progress, int codePage) {
    const FileText file = decodeFile(contents);
    CsvImport result;
    if (const QString note = noteOnEncoding(contents, file); !note.isEmpty())
        result.changes += note;
    result.articles.reserve(std::min<qsizetype>(file.text.count('\n'), highestPlu));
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
    // Reading a large file in one go would leave the window unserved meanwhile.
    constexpr qsizetype portion = 8192;
    CsvCursor cursor{.text = file.text};
    int lineNumber = 1;
    try {
        for (qsizetype nextPause = 0; !cursor.atEnd();) {
            if (progress && cursor.position >= nextPause) {
                if (!progress(static_cast<int>(cursor.position * 100 / cursor.text.size()), 100))
                    return {.stopped = true};
                nextPause = cursor.position + portion;
            }
            lineNumber = cursor.line;
            if (const QStringList values = nextRecord(cursor); lineNumber > 1 && !areAllBlank(values))
                take(values, lineNumber);
        }
    } catch (const Error& error) {
        return {.error = "Line " + QString::number(lineNumber) + ", " + error.what()};
    }
    if (result.articles.isEmpty())
        return {.error = "The file holds no article, so nothing was read"};
    return result;
}

} // namespace vexo::front
