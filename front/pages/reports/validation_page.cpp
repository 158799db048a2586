#include "front/pages/reports/validation_page.h"

#include "common/error_codes.h"
#include "front/core/decimal.h"
#include "front/core/dialogs.h"
#include "front/core/errors.h"
#include "front/pages/reports/report_files.h"
#include "front/pages/reports/rtf.h"
#include "front/widgets/controls.h"
#include "platform/code_page.h"
#include "platform/files.h"

#include <QFileInfo>
#include <QPlainTextEdit>
#include <QRegularExpression>

namespace vexo::front {
namespace {

constexpr const char* openReport = "10";
constexpr const char* nextLine = "11";
constexpr int attemptsPerLine = 20;

QLabel* makeVerdict(const QString& name, const QString& text, const QString& role) {
    QLabel* label = makeLabel(name, text);
    label->setProperty("role", role);
    label->hide();
    return label;
}

bool foundNoRecords(const Answer& answer) {
    return answer.code == err::deviceJournalEmpty || answer.code == err::deviceNoRecordsFound;
}

/// The Z number in the name of a file that this page has saved.
std::optional<QString> zNumberInName(const QString& path) {
    const auto match = QRegularExpression("_Z([0-9]+)$").match(QFileInfo(path).completeBaseName());
    return match.hasMatch() ? std::optional(match.captured(1)) : std::nullopt;
}

} // namespace

ValidationPage::ValidationPage(const PageContext& context)
    : Page(context, "tsValidate", "Export JE and SHA validation"),
      ledZreport_(makeEdit("ledZreport", {.text = "1", .digitsOnly = true})),
      bbtnSaveValidZ_(actionButton(
          "bbtnSaveValidZ", "Save validated Z to file...", [this] { save(); }, OnFailure::Show)),
      lbValidRep_(makeVerdict("lbValidRep", "VALID REPORT", "good")),
      lbInvalidRep_(makeVerdict("lbInvalidRep", "INVALID REPORT", "bad")),
      lbZnotFound_(makeVerdict("lbZnotFound", "REPORT NOT FOUND", "bad")),
      lbFileForm_(makeLabel("lbFileForm")) {
    auto* inputs = add(new Group("grpbValidate"));
    inputs->add("Z report to validate:", ledZreport_);
    add(row({
        actionButton("bbtnValidateZ", "Validate", [this] { validateFromDevice(); }),
        actionButton("bbtnValidFromFile", "Validate from file...", [this] { validateFromFile(); }),
        stretch,
        lbValidRep_,
        lbInvalidRep_,
        lbZnotFound_,
    }));
    add(lbFileForm_);
    addGrowing(shown_.memo());
    add(row({bbtnSaveValidZ_}));
    forgetVerdict();
}

void ValidationPage::connectionChanged(bool /*connected*/) {
    forgetVerdict();
}

void ValidationPage::forgetVerdict() {
    for (QLabel* verdict : {lbValidRep_, lbInvalidRep_, lbZnotFound_, lbFileForm_})
        verdict->hide();
    validated_.reset();
    bbtnSaveValidZ_->setAvailable(false);
    shown_.clear();
}

void ValidationPage::validateFromDevice() {
    forgetVerdict();
    const int zNumber = toInteger(ledZreport_->text());
    logged("getKLENbyNum", [&] {
        if (const std::optional<SignedReport> report = getKLENbyNum(zNumber))
            judge(*report, QString::number(zNumber));
    });
}

void ValidationPage::validateFromFile() {
    const std::optional<QString> path = choosePath(
        window(),
        {.filter = ".je (*.je);;.txt (*.txt);;.rtf (*.rtf)", .defaultSuffix = "je", .folder = dataM.rootDir});
    if (!path)
        return;
    forgetVerdict();
    logged("getKLENfromFile",
           [&] { judge(getKLENfromFile(*path), zNumberInName(*path).value_or(ledZreport_->text())); });
}

std::optional<SignedReport> ValidationPage::getKLENbyNum(int zNumber) {
    shown_.memo()->setFocus();
    Answer answer = link.execute(Command::ReadJournal, {openReport, QString::number(zNumber), {}});
    if (!answer) {
        explain(answer);
        return std::nullopt;
    }
    while ((answer = readLine())) {
        shown_.append(answer.value());
        if (!actions.keepGoing())
            return std::nullopt;
    }
    shown_.flush();
    // Half a report is no evidence against it.
    if (!answer.isRefusal() || answer.code == err::deviceInputOutput || foundNoRecords(answer)) {
        explain(answer);
        return std::nullopt;
    }
    link.showStatus({});
    return SignedReport::fromLines(shown_.lines());
}

Answer ValidationPage::readLine() {
    for (int attempt = 1;; ++attempt) {
        Answer answer = link.execute(Command::ReadJournal, {nextLine, {}, {}});
        if (!foundNoRecords(answer) || attempt == attemptsPerLine)
            return answer;
    }
}

/// Any other failure's message stays in the status bar.
void ValidationPage::explain(const Answer& failure) {
    if (failure.code == err::deviceInputOutput) {
        handle_EJChanged();
    } else if (foundNoRecords(failure) || failure.code == err::deviceBadSecondParameter) {
        link.showStatus({});
        lbZnotFound_->show();
    }
}

void ValidationPage::handle_EJChanged() {
    showInfo("Changes in EJ detected. Please restart the device and reconnect.");
    dataM.logOut();
}

SignedReport ValidationPage::getKLENfromFile(const QString& path) {
    const std::optional<QByteArray> contents = readFile(path);
    if (!contents)
        throw Error("Can't read the file " + path);
    // This page saves a report as the plain text that its digest covers, the journal page as RTF, and an
    // older version of this page saved plain text under ".rtf": what the file holds decides.
    const bool rtf = isRtf(*contents);
    const QByteArray text = rtf ? textOfRtf(*contents) : *contents;
    shown_.memo()->setPlainText(decodeFileText(text));
    FiledReport filed(text);
    lbFileForm_->setText(QString("Read from %1: %2").arg(rtf ? "an RTF file" : "the file", filed.form));
    lbFileForm_->show();
    return filed.report;
}

void ValidationPage::judge(const SignedReport& report, const QString& zNumber) {
    shown_.memo()->moveCursor(QTextCursor::Start);
    if (!report.holdsDigest()) {
        showMessage(errMsg.msgReportTooShort);
        return;
    }
    if (!report.isValid()) {
        lbInvalidRep_->show();
        return;
    }
    validated_ = {.report = report, .zNumber = zNumber};
    lbValidRep_->show();
    bbtnSaveValidZ_->setAvailable(true);
}

void ValidationPage::save() {
    if (!validated_)
        return;
    const QString number = QString::number(toInteger(validated_->zNumber)).rightJustified(4, '0');
    const std::optional<QString> path =
        chooseReportFile(dataM, window(), "_Z" + number + (isCurrencyForm() ? ".je" : ".txt"));
    if (!path)
        return;
    try {
        writeReportFile(dataM, window(), *path, validated_->report.text());
    } catch (const Error&) {
        showInfo("Z report NOT saved. Error accessing file.");
    }
}

} // namespace vexo::front
