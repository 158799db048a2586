// A device command that clients fill and read by parameter name, and the catalogue of such commands.
#pragma once

#include "device/catalogue/parameter.h"

#include <deque>
#include <memory>

namespace vexo {

class TFiscalDevice;

enum class TParsingCaseType : quint8 {
    pct_WithoutParsing,
    pct_StandartDelimiters,
    pct_BGKLEN_02,
    pct_BGKLEN_03,
};

class TCommandsItem {
public:
    /// Without an owner `Prepare` and `Execute` fail.
    explicit TCommandsItem(TFiscalDevice* owner = nullptr) : owner_(owner) {}

    /// "043_config_Set_HeaderLines_FM"
    QString HumanName;
    /// "config_Set_HeaderLines_FM"
    QString HumanName2;
    /// "Set_HeaderLines_FM"
    QString HumanName3;
    QString GroupName;
    TIOParameters iParams;
    TIOParameters oParams;
    TAdditionalDelimiters AdditionalDelimiters;
    bool VisibleForExport = true;
    bool CheckInput = true;
    bool CheckOutput = false;
    TParsingCaseType ParsingCase = TParsingCaseType::pct_StandartDelimiters;

    /// The data text of the last preparation and the answer to it.
    QString iString;
    QString oString;

    int Value() const { return value_; }
    quint16 Variant() const { return variant_; }
    quint16 Version() const { return version_; }

    /// Each of the three renames `HumanName` after the numbers, so set the names afterwards.
    void setValue(int value);
    void setVariant(quint16 variant);
    void setVersion(quint16 version);

    int iParamsCount() const { return static_cast<int>(iParams.size()); }
    int oParamsCount() const { return static_cast<int>(oParams.size()); }

    /// Checks the inputs (with `CheckInput`) and joins them into `iString`, which the next `Execute` sends.
    bool Prepare();

    /// Sends the command and fills the outputs; the code is in the engine's error container. While the
    /// engine is `busy` it returns false and touches nothing.
    bool Execute();

    /// Takes everything but the source's owner.
    void Assign(const TCommandsItem& source);

private:
    void nameAfterNumbers();
    void clearOutputs();
    bool readAnswer();

    TFiscalDevice* owner_;
    int value_ = 0;
    quint16 variant_ = 0;
    quint16 version_ = 0;
    bool prepared_ = false;
};

/// Commands in the order they were added. References to them survive `Add`.
class TCustomCommands {
public:
    using Items = std::deque<TCommandsItem>;

    explicit TCustomCommands(TFiscalDevice* owner = nullptr) : owner_(owner) {}
    Q_DISABLE_COPY_MOVE(TCustomCommands)

    TCommandsItem& Add();
    TCommandsItem& Insert(std::size_t index);
    void clear();
    void Assign(const TCustomCommands& source);

    std::size_t size() const { return items_->size(); }
    bool empty() const { return items_->empty(); }
    TCommandsItem& operator[](std::size_t index) { return items_->at(index); }
    const TCommandsItem& operator[](std::size_t index) const { return items_->at(index); }
    TCommandsItem& back() { return items_->back(); }
    Items::iterator begin() { return items_->begin(); }
    Items::iterator end() { return items_->end(); }
    Items::const_iterator begin() const { return items_->cbegin(); }
    Items::const_iterator end() const { return items_->cend(); }

    /// The present commands stay alive while the result does, even if an event handler activates another
    /// model meanwhile.
    [[nodiscard]] std::shared_ptr<const void> keepAlive() const { return items_; }

private:
    TFiscalDevice* owner_;
    std::shared_ptr<Items> items_ = std::make_shared<Items>();
};

} // namespace vexo
