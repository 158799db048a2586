#include "common/misc.h"

#include <algorithm>

namespace vexo {
namespace {

/// ASCII's punctuation, and the nine further symbols that European keyboards offer.
constexpr QStringView specialSymbols = u"!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~£€§°¤¬¦№´";
static_assert(specialSymbols.size() == 41);

template <typename Test>
bool holdsAny(const QString& text, Test test) {
    return std::any_of(text.begin(), text.end(), test);
}

} // namespace

TPasswordScore TFDMisc::check_PasswordStrength(const QString& password) {
    const QString text = password.trimmed();
    if (text.isEmpty())
        return TPasswordScore::ps_Blank;
    if (text.size() <= 5)
        return TPasswordScore::ps_VeryWeak;

    const bool merits[] = {text.size() > 7, text.size() > 11, check_For_DigitSymbols(text),
                           check_For_LowerSymbols(text) && check_For_UpperSymbols(text),
                           check_For_SpecialSymbols(text)};
    const auto score =
        static_cast<TPasswordScore>(1 + std::count(std::begin(merits), std::end(merits), true));
    return std::min(score, TPasswordScore::ps_VeryStrong);
}

bool TFDMisc::check_For_DigitSymbols(const QString& text) {
    return holdsAny(text, [](QChar character) { return character.isDigit(); });
}

bool TFDMisc::check_For_LowerSymbols(const QString& text) {
    return holdsAny(text, [](QChar character) { return character.isLower(); });
}

bool TFDMisc::check_For_UpperSymbols(const QString& text) {
    return holdsAny(text, [](QChar character) { return character.isUpper(); });
}

bool TFDMisc::check_For_SpecialSymbols(const QString& text) {
    return holdsAny(text, [](QChar character) { return specialSymbols.contains(character); });
}

} // namespace vexo
