#include "front/pages/reports/fiscal_memory_page.h"

#include "common/error_codes.h"
#include "front/link/device_dates.h"
#include "front/pages/reports/report_files.h"
#include "front/pages/reports/rtf.h"
#include "front/widgets/controls.h"
#include "platform/code_page.h"
#include "platform/files.h"

#include <QPlainTextEdit>
#include <QTabWidget>

namespace vexo::front {
namespace {

// The command's options. The detailed report has the number after the short one's.
constexpr int printShortReport = 0;
constexpr int openShortReport = 10;
constexpr const char* nextLine = "3";

} // namespace

struct FiscalMemoryPage::SheetNames {
    QString sheet;
    QString type;
    QString print;
    QString read;
    QString saveMf;
    QString saveRtf;
};

FiscalMemoryPage::FiscalMemoryPage(const PageContext& context)
    : Page(context, "tsFMreports", "FM reports"), byDate_{.command = Command::FiscalMemoryByDate,
                                                          .report = Transcript("redFMdateRep")},
      byNumber_{.command = Command::FiscalMemoryByNumber, .report = Transcript("redFMNumRep")} {
    auto* tabs = addGrowing(new QTabWidget);
    tabs->setObjectName("pcFMreports");
    tabs->addTab(makeSheetByDate(), "Fiscal memory report by date");
    tabs->addTab(makeSheetByNumber(), "Fiscal memory report by number");
    offerSaving();
}

QWidget* FiscalMemoryPage::makeSheetByDate() {
    auto* inputs = new Group("grpbFMbyDate");
    auto* from = inputs->add("From:", makeDatePicker("dtpFromFMdate"));
    auto* to = inputs->add("To:", makeDatePicker("dtpToFMdate"));
    // The time is not shown, but it is part of the file's name.
    for (QDateTimeEdit* picker : {from, to})
        picker->setTime(QTime::currentTime());
    byDate_.range = [from, to] { return QStringList{deviceDate(from->date()), deviceDate(to->date())}; };
    byDate_.rangeInName = [from, to] { return periodInName(from->dateTime(), to->dateTime()); };
    return completeSheet(byDate_, inputs,
                         {.sheet = "tsByDate",
                          .type = "cbxFMrepType",
                          .print = "bbtnFMrepDate",
                          .read = "bbtnShowFMdateRep",
                          .saveMf = "bbtnSaveFMdateRep_MF",
                          .saveRtf = "bbtnSaveFMdateRep_RTF"});
}

QWidget* FiscalMemoryPage::makeSheetByNumber() {
    auto* inputs = new Group("grpbFMbyNumber");
    auto* from =
        inputs->add("From Z report:", makeEdit("ledFromFmNumber", {.text = "1", .width = narrowEditWidth}));
    auto* to =
        inputs->add("To Z report:", makeEdit("ledToFmNumber", {.text = "1", .width = narrowEditWidth}));
    byNumber_.range = [from, to] { return QStringList{from->text(), to->text()}; };
    byNumber_.rangeInName = [from, to] { return numbersInName(from->text(), to->text()); };
    return completeSheet(byNumber_, inputs,
                         {.sheet = "tsByNum",
                          .type = "cbxFMnumType",
                          .print = "bbtnFMbyNumber",
                          .read = "bbtnFMnumRep",
                          .saveMf = "bbtnSaveFMnumRep_MF",
                          .saveRtf = "bbtnSaveFMnumRep_RTF"});
}

QWidget* FiscalMemoryPage::completeSheet(Sheet& sheet, Group* inputs, const SheetNames& names) {
    const auto print = [this, &sheet] { requestReport(sheet, printShortReport); };
    const auto read = [this, &sheet] { readReport(sheet); };
    const auto saveMf = [this] {
        saveReport(dataM, window(), ".mf", encodeText(joinLines(lastFM_read_strLst)));
    };
    const auto saveRtf = [this, &sheet] {
        saveReport(dataM, window(), sheet.rangeRead + ".rtf", toRtf(sheet.report.lines()));
    };

    sheet.type = inputs->add("Report type:", makeCombo(names.type, {"Short report", "Detailed report"}));
    inputs->add(row({actionButton(names.print, "Print report", print),
                     actionButton(names.read, "Report to file", read, OnFailure::Show)}));
    sheet.saveMf = actionButton(names.saveMf, "Save to \"mf\" file...", saveMf, OnFailure::Show);
    sheet.saveRtf = actionButton(names.saveRtf, "Save to \"rtf\" file...", saveRtf, OnFailure::Show);

    auto* widget = new QWidget;
    widget->setObjectName(names.sheet);
    widget->setLayout(stack({inputs, sheet.report.memo(), row({sheet.saveMf, sheet.saveRtf})}));
    return widget;
}

void FiscalMemoryPage::connectionChanged(bool /*connected*/) {
    for (Sheet* sheet : {&byDate_, &byNumber_}) {
        sheet->report.clear();
        sheet->whole = false;
    }
    lastFM_read_strLst.clear();
    offerSaving();
}

Answer FiscalMemoryPage::requestReport(const Sheet& sheet, int shortOption) {
    const QString option = QString::number(shortOption + sheet.type->currentIndex());
    return link.execute(sheet.command, QStringList{option} + sheet.range());
}

void FiscalMemoryPage::readReport(Sheet& sheet) {
    if (!requestReport(sheet, openShortReport))
        return;
    sheet.report.clear();
    sheet.whole = false;
    sheet.rangeRead = sheet.rangeInName();
    while (actions.keepGoing()) {
        const Answer line = link.execute(sheet.command, {nextLine, {}, {}});
        // Only the device's own end makes the report whole, and it is no failure. A report that a lost link
        // or Stop cut short is shown, but never saved as if it were the fiscal memory's report.
        if (line.code == err::deviceNoMoreData) {
            link.showStatus({});
            sheet.whole = true;
        }
        if (!line)
            break;
        sheet.report.append(line.value());
    }
    sheet.report.flush();
    lastFM_read_strLst = sheet.whole ? sheet.report.lines() : QStringList{};
    offerSaving();
}

void FiscalMemoryPage::offerSaving() {
    for (const Sheet* sheet : {&byDate_, &byNumber_}) {
        const bool saveable = sheet->whole && !sheet->report.isEmpty();
        sheet->saveMf->setAvailable(saveable && !lastFM_read_strLst.isEmpty());
        sheet->saveRtf->setAvailable(saveable);
    }
}

} // namespace vexo::front
