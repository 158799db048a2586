// One code of the error catalogue with its texts. They are shown and logged exactly as they stand here,
// stray blanks and misspellings included: clients may match on them.
#pragma once

namespace vexo::error_texts {

/// The texts are UTF-8. A language left out has the English text.
struct Row {
    int code;
    const char* en;
    const char* ro = nullptr;
    const char* bg = nullptr;
    const char* ru = nullptr;
    const char* pl = nullptr;
};

/// Stands where the Bulgarian wording is still asked for.
inline constexpr char bulgarianWanted[] = "Моля въведете Българския вариант на обяснението на грешката!";

} // namespace vexo::error_texts
