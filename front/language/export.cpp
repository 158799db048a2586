#include "front/core/errors.h"
#include "front/language/language_file.h"
#include "front/language/language_support.h"
#include "front/language/translatables.h"
#include "platform/code_page.h"
#include "platform/files.h"

#include <QDir>
#include <QMap>
#include <QWidget>
#include <QXmlStreamWriter>

namespace vexo::front {
namespace {

constexpr const char* listPlaceholder = "Skip this row, no translation needed.";

/// Romanian texts by owner, element name and English text. Of equal keys the first in the file that has a
/// Romanian text counts.
using KeptTexts = QMap<QStringList, QString>;

KeptTexts keptTextsOf(const QDomDocument& document) {
    KeptTexts kept;
    for (const QDomElement& section : sectionsOf(document)) {
        const auto keep = [&](const QDomElement& element) {
            const QStringList key{section.attribute("Name"), element.tagName(),
                                  element.attribute("inEnglish")};
            if (kept.value(key).isEmpty())
                kept.insert(key, element.attribute("inRomanian"));
        };
        if (!section.hasAttribute("Name"))
            continue;
        forCountedChildren(section, [&](const QDomElement& element) {
            keep(element);
            if (element.hasAttribute("childCount"))
                forCountedChildren(element, keep);
        });
    }
    return kept;
}

/// A character that the code page lacks goes as a character reference.
QByteArray encodeXml(const QString& xml) {
    QByteArray bytes;
    for (const char32_t code : xml.toUcs4()) {
        if (code < 0x80) {
            bytes += static_cast<char>(code);
            continue;
        }
        const QString character = QString::fromUcs4(&code, 1);
        const QByteArray encoded = encodeText(character);
        bytes += decodeText(encoded) == character ? encoded : "&#" + QByteArray::number(code) + ';';
    }
    return bytes;
}

class FileWriter {
public:
    explicit FileWriter(KeptTexts kept) : kept_(std::move(kept)), xml_(&text_) {
        xml_.setAutoFormatting(true);
        xml_.setAutoFormattingIndent(2);
        xml_.writeStartElement("DATABASE");
    }

    void writeSection(const QString& tag, const QString& owner, const QList<Translatable>& entries) {
        xml_.writeStartElement(tag);
        xml_.writeAttribute("Name", owner);
        writeNumber("childCount", entries.size());
        for (const Translatable& entry : entries)
            writeEntry(owner, entry);
        xml_.writeEndElement();
    }

    QByteArray finish() {
        xml_.writeEndElement();
        const QString declaration = R"(<?xml version="1.0" encoding="windows-1250"?>)";
        return encodeXml(joinLines(QStringList{declaration} + text_.split('\n', Qt::SkipEmptyParts)));
    }

private:
    void writeEntry(const QString& owner, const Translatable& entry) {
        const int id = startElement(entry.name);
        if (!entry.kind.isEmpty()) {
            xml_.writeAttribute("vcl_class", entry.kind);
            writeNumber("ownerID", id);
            writeNumber("childCount", entry.items.size());
        }
        writeTexts(owner, entry.name, entry.setItems ? listPlaceholder : entry.text);

        const QString itemTag = entry.kind + ".Item";
        int rootId = 0;
        for (const ListItem& item : entry.items) {
            const int itemId = startElement(itemTag);
            writeNumber("ownerID", item.root ? id : rootId);
            writeTexts(owner, itemTag, item.text);
            xml_.writeEndElement();
            if (item.root)
                rootId = itemId;
        }
        xml_.writeEndElement();
    }

    int startElement(const QString& tag) {
        xml_.writeStartElement(tag);
        writeNumber("ID", ++lastId_);
        return lastId_;
    }

    void writeNumber(const QString& attribute, qsizetype number) {
        xml_.writeAttribute(attribute, QString::number(number));
    }

    void writeTexts(const QString& owner, const QString& tag, const QString& english) {
        const QString romanian = kept_.value({owner, tag, english});
        xml_.writeAttribute("inEnglish", english);
        xml_.writeAttribute("inRomanian", romanian.isEmpty() ? english : romanian);
    }

    KeptTexts kept_;
    QString text_;
    QXmlStreamWriter xml_;
    int lastId_ = 0;
};

} // namespace

void TLangSupport::exportToXmlFile(const QString& Filename) const {
    logged("exportToXmlFile", [&] {
        KeptTexts kept;
        if (QFile::exists(Filename)) {
            const QDomDocument importedXML = loadLanguageFile(Filename);
            prefixed(exceptionText("FindImportedNode", "FIndLists:"),
                     [&] { kept = keptTextsOf(importedXML); });
        }
        FileWriter writer(kept);
        writer.writeSection("FORM", form_.objectName(), controlsOf(form_));
        writer.writeSection("DataModule", "dataM", fieldsOf(tableOwners_));
        writer.writeSection("RESOURCE", "Errors_And_Messages", messagesOf(errMsg_));

        QDir().mkpath(QFileInfo(Filename).path());
        if (const WriteResult written = replaceFile(Filename, writer.finish()); !written)
            throw Error(written.error);
    });
}

} // namespace vexo::front
