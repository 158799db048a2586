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

/// The first byte of a UTF-8 sequence of more than one byte, and the least value that needs that many.
struct Utf8Lead {
    unsigned char mask;
    unsigned char pattern;
    int length;
    char32_t least;
};

constexpr Utf8Lead utf8Leads[] = {{0xE0, 0xC0, 2, 0x80}, {0xF0, 0xE0, 3, 0x800}, {0xF8, 0xF0, 4, 0x10000}};

/// The length of the UTF-8 sequence that the bytes start with; 0 when they start with none.
int utf8SequenceAt(QByteArrayView bytes) {
    const auto byte = [&](qsizetype index) { return static_cast<unsigned char>(bytes[index]); };
    if (byte(0) < 0x80)
        return 1;
    const auto* lead = std::find_if(std::begin(utf8Leads), std::end(utf8Leads), [&](const Utf8Lead& form) {
        return (byte(0) & form.mask) == form.pattern;
    });
    if (lead == std::end(utf8Leads) || bytes.size() < lead->length)
        return 0;
    char32_t value = byte(0) & ~lead->mask;
    for (int index = 1; index < lead->length; ++index) {
        if ((byte(index) & 0xC0) != 0x80)
            return 0;
        value = value << 6 | (byte(index) & 0x3F);
    }
    // Neither a longer form of a shorter sequence nor a surrogate, which only UTF-16 may hold.
    const bool sound = value >= lead->least && value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF);
    return sound ? lead->length : 0;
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

qsizetype encodedLength(const QString& text) {
    if (isAscii(text))
        return text.size();
    const QList<uint> characters = text.normalized(QString::NormalizationForm_C).toUcs4();
    return std::count_if(characters.begin(), characters.end(),
                         [](char32_t character) { return !isMarkLeftOver(character); });
}

FileText decodeFile(QByteArrayView bytes) {
    if (const std::optional<QStringConverter::Encoding> marked = QStringConverter::encodingForData(bytes))
        return {.text = QStringDecoder(*marked, QStringConverter::Flag::Stateless).decode(bytes),
                .unicode = marked,
                .marked = true};
    std::optional<qsizetype> firstNonUtf8;
    bool holdsUtf8 = false;
    for (qsizetype at = 0; at < bytes.size() && !(firstNonUtf8 && holdsUtf8);) {
        const int length = utf8SequenceAt(bytes.sliced(at));
        if (length == 0 && !firstNonUtf8)
            firstNonUtf8 = at;
        holdsUtf8 = holdsUtf8 || length > 1;
        at += std::max(length, 1);
    }
    if (!firstNonUtf8)
        return {.text = QString::fromUtf8(bytes), .unicode = QStringConverter::Utf8};
    return {.text = decodeText(bytes), .firstNonUtf8 = holdsUtf8 ? firstNonUtf8 : std::nullopt};
}

} // namespace vexo
