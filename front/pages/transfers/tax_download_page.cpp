#include "front/pages/transfers/tax_download_page.h"

#include "common/error_codes.h"
#include "front/core/decimal.h"
#include "front/core/dialogs.h"
#include "front/pages/transfers/event_switches.h"
#include "front/widgets/controls.h"
#include "front/widgets/gauge.h"

#include <QDir>
#include <QTemporaryFile>

namespace vexo::front {
namespace {

constexpr int zReportsItem = 1;
constexpr int lastYearWrittenInFull = 2000;

/// Each with what a replacement changes.
FolderFiles filesIn(const QString& folder) {
    FolderFiles files;
    for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden))
        files.insert(file.fileName(), {file.metadataChangeTime(), file.size()});
    return files;
}

/// In the order of their names.
QStringList writtenSince(const FolderFiles& before, const FolderFiles& after) {
    QStringList written;
    for (auto file = after.begin(); file != after.end(); ++file)
        if (before.value(file.key()) != file.value())
            written += file.key();
    written.sort();
    return written;
}

/// The events of every single frame would only slow a download down.
constexpr EventSwitches duringDownload{.sendCommand = false, .wait = false, .receiveAnswer = false};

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
    const std::optional<QString> chosen = choosePath(window(), {.kind = FileChoice::Kind::Folder,
                                                                .caption = "Select directory",
                                                                .folder = link.CSFP_ROU.download_Path()});
    if (!chosen)
        return;
    const QString folder = TFDMisc::checkForPathDelimiter(*chosen);
    // The engine would quietly make a single report of the range.
    if (isByZReports() && toInteger(ed_EndZReport_->text()) < toInteger(ed_StartZReport_->text())) {
        dataM.FDMisc1.show_MyAlert(errMsg.msgEndNumber);
        return;
    }
    btn_AnafDownload_Stop_->setAvailable(true);
    const FolderFiles before = filesIn(folder);
    if (const Answer outcome = link.call([&] { return downloadInto(folder); }); !outcome) {
        const QString why = outcome.code == err::deleteFileDenied ? whyNotWritten(folder) : outcome.message;
        // The files that came whole before the failure stay, and the user need not fetch them again.
        const QStringList kept = writtenSince(before, filesIn(folder));
        dataM.FDMisc1.show_MyAlert(
            why + "\r\n" +
            (kept.isEmpty() ? errMsg.msgNoFileKept : errMsg.msgFilesKept.arg(folder, kept.join(", "))));
        return;
    }
    showInfo(whatWasWritten(folder, before));
    if (chbx_OpenFolderAfterDownload_->isChecked())
        TdataM::show_Folder(folder);
}

QString TaxDownloadPage::whatWasWritten(const QString& folder, const FolderFiles& before) {
    QStringList lines = {
        errMsg.msgDownloadDone.arg(writtenSince(before, filesIn(folder)).size()).arg(folder)};
    if (!isByZReports())
        return lines.join("\r\n");
    const int last = toInteger(ed_EndZReport_->text());
    if (const Answer closed = link.readParameter("nZreport")) {
        const int newest = toInteger(closed.value());
        if (newest < last)
            lines += errMsg.msgZReportsMissing.arg(std::max(newest + 1, toInteger(ed_StartZReport_->text())))
                         .arg(last)
                         .arg(newest);
    }
    return lines.join("\r\n");
}

QString TaxDownloadPage::whyNotWritten(const QString& folder) const {
    // The engine tells only the code of a file that it could not write, and that code's message speaks of a
    // deletion. A file of our own shows whether the folder takes files at all, and if not, why.
    QTemporaryFile probe(folder + "XXXXXX");
    if (!probe.open())
        return errMsg.msgFolderNotWritten.arg(folder, probe.errorString());
    return errMsg.msgFileNotWritten.arg(folder);
}

int TaxDownloadPage::downloadInto(const QString& folder) {
    client::TCFD_VEXO& engine = link.CSFP_ROU;
    if (const int code = engine.set_Download_Path(folder); code != 0)
        return code;
    setRange();
    const ScopedEventSwitches quiet(engine, duringDownload);
    if (quiet.code() != 0)
        return quiet.code();
    return isByZReports() ? engine.download_ANAF_ZRange() : engine.download_ANAF_DTRange();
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
