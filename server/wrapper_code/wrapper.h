// What the writers of the two languages share.
#pragma once

#include <QStringList>

namespace vexo {

struct Wrapper {
    QString command;
    /// None for the reading of a device variable, whose inputs the catalogue has filled in.
    QStringList inputs;
    /// At least one.
    QStringList outputs;

    /// Whether the first output is the device's error code, which is read also after a failure.
    bool errorFirst() const { return outputs.first().toUpper().contains("ERROR"); }
    QString errorOutput() const { return errorFirst() ? outputs.first() : "ErrorCode"; }
    /// The outputs that are read after a success.
    QStringList results() const { return outputs.mid(errorFirst() ? 1 : 0); }
};

/// The pattern once for each name, which stands in for %1.
QStringList linePerName(const QString& pattern, const QStringList& names);

/// Ends the lines in "//", all in one column.
QStringList withCommentColumn(QStringList head);

QStringList delphiLines(const Wrapper& wrapper);
QStringList csharpLines(const Wrapper& wrapper);

} // namespace vexo
