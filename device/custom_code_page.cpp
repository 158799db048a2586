#include "device/custom_code_page.h"

namespace vexo {
namespace {

/// Thirty-two letters in a row, and one more.
struct Alphabet {
    char16_t first;
    char16_t extra;
};

constexpr int lettersInARow = 32;
constexpr Alphabet mkhedruli{.first = 0x10D0, .extra = 0x10F0};
constexpr Alphabet cyrillic{.first = 0x0430, .extra = 0x0451};

QString mapLetters(QString text, Alphabet from, Alphabet to) {
    for (QChar& letter : text) {
        const int offset = letter.unicode() - from.first;
        if (offset >= 0 && offset < lettersInARow)
            letter = QChar(to.first + offset);
        else if (letter == from.extra)
            letter = to.extra;
    }
    return text;
}

} // namespace

QString convert_ToCustomCodePage(QString text, int code) {
    return code == mkhedruliCodePageCode ? mapLetters(std::move(text), mkhedruli, cyrillic) : text;
}

QString convert_FromCustomCodePage(QString text, int code) {
    return code == mkhedruliCodePageCode ? mapLetters(std::move(text), cyrillic, mkhedruli) : text;
}

} // namespace vexo
