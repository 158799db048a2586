// Asks for a range of PLU numbers.
#pragma once

#include "front/pages/articles/article_table.h"

#include <QDialog>

class QLineEdit;

namespace vexo::front {

class DeviceLink;

class TfmSelect : public QDialog {
public:
    TfmSelect(const DeviceLink& link, QWidget* owner);

    /// Nothing when the user cancels.
    std::optional<PluRange> ask();

    void accept() override;

private:
    PluRange range() const;
    void refuse(const QString& message, QLineEdit* edit);

    const DeviceLink& link_;
    QLineEdit* ledFromPLU_;
    QLineEdit* ledToPLU_;
};

} // namespace vexo::front
