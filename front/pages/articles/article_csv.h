// The articles file: a header, then one line of fifteen values for each article. Every value is written in
// quotes and followed by a semicolon, and nothing inside it is escaped.
#pragma once

#include "front/pages/articles/article.h"
#include "platform/code_page.h"

#include <QList>

#include <functional>

namespace vexo::front {

/// Both without their line end.
QString csvHeader();
/// Throws `Error` for an article with a text that would not be read back as it is.
QString csvLine(const Article& article);

struct CsvImport {
    /// Empty unless the whole file was read.
    QList<Article> articles;
    /// Each names a line whose article the device would not get as the file has it, and says why.
    QStringList changes;
    /// Names the first bad line and says what is wrong with it.
    QString error;
    bool stopped = false;
};

/// Told how much of the whole is done; false stops the reading.
using CsvProgress = std::function<bool(int done, int total)>;

/// Reads a file's bytes as `decodeFileText` does. The first line and lines without any value are passed over.
/// The changes are those for a device of the code page given. No contents make it throw.
CsvImport parseArticlesCsv(QByteArrayView contents, const CsvProgress& progress = {},
                           int codePage = ansiCodePage);

} // namespace vexo::front
