// The small forms that ask for one value: a number or a short text, and a VAT group.
#pragma once

#include "front/sales/small_form.h"

#include <optional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;

namespace vexo::front {

class TfmNumbers : public SmallForm {
public:
    struct Question {
        QString text = "0.00";
        int width = 100;
        bool withSign = false;
        bool withForeign = false;
    };

    struct Entry {
        QString text;
        bool minus = false;
        bool foreign = false;
    };

    explicit TfmNumbers(QWidget* owner);

    std::optional<Entry> ask(const Place& place, const Question& question);

private:
    QLineEdit* ed_Main_;
    QWidget* signs_;
    QRadioButton* rbtnMinus_;
    QCheckBox* chbx_Foreign_;
};

class TfmVAT : public SmallForm {
public:
    explicit TfmVAT(QWidget* owner);

    std::optional<QString> ask(const Place& place);

private:
    QComboBox* cbx_VAT_;
};

} // namespace vexo::front
