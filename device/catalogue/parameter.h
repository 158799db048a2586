// One input or output parameter of a catalogue command, with its delimiter and its checks. These are plain
// values: a copy shares nothing with its source.
#pragma once

#include <QString>

#include <initializer_list>
#include <vector>

namespace vexo {

enum class TParameterType : quint8 {
    ptInteger,
    ptString,
    ptRealForCurrency,
    ptRealForQuantity,
    ptRealForExchange,
};

enum class TCheckParamOption : quint8 {
    Presence,
    ParamType,
    UpperLimit,
    LowLimit,
    MaxLength,
    MinLength,
    EnumeratedList,
};

enum class TDelimiterPositionStyle : quint8 { BeforeParameter, AfterParameter };
enum class TDelimiterType : quint8 { Character, SomeText, Position };
enum class TParamCase : quint8 { inputParam, outputParam, pedalOutput_FirstSymbol, pedalOutput_RestData };
enum class TPedalOutputCase : quint8 { noIndirectPedalData, pedalDataAsFirstSymbol, pedalDataAsRestData };

/// A set of checks; bit n of its mask stands for the option of value n.
class TCheckOptions {
public:
    constexpr TCheckOptions() = default;
    constexpr explicit TCheckOptions(quint8 mask) : mask_(mask) {}
    constexpr TCheckOptions(std::initializer_list<TCheckParamOption> options) {
        for (const TCheckParamOption option : options)
            mask_ |= bitOf(option);
    }

    constexpr quint8 mask() const { return mask_; }
    constexpr bool contains(TCheckParamOption option) const { return (mask_ & bitOf(option)) != 0; }

    constexpr TCheckOptions operator|(TCheckOptions other) const {
        return TCheckOptions(mask_ | other.mask_);
    }
    constexpr bool operator==(const TCheckOptions&) const = default;

private:
    static constexpr quint8 bitOf(TCheckParamOption option) { return 1U << static_cast<unsigned>(option); }

    quint8 mask_ = 0;
};

struct TEnumeratedListItem {
    QString Value;
};
using TEnumeratedValues = std::vector<TEnumeratedListItem>;

struct TADItem {
    QString Value;
};
using TAdditionalDelimiters = std::vector<TADItem>;

struct TParamAttribute {
    TParameterType ValueType = TParameterType::ptString;
    TCheckOptions CheckOptions;
    /// The limits are read as numbers of the value type when a check runs.
    QString LowLimitValue;
    QString UpperLimitValue;
    quint16 MinLengthValue = 1;
    quint16 MaxLengthValue = 255;
    TEnumeratedValues EnumeratedValues;
    TPedalOutputCase PedalData = TPedalOutputCase::noIndirectPedalData;
    bool CanBeGenerated = true;
};

struct TDelimiterAttribute {
    TDelimiterPositionStyle RelativePosition = TDelimiterPositionStyle::AfterParameter;
    TDelimiterType DelimiterType = TDelimiterType::Character;
    /// May name a special symbol, such as "[TAB]".
    QString Value;
    /// For the type `Position`: a place in the answer, counted from 1.
    int Position = -1;
    /// For `SomeText` the characters that go with the delimiter, for `Position` the field's length.
    int Length = 1;
};

/// A TAB after the parameter, as in every model's catalogue.
TDelimiterAttribute tabDelimiter();

struct TIOItem {
    QString Name;
    /// For an input what is sent, for an output what the last answer held.
    QString Value;
    int Length = 0;
    TDelimiterAttribute Delimiter;
    TParamAttribute Properties;
};

/// Parameters in the order of their fields on the wire.
class TIOParameters : public std::vector<TIOItem> {
public:
    using vector::vector;

    /// The first parameter of exactly that name, or null.
    TIOItem* find(const QString& ValueName);
    const TIOItem* find(const QString& ValueName) const;
};

} // namespace vexo
