#include "front/pages/reports/journal_page.h"

#include "common/error_codes.h"
#include "front/core/dialogs.h"
#include "front/pages/reports/journal_range.h"
#include "front/pages/reports/report_files.h"
#include "front/pages/reports/rtf.h"
#include "front/pages/transfers/event_switches.h"
#include "front/widgets/gauge.h"

#include <QPlainTextEdit>

#include <optional>

namespace vexo::front {
namespace {

/// Nothing shows the events of each frame, and over a long journal they would only slow the read down.
constexpr EventSwitches duringReads{.sendCommand = false, .wait = false, .receiveAnswer = false};

} // namespace

using Engine = client::TCFD_VEXO;

struct JournalPage::Operation {
    int (Engine::*byDate)(int& documents);
    int (Engine::*byNumber)(int& documents);
    QString countCaption;
    /// With %1 for the count, %2 and %3 for the range.
    QString incomplete;
    /// A read gets the documents' lines, and its member reports success when Stop falls inside the last
    /// document, which is then cut short.
    bool reads = false;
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
    // The other form's page must not get the lines, so each listens only for as long as it reads.
    const QObject listener;
    connect(&link, &DeviceLink::journalLine, &listener,
            [this](const QString& line) { documents_.append(line); });
    read_ = run({.byDate = &Engine::get_Documents_ByDateRange,
                 .byNumber = &Engine::get_Documents_ByNumbersRange,
                 .countCaption = "Received documents count: ",
                 .incomplete = errMsg.msgJournalReadIncomplete,
                 .reads = true});
    btn_SaveKL_JE_->setAvailable(!documents_.isEmpty());
}

void JournalPage::print() {
    run({.byDate = &Engine::print_Documents_ByDateRange,
         .byNumber = &Engine::print_Documents_ByNumbersRange,
         .countCaption = "Printed documents count: ",
         .incomplete = errMsg.msgJournalPrintIncomplete});
}

JournalPage::Run JournalPage::run(const Operation& operation) {
    Run done{.range = range_->chosen(), .incomplete = operation.incomplete};
    if (!range_->check())
        return done;
    int count = 0;
    bbtnStopKLdate_->setAvailable(true);
    const Answer outcome = link.call([&] {
        range_->applyTo(link.CSFP_ROU);
        const auto member = range_->isByNumber() ? operation.byNumber : operation.byDate;
        std::optional<ScopedEventSwitches> quiet;
        if (operation.reads) {
            quiet.emplace(link.CSFP_ROU, duringReads);
            if (quiet->code() != 0)
                return quiet->code();
        }
        const int code = std::invoke(member, link.CSFP_ROU, count);
        const bool cutShort = code == 0 && operation.reads && actions.isStopRequested();
        return cutShort ? err::cancelledByUser : code;
    });
    bbtnStopKLdate_->setAvailable(false);
    documents_.flush();
    link.showStatus(operation.countCaption + QString::number(count));
    if (outcome)
        return done;
    // What a run did before it stopped is kept, but never passes for the whole range.
    if (count > 0 || (operation.reads && !documents_.isEmpty()))
        done.wholeDocuments = count;
    const QString missing = done.whatIsMissing();
    showMessage(missing.isEmpty() ? outcome.message : outcome.message + "\r\n" + missing);
    return done;
}

QString JournalPage::Run::whatIsMissing() const {
    return wholeDocuments ? incomplete.arg(*wholeDocuments).arg(range.first, range.last) : QString();
}

void JournalPage::save() {
    QStringList lines = documents_.lines();
    const QString remark = read_.whatIsMissing();
    if (!remark.isEmpty())
        lines.prepend(remark);
    saveReport(dataM, window(), read_.range.fileNameEnding(read_.wholeDocuments), toRtf(lines), remark);
}

} // namespace vexo::front
