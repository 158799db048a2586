#include "front/pages/reports/journal_page.h"

#include "common/error_codes.h"
#include "front/core/dialogs.h"
#include "front/pages/reports/journal_range.h"
#include "front/pages/reports/report_files.h"
#include "front/pages/reports/rtf.h"
#include "front/widgets/gauge.h"

#include <QPlainTextEdit>

namespace vexo::front {

using Engine = client::TCFD_VEXO;

struct JournalPage::Operation {
    int (Engine::*byDate)(int& documents);
    int (Engine::*byNumber)(int& documents);
    QString countCaption;
    /// The engine reports success when Stop falls inside the last document, which is then cut short.
    bool stopsInsideDocument = false;
};

JournalPage::JournalPage(const PageContext& context)
    : Page(context, "tsEJ", "JE reading"), range_(add(new JournalRange(profile, errMsg))),
      bbtnStopKLdate_(stopButton("bbtnStopKLdate", isCurrencyForm() ? "Stop reading" : "Stop")),
      btn_SaveKL_JE_(actionButton(
          "btn_SaveKL_JE", "Save to file...", [this] { save(); }, OnFailure::Show)) {
    add(wrappingRow({
        actionButton("bbtnGetKLEN", "Read from device", [this] { read(); }),
        actionButton("bbtn_PrintDoc", "Print document", [this] { print(); }),
        bbtnStopKLdate_,
        btn_SaveKL_JE_,
    }));
    addGrowing(documents_.memo());
    add(makeGauge("gauEJ", link.firstProgress));
    btn_SaveKL_JE_->setAvailable(false);
    range_->OnTypeChosen = [this] { actions.run("cbxKLdocTypeChange", [this] { setKLdocType(); }); };
}

void JournalPage::refresh() {
    readLastZrep();
}

void JournalPage::connectionChanged(bool /*connected*/) {
    documents_.clear();
    btn_SaveKL_JE_->setAvailable(false);
}

void JournalPage::readLastZrep() {
    if (const Answer last = link.readParameter("nZreport"))
        range_->showZRange("1", last.value());
}

void JournalPage::setKLdocType() {
    const Answer outcome = link.call([this] {
        link.CSFP_ROU.put_JEDocumentType(range_->documentType());
        return 0;
    });
    if (!outcome)
        dataM.FDMisc1.show_MyAlert(outcome.message);
}

void JournalPage::read() {
    documents_.clear();
    documentsFileName_ = range_->fileNameEnding();
    // The other form's page must not get the lines, so each listens only for as long as it reads.
    const QObject listener;
    connect(&link, &DeviceLink::journalLine, &listener,
            [this](const QString& line) { documents_.append(line); });
    run({.byDate = &Engine::get_Documents_ByDateRange,
         .byNumber = &Engine::get_Documents_ByNumbersRange,
         .countCaption = "Received documents count: ",
         .stopsInsideDocument = true});
    btn_SaveKL_JE_->setAvailable(!documents_.isEmpty());
}

void JournalPage::print() {
    run({.byDate = &Engine::print_Documents_ByDateRange,
         .byNumber = &Engine::print_Documents_ByNumbersRange,
         .countCaption = "Printed documents count: "});
}

void JournalPage::run(const Operation& operation) {
    if (!range_->check())
        return;
    int count = 0;
    bbtnStopKLdate_->setAvailable(true);
    const Answer outcome = link.call([&] {
        range_->applyTo(link.CSFP_ROU);
        const auto member = range_->isByNumber() ? operation.byNumber : operation.byDate;
        const int code = std::invoke(member, link.CSFP_ROU, count);
        const bool cutShort = code == 0 && operation.stopsInsideDocument && actions.isStopRequested();
        return cutShort ? err::cancelledByUser : code;
    });
    bbtnStopKLdate_->setAvailable(false);
    documents_.flush();
    link.showStatus(operation.countCaption + QString::number(count));
    if (!outcome)
        showMessage(outcome.message);
}

void JournalPage::save() {
    saveReport(dataM, window(), documentsFileName_, toRtf(documents_.lines()));
}

} // namespace vexo::front
