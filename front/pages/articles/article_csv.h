// The articles file: a header, then a record of fifteen values for each article, one line unless a value
// holds a line break. Every value is written in quotes and followed by a semicolon, and nothing inside it is
// escaped, as older versions wrote it; reading takes what spreadsheets write as well.
#pragma once

#include "front/pages/articles/article.h"
#include "platform/code_page.h"

#include <QList>

#include <functional>
#include <optional>

namespace vexo::front {

/// Both without their line end.
QString csvHeader();
/// Throws `Error` for an article with a text that would not be read back as it is.
QString csvLine(const Article& article);

/// A file being written, line by line so that a long export can be stopped between them.
class CsvFile {
public:
    /// With the header.
    CsvFile();

    /// Throws what `csvLine` does.
    void add(const Article& article);
    /// In `ansiCodePage` when that holds every character, else in UTF-8 with a byte-order mark, so that no
    /// character is lost.
    QByteArray contents() const;

private:
    void addLine(const QString& line);

    /// Nothing once a line has a character that the code page lacks; from then on the text is kept.
    std::optional<QByteArray> inCodePage_ = QByteArray();
    QString text_;
    /// Of the lines in the code page: each of them is UTF-8 too, and one reads otherwise as that.
    bool utf8Throughout_ = true;
    bool readOtherwiseAsUtf8_ = false;
};

struct CsvImport {
    /// Empty unless the whole file was read.
    QList<Article> articles;
    /// Each names a line whose article the device would not get as the file has it, and says why; the first
    /// may say that the file's letters are read in a code page that is likely not theirs.
    QStringList changes;
    /// Names the first bad line and says what is wrong with it.
    QString error;
    bool stopped = false;
};

/// Told how much of the whole is done; false stops the reading.
using CsvProgress = std::function<bool(int done, int total)>;

/// Reads a file's bytes as `decodeFile` does. The first record and those without any value are passed over;
/// a file without any other is an error. The changes are those for a device of the code page given. No
/// contents make it throw.
CsvImport parseArticlesCsv(QByteArrayView contents, const CsvProgress& progress = {},
                           int codePage = ansiCodePage);

} // namespace vexo::front
