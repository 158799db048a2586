// The parts in which a device sends a file. "|" stands between two parts.
#include "server/journal/base64_decoder.h"
#include "tests/fuzz/target.h"

#include <QStringList>

namespace vexo::fuzz {
namespace {

std::optional<QByteArray> decoded(const QStringList& parts) {
    Base64Decoder decoder;
    for (const QString& part : parts)
        decoder.add(part);
    return decoder.result();
}

class Base64Parts : public Target {
public:
    void run(const QByteArray& input) override {
        const QStringList parts = QString::fromUtf8(input).split('|');
        require(decoded(parts) == decoded({parts.join("")}), "the places of the cuts make no difference");

        QStringList encodedParts;
        QByteArray bytes;
        for (const QByteArray& part : input.split('|')) {
            encodedParts += part.toBase64();
            bytes += part;
        }
        require(decoded(encodedParts) == bytes, "encoded parts give their bytes back");
    }
};

const bool registered = registerTarget<Base64Parts>("base64_parts");

} // namespace
} // namespace vexo::fuzz
