#include "server/journal/base64_decoder.h"

namespace vexo {
namespace {

constexpr qsizetype groupLength = 4;

} // namespace

bool Base64Decoder::add(QStringView part) {
    QByteArray text = unfinishedGroup_ + part.toLatin1();
    text.removeIf([](char character) { return character == '\r' || character == '\n'; });
    const qsizetype end = text.size() - text.size() % groupLength;
    unfinishedGroup_ = text.sliced(end);

    // Qt takes padding only at the very end, so every padded group closes a run.
    qsizetype start = 0;
    for (qsizetype next = groupLength; sound_ && next <= end; next += groupLength) {
        if (next == end || text.at(next - 1) == '=') {
            sound_ = decode(text.sliced(start, next - start));
            start = next;
        }
    }
    return sound_;
}

std::optional<QByteArray> Base64Decoder::result() const {
    if (!sound_ || !unfinishedGroup_.isEmpty())
        return std::nullopt;
    return bytes_;
}

bool Base64Decoder::decode(const QByteArray& groups) {
    const auto decoding = QByteArray::fromBase64Encoding(groups, QByteArray::AbortOnBase64DecodingErrors);
    bytes_ += decoding.decoded;
    return static_cast<bool>(decoding);
}

} // namespace vexo
