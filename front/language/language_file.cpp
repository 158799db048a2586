#include "front/language/language_file.h"

#include "front/core/decimal.h"
#include "front/core/errors.h"
#include "front/language/language_support.h"
#include "platform/code_page.h"
#include "platform/files.h"
#include "platform/folders.h"

namespace vexo::front {

QString languageFile() {
    return dataFolder() + "/FD Init/ROU_CFG/ZEZ_EVEDORA_LANG_202005.xml";
}

QDomDocument loadLanguageFile(const QString& path) {
    const std::optional<QByteArray> bytes = readFile(path);
    if (!bytes)
        throw Error("Can't read " + path);

    // Qt's parser knows the Unicode encodings by itself, but not the one we write.
    const bool ansi = bytes->left(bytes->indexOf('>')).toLower().contains("windows-1250");
    QDomDocument document;
    QString fault;
    int line = 0;
    if (!(ansi ? document.setContent(decodeText(*bytes), &fault, &line)
               : document.setContent(*bytes, &fault, &line)))
        throw Error(QString("%1, line %2: %3").arg(path, QString::number(line), fault));
    return document;
}

QList<QDomElement> sectionsOf(const QDomDocument& document) {
    const QDomElement root = document.firstChildElement("DATABASE");
    if (root.isNull())
        throw Error("The element DATABASE is missing");
    QList<QDomElement> sections;
    for (QDomElement child = root.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        sections.append(child);
    return sections;
}

QString attributeOf(const QDomElement& element, const QString& name) {
    if (!element.hasAttribute(name))
        throw Error("The element " + element.tagName() + " has no attribute " + name);
    return element.attribute(name);
}

void forCountedChildren(const QDomElement& element, const std::function<void(const QDomElement&)>& visit) {
    QDomElement child = element.firstChildElement();
    for (int left = toInteger(attributeOf(element, "childCount")); left > 0; --left) {
        if (child.isNull())
            throw Error("The element " + element.tagName() + " has fewer children than its childCount");
        visit(child);
        child = child.nextSiblingElement();
    }
}

} // namespace vexo::front
