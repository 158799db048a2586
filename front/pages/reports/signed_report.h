// A Z report as the journal keeps it: text whose last two lines hold the SHA-256 digest of the lines before
// them. It is kept as bytes, because the digest is over those and not over what they look like.
#pragma once

#include <QStringList>

#include <optional>

namespace vexo::front {

class SignedReport {
public:
    /// The text is cut at LF only, so a CR belongs to its line.
    explicit SignedReport(QByteArray text);
    static SignedReport fromLines(const QStringList& lines);

    /// Has the two lines of a digest, which needs two lines at least.
    bool holdsDigest() const { return signedSize_.has_value(); }
    /// The report carries its own digest, as 64 upper-case hexadecimal digits.
    bool isValid() const;
    /// In code page 1250, every line followed by LF.
    const QByteArray& text() const { return text_; }

private:
    QByteArray text_;
    std::optional<qsizetype> signedSize_;
};

/// A report that a file holds, taken back to the form in which the device wrote it: an editor may have saved
/// it again in UTF-8 or with CR LF line ends without changing a character of it.
struct FiledReport {
    /// A text with a character that the device's code page lacks is none that it wrote, and stays as it is.
    explicit FiledReport(const QByteArray& contents);

    SignedReport report;
    /// The form in which the file holds it, such as "UTF-8 with a byte-order mark, CR LF line ends".
    QString form;
};

} // namespace vexo::front
