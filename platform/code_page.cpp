#include "platform/code_page.h"

#include <QHash>
#include <QStringDecoder>

#include <algorithm>
#include <map>
#include <mutex>
#include <optional>

namespace vexo {
namespace {

/// The characters of the bytes 80h to FFh; the lower half is ASCII in every code page.
struct UpperHalf {
    QString characters;
    QHash<char32_t, char> bytes;
};

std::optional<UpperHalf> loadUpperHalf(int codePage) {
    QStringDecoder decoder(("cp" + QByteArray::number(codePage)).constData());
    if (!decoder.isValid())
        return std::nullopt;
    UpperHalf half;
    for (int value = 0x80; value <= 0xFF; ++value) {
        const char byte = char(value);
        const QString character = decoder(QByteArrayView(&byte, 1));
        if (character.size() != 1)
            return std::nullopt; // not a single-byte code page
        half.characters += character;
        if (character[0] != QChar::ReplacementCharacter)
            half.bytes.insert(character[0].unicode(), byte);
    }
    // Romanian is written with a comma below, but the 8-bit code pages predate that and have a cedilla.
    for (const auto& [comma, cedilla] : {std::pair{U'ș', U'ş'}, {U'ț', U'ţ'}, {U'Ș', U'Ş'}, {U'Ț', U'Ţ'}}) {
        if (half.bytes.contains(cedilla) && !half.bytes.contains(comma))
            half.bytes.insert(comma, half.bytes.value(cedilla));
    }
    return half;
}

const UpperHalf* upperHalf(int codePage) {
    static std::mutex mutex;
    static std::map<int, std::optional<UpperHalf>> loaded;

    const int number = codePage == 0 ? ansiCodePage : codePage;
    const std::scoped_lock lock(mutex);
    auto entry = loaded.find(number);
    if (entry == loaded.end())
        entry = loaded.emplace(number, loadUpperHalf(number)).first;
    return entry->second ? &*entry->second : nullptr;
}

bool isAscii(const QString& text) {
    return std::all_of(text.begin(), text.end(), [](QChar character) { return character.unicode() < 0x80; });
}

/// A mark that no letter took in: the code pages have no room for it, and it goes without a trace.
bool isMarkLeftOver(char32_t character) {
    return QChar::category(character) == QChar::Mark_NonSpacing;
}

} // namespace

bool isKnownCodePage(int codePage) {
    return codePage == utf8CodePage || upperHalf(codePage) != nullptr;
}

QByteArray encodeText(const QString& text, int codePage) {
    if (codePage == utf8CodePage)
        return text.toUtf8();
    const UpperHalf* half = upperHalf(codePage);
    if (!half)
        return {};
    if (isAscii(text))
        return text.toLatin1();

    QByteArray bytes;
    bytes.reserve(text.size());
    for (const char32_t character : text.normalized(QString::NormalizationForm_C).toUcs4()) {
        if (character < 0x80)
            bytes += char(character);
        else if (!isMarkLeftOver(character))
            bytes += half->bytes.value(character, '?');
    }
    return bytes;
}

QString charactersOutside(const QString& text, int codePage) {
    if (codePage == utf8CodePage || isAscii(text))
        return {};
    const UpperHalf* half = upperHalf(codePage);
    QString outside;
    for (const char32_t character : text.normalized(QString::NormalizationForm_C).toUcs4()) {
        if (character >= 0x80 && !isMarkLeftOver(character) && !(half && half->bytes.contains(character)))
            outside += QString::fromUcs4(&character, 1);
    }
    return outside;
}

QString decodeText(QByteArrayView bytes, int codePage) {
    if (codePage == utf8CodePage)
        return QString::fromUtf8(bytes);
    const UpperHalf* half = upperHalf(codePage);
    if (!half)
        return {};
    QString text = QString::fromLatin1(bytes);
    for (QChar& character : text) {
        if (character.unicode() >= 0x80)
            character = half->characters[character.unicode() - 0x80];
    }
    return text;
}

QString decodeFileText(QByteArrayView bytes) {
    if (const std::optional<QStringConverter::Encoding> marked = QStringConverter::encodingForData(bytes))
        return QStringDecoder(*marked, QStringConverter::Flag::Stateless).decode(bytes);
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8.decode(bytes);
    return utf8.hasError() ? decodeText(bytes) : text;
}

} // namespace vexo
