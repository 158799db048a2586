// Conversion between text and the 8-bit code pages of devices and files.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringConverter>

#include <optional>

namespace vexo {

inline constexpr int centralEuropeanCodePage = 1250;
inline constexpr int cyrillicCodePage = 1251;
inline constexpr int westernCodePage = 1252;
inline constexpr int utf8CodePage = 65001;

/// The code page of every file and text for which no other is stated.
inline constexpr int ansiCodePage = centralEuropeanCodePage;

/// Code pages go by their Windows numbers; 0 means `ansiCodePage`.
bool isKnownCodePage(int codePage);

/// Composes combining marks, writes the Romanian comma-below letters as their cedilla twins where the
/// code page has only those, and gives '?' for any other character it can't hold. Empty for an unknown
/// code page.
QByteArray encodeText(const QString& text, int codePage = ansiCodePage);

/// Empty for an unknown code page.
QString decodeText(QByteArrayView bytes, int codePage = ansiCodePage);

/// The characters of the text that `encodeText` would give as '?', each as often as it occurs.
QString charactersOutside(const QString& text, int codePage = ansiCodePage);

/// The bytes that `encodeText` gives for the text in any 8-bit code page: one for each character once marks
/// are composed, and none for a mark that no letter took in.
qsizetype encodedLength(const QString& text);

/// A file's text, and what it was read as.
struct FileText {
    QString text;
    /// That of a byte-order mark, or UTF-8 for bytes that are all UTF-8; nothing when read in `ansiCodePage`.
    std::optional<QStringConverter::Encoding> unicode;
    bool marked = false;
    /// Of a file read in `ansiCodePage` that holds UTF-8 sequences as well, and so may be UTF-8 with a byte
    /// of some other code page in it: where the first byte that isn't UTF-8 lies.
    std::optional<qsizetype> firstNonUtf8;
};

/// The text of a file that the user gives us. A byte-order mark decides; without one, bytes that are valid
/// UTF-8 are read as UTF-8, as most tools now write them, and any others in `ansiCodePage`, as older programs
/// wrote them.
FileText decodeFile(QByteArrayView bytes);
inline QString decodeFileText(QByteArrayView bytes) {
    return decodeFile(bytes).text;
}

} // namespace vexo
