// The language file: an XML document with an English and a Romanian text for every caption of the main form,
// every table column and every message.
#pragma once

#include "front/language/messages.h"

#include <QDomDocument>
#include <QList>

class QObject;
class QWidget;

namespace vexo::front {

/// Where the program looks for the file.
QString languageFile();

/// Throws `Error` for a file that can't be read or is not well-formed.
QDomDocument loadLanguageFile(const QString& path);

/// Both operations log their failures and throw nothing.
class TLangSupport {
public:
    TLangSupport(QWidget& form, QList<QObject*> tableOwners, TErrorMessages& errMsg)
        : form_(form), tableOwners_(std::move(tableOwners)), errMsg_(errMsg) {}

    /// Applies the texts of the attribute `Language`, "inRomanian" or "inEnglish". An element that fits no
    /// control is passed over. Every drop-down list in the file ends up on its first item.
    void translateFromXmlFile(const QString& Language, const QDomDocument& document);

    /// Writes the texts now in force as the English ones. An existing file's Romanian text is kept wherever
    /// the name and the English text are unchanged.
    void exportToXmlFile(const QString& Filename) const;

private:
    QWidget& form_;
    QList<QObject*> tableOwners_;
    TErrorMessages& errMsg_;
};

} // namespace vexo::front
