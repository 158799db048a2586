// The inputs that choose documents of the electronic journal: a type, and a period or ranges of numbers.
#pragma once

#include "front/link/device_link.h"
#include "front/widgets/layouts.h"

#include <optional>

class QCheckBox;
class QComboBox;
class QDateTime;
class QDateTimeEdit;
class QLineEdit;

namespace vexo::front {

struct DocumentKind;
struct TErrorMessages;

/// A range as it was when a read or a print began, for the name of its file and for what is said of it.
struct ChosenRange {
    /// "1" and "80", or "05-03-24 09:30:00" and "06-03-24 18:00:00".
    QString first;
    QString last;
    /// The type and the range: "_All_fromNo_1_toNo_80".
    QString inName;
    QString extension;

    /// What follows the fiscal-memory number in the name of a file with the documents read. That of a read
    /// that stopped says how many documents it holds whole.
    QString fileNameEnding(std::optional<int> wholeDocuments = {}) const;
};

class JournalRange : public QWidget {
public:
    JournalRange(Profile profile, const TErrorMessages& errMsg);

    /// The user has picked a document type.
    std::function<void()> OnTypeChosen;

    client::TDocumentTypes documentType() const;
    bool isByNumber() const;
    void showZRange(const QString& first, const QString& last);

    /// False when a number is missing or the period ends before it starts; of the latter the user is told.
    bool check() const;
    /// Gives the engine the type and the range, which has passed `check`.
    void applyTo(client::TCFD_VEXO& engine) const;
    ChosenRange chosen() const;

private:
    Group* makePeriod();
    Group* makeNumbers(const TErrorMessages& errMsg);
    const DocumentKind& kind() const;
    QDateTime start() const;
    QDateTime end() const;
    void KLrangeControls();
    void setVarsByDate(client::TCFD_VEXO& engine) const;
    void setVarsByNumbers(client::TCFD_VEXO& engine) const;

    const Profile profile_;
    QComboBox* cbxKLdocType_ = nullptr;
    QDateTimeEdit* dtpKLstartDate_ = nullptr;
    QDateTimeEdit* dtpKLstartTime_ = nullptr;
    QDateTimeEdit* dtpKLtoDate_ = nullptr;
    QDateTimeEdit* dtpKLtoTime_ = nullptr;
    QCheckBox* chbKLrangeBynum_ = nullptr;
    QLineEdit* edKLfromNo_ = nullptr;
    QLineEdit* edKLtoNo_ = nullptr;
    QLineEdit* edFromZrep_ = nullptr;
    QLineEdit* edToZrep_ = nullptr;
};

} // namespace vexo::front
