// The list in which a device names its files for the tax authority, and where a listed file may be written.
// The list is outside input: nothing in it can reach beyond the download folder.
#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace vexo {

struct ListedFile {
    /// On the device.
    QString name;
    QString saveAs;

    bool operator==(const ListedFile&) const = default;
};

/// The child elements of <list><dir>, in order. Nothing when the text is not well-formed XML. External
/// entities are never read.
std::optional<QList<ListedFile>> parse_FileListXML(const QByteArray& document);

/// The path of `saveAs` in the folder; both "/" and "\" separate. Nothing when the name is absolute, leads
/// out of the folder (also through a link) or into a folder that does not exist.
std::optional<QString> pathInFolder(const QString& folder, QString saveAs);

} // namespace vexo
