#include "server/journal/file_list.h"

#include "platform/code_page.h"

#include <QDir>
#include <QFileInfo>
#include <QXmlStreamReader>

namespace vexo {
namespace {

bool enterChild(QXmlStreamReader& xml, QStringView name) {
    while (xml.readNextStartElement()) {
        if (xml.name() == name)
            return true;
        xml.skipCurrentElement();
    }
    return false;
}

bool isAbsolute(const QString& path) {
    const bool namesDrive = path.size() >= 2 && path[0].isLetter() && path[1] == ':';
    return namesDrive || path.startsWith('/');
}

/// With every link followed, although the file itself need not exist. Empty when it leads nowhere.
QString resolved(const QFileInfo& file) {
    if (file.exists())
        return file.canonicalFilePath();
    // Qt hands back a path unresolved when it is too long or its links run in a circle.
    if (file.isSymLink() || !file.dir().exists())
        return {};
    return QDir(file.dir().canonicalPath()).filePath(file.fileName());
}

} // namespace

std::optional<QList<ListedFile>> parse_FileListXML(const QByteArray& document) {
    QXmlStreamReader xml(decodeText(document));
    QList<ListedFile> files;
    if (xml.readNextStartElement() && xml.name() == u"list" && enterChild(xml, u"dir")) {
        while (xml.readNextStartElement()) {
            const QXmlStreamAttributes attributes = xml.attributes();
            files.append({attributes.value("name").toString(), attributes.value("saveas").toString()});
            xml.skipCurrentElement();
        }
    }
    while (!xml.atEnd())
        xml.readNext();
    if (xml.hasError())
        return std::nullopt;
    return files;
}

std::optional<QString> pathInFolder(const QString& folder, QString saveAs) {
    saveAs.replace('\\', '/');
    const QString root = QDir(folder).canonicalPath();
    if (root.isEmpty() || isAbsolute(saveAs))
        return std::nullopt;
    const QString inside = root.endsWith('/') ? root : root + '/';
    const QString path = resolved(QFileInfo(QDir::cleanPath(inside + saveAs)));
    if (!path.startsWith(inside))
        return std::nullopt;
    return path;
}

} // namespace vexo
