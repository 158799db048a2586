// "ANAF - Download": fetches the tax authority's journal files of a period or of a range of Z reports.
#pragma once

#include "front/pages/page.h"

#include <QDateTime>
#include <QHash>

class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QLineEdit;

namespace vexo::front {

/// The regular files of a folder by name, each with when its entry last changed and its size.
using FolderFiles = QHash<QString, std::pair<QDateTime, qint64>>;

class TaxDownloadPage : public Page {
public:
    explicit TaxDownloadPage(const PageContext& context);

private:
    Group* makePeriod();
    Group* makeZRange();
    bool isByZReports() const;
    void AnafRangeControls();
    void download();
    /// After a download that succeeded.
    QString whatWasWritten(const QString& folder, const FolderFiles& before);
    QString whyNotWritten(const QString& folder) const;
    int downloadInto(const QString& folder);
    void setRange();
    QString format_ANAFDateTime(const QDateTimeEdit* date, const QDateTimeEdit* time) const;

    QComboBox* cbx_RangeType_ = nullptr;
    QLineEdit* ed_StartZReport_ = nullptr;
    QLineEdit* ed_EndZReport_ = nullptr;
    QDateTimeEdit* dtp_StartDate_ = nullptr;
    QDateTimeEdit* dtp_StartTime_ = nullptr;
    QDateTimeEdit* dtp_EndDate_ = nullptr;
    QDateTimeEdit* dtp_EndTime_ = nullptr;
    QCheckBox* chbx_DST_ = nullptr;
    QCheckBox* chbx_OpenFolderAfterDownload_ = nullptr;
    Button* btn_AnafDownload_Stop_ = nullptr;
};

} // namespace vexo::front
