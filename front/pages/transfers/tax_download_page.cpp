#include "front/pages/transfers/tax_download_page.h"

#include "common/error_codes.h"
#include "front/core/decimal.h"
#include "front/core/dialogs.h"
#include "front/pages/transfers/event_switches.h"
#include "front/widgets/controls.h"
#include "front/widgets/gauge.h"

namespace vexo::front {
namespace {

constexpr int zReportsItem = 1;
constexpr int lastYearWrittenInFull = 2000;

} // namespace

TaxDownloadPage::TaxDownloadPage(const PageContext& context)
    : Page(context, "ts_ANAF_DOWNLOAD", "ANAF - Download") {
    auto* type = add(new Group("grpbAnafRangeType"));
    cbx_RangeType_ =
        type->add("Range type:", makeCombo("cbx_RangeType", {"Date and time", "Z reports"}, zReportsItem));
    add(columns({makeZRange(), makePeriod()}));
    chbx_OpenFolderAfterDownload_ =
        makeCheckBox("chbx_OpenFolderAfterDownload", "Open folder after download", true);
    btn_AnafDownload_Stop_ = stopButton("btn_AnafDownload_Stop", "Cancel");
    add(row({
        actionButton(
            "btn_Download", "Download", [this] { download(); }, OnFailure::Show),
        chbx_OpenFolderAfterDownload_,
        stretch,
        btn_AnafDownload_Stop_,
    }));
    add(makeGauge("gau_Tmp", link.firstProgress));
    add(makeGauge("gau_All", link.secondProgress));

    connect(cbx_RangeType_, &QComboBox::currentIndexChanged, this, &TaxDownloadPage::AnafRangeControls);
    connect(cbx_RangeType_, &QComboBox::activated, this, [this] {
        if (isByZReports())
            ed_StartZReport_->setFocus();
        else
            dtp_StartDate_->setFocus();
    });
    AnafRangeControls();
}

Group* TaxDownloadPage::makeZRange() {
    auto* group = new Group("grpbAnafZRange", "Z reports");
    ed_StartZReport_ = group->add("From:", makeEdit("ed_StartZReport", {.text = "1", .digitsOnly = true}));
    ed_EndZReport_ = group->add("to", makeEdit("ed_EndZReport", {.text = "2", .digitsOnly = true}));
    return group;
}

Group* TaxDownloadPage::makePeriod() {
    auto* group = new Group("grpbAnafPeriod", "Date and time");
    dtp_StartDate_ = makeDatePicker("dtp_StartDate");
    dtp_StartTime_ = makeTimePicker("dtp_StartTime");
    group->addRow("From:", {dtp_StartDate_, dtp_StartTime_});
    dtp_EndDate_ = makeDatePicker("dtp_EndDate");
    dtp_EndTime_ = makeTimePicker("dtp_EndTime");
    group->addRow("to", {dtp_EndDate_, dtp_EndTime_});
    chbx_DST_ = group->add(makeCheckBox("chbx_DST", "Daylight Saving Time"));
    return group;
}

bool TaxDownloadPage::isByZReports() const {
    return cbx_RangeType_->currentIndex() == zReportsItem;
}

void TaxDownloadPage::AnafRangeControls() {
    for (QWidget* edit : {ed_StartZReport_, ed_EndZReport_})
        edit->setEnabled(isByZReports());
    for (QWidget* picker : {dtp_StartDate_, dtp_StartTime_, dtp_EndDate_, dtp_EndTime_})
        picker->setEnabled(!isByZReports());
    chbx_DST_->setEnabled(!isByZReports());
}

void TaxDownloadPage::download() {
    if (!link.call([this] { return link.CSFP_ROU.connected_ToDevice() ? 0 : err::deviceNotConnected; }))
        return;
    QString folder = link.CSFP_ROU.download_Path();
    if (const std::optional<QString> chosen = choosePath(
            window(), {.kind = FileChoice::Kind::Folder, .caption = "Select directory", .folder = folder})) {
        folder = TFDMisc::checkForPathDelimiter(*chosen);
        btn_AnafDownload_Stop_->setAvailable(true);
        if (const Answer outcome = link.call([&] { return downloadInto(folder); }); !outcome) {
            dataM.FDMisc1.show_MyAlert(outcome.message);
            return;
        }
    }
    if (chbx_OpenFolderAfterDownload_->isChecked())
        TdataM::show_Folder(folder);
}

int TaxDownloadPage::downloadInto(const QString& folder) {
    client::TCFD_VEXO& engine = link.CSFP_ROU;
    if (const int code = engine.set_Download_Path(folder); code != 0)
        return code;
    setRange();
    return withoutFrameEvents(engine, [&] {
        return isByZReports() ? engine.download_ANAF_ZRange() : engine.download_ANAF_DTRange();
    });
}

void TaxDownloadPage::setRange() {
    client::TCFD_VEXO& engine = link.CSFP_ROU;
    if (isByZReports()) {
        engine.put_zRange_StartValue(toInteger(ed_StartZReport_->text()));
        engine.put_zRange_EndValue(toInteger(ed_EndZReport_->text()));
    } else {
        engine.put_DateRange_StartValue(format_ANAFDateTime(dtp_StartDate_, dtp_StartTime_));
        engine.put_DateRange_EndValue(format_ANAFDateTime(dtp_EndDate_, dtp_EndTime_));
    }
}

QString TaxDownloadPage::format_ANAFDateTime(const QDateTimeEdit* date, const QDateTimeEdit* time) const {
    const QDateTime moment = calculate_DateTime(date, time);
    int year = moment.date().year();
    if (year > lastYearWrittenInFull)
        year -= lastYearWrittenInFull;
    return moment.toString("dd-MM-") + QString::number(year).rightJustified(2, '0') +
           moment.toString(" HH:mm:ss") + (chbx_DST_->isChecked() ? " DST" : "");
}

} // namespace vexo::front
