// An INI document. Keys keep their order, and comments and unknown keys survive a rewrite; values are
// neither quoted nor escaped. Section and key names match without regard to case.
#pragma once

#include "platform/files.h"

#include <QStringList>

#include <optional>

namespace vexo {

class IniFile {
public:
    IniFile() = default;
    explicit IniFile(const QString& text);

    /// A file that is missing or can't be read gives an empty document. Files are in the ANSI code page,
    /// or in UTF-8 when they open with its byte-order mark.
    static IniFile load(const QString& path);
    /// The same for a file's bytes.
    static IniFile parse(const QByteArray& bytes);

    /// Replaces the file atomically: in the ANSI code page, or in UTF-8 when that would lose a character.
    WriteResult save(const QString& path) const;

    QString text() const;

    /// The value without surrounding blanks; nothing when the key is absent.
    std::optional<QString> value(const QString& section, const QString& key) const;

    QString readString(const QString& section, const QString& key, const QString& fallback = {}) const;
    /// `fallback` also when the value is no whole number.
    int readInteger(const QString& section, const QString& key, int fallback) const;
    /// Any whole number but 0 is true.
    bool readBool(const QString& section, const QString& key, bool fallback) const;

    /// Line ends in the value become blanks, so a value can't add keys of its own.
    void writeString(const QString& section, const QString& key, const QString& value);
    void writeInteger(const QString& section, const QString& key, qint64 value);
    void writeBool(const QString& section, const QString& key, bool value);

private:
    struct Place {
        qsizetype keyLine = -1;    ///< -1 when the key is absent
        qsizetype sectionEnd = -1; ///< behind the section's last line of text; -1 when it is absent
    };
    Place find(const QString& section, const QString& key) const;

    QStringList lines_;
};

} // namespace vexo
