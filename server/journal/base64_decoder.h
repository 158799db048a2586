// Decodes Base64 text that arrives in parts. The parts may be cut at any place, and each may be a Base64 text
// of its own that ends in padding.
#pragma once

#include <QByteArray>
#include <QStringView>

#include <optional>

namespace vexo {

class Base64Decoder {
public:
    /// False once the text so far can't be the start of Base64. Line breaks are passed over.
    bool add(QStringView part);

    /// The number of bytes decoded so far.
    qsizetype size() const { return bytes_.size(); }

    /// Nothing when the text was not Base64 or ends inside a group of four characters.
    std::optional<QByteArray> result() const;

private:
    bool decode(const QByteArray& groups);

    QByteArray bytes_;
    QByteArray unfinishedGroup_;
    bool sound_ = true;
};

} // namespace vexo
