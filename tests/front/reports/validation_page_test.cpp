#include "front/pages/reports/rtf.h"
#include "platform/code_page.h"
#include "platform/folders.h"
#include "tests/front/reports/reports_rig.h"
#include "tests/simulator/state/journal.h"

#include <QStringEncoder>

namespace vexo::test {
namespace {

struct ValidationRig : ReportsRig {
    explicit ValidationRig(const QString& model = "NS-22") : ReportsRig(model) {
        goTo(isCurrencyForm() ? "Export JE and SHA validation" : "SHA validation");
    }

    QString verdict() const {
        QString shown;
        for (const char* label : {"lbValidRep", "lbInvalidRep", "lbZnotFound"})
            if (isVisible(label))
                shown += text(label);
        EXPECT_EQ(isEnabled("bbtnSaveValidZ"), shown == "VALID REPORT");
        return shown;
    }
    QString validate(const QString& zNumber) {
        type("ledZreport", zNumber);
        click("bbtnValidateZ");
        return verdict();
    }
    QString validateFile(const QString& path) {
        paths = {path};
        click("bbtnValidFromFile");
        return verdict();
    }
};

class ValidationPage : public testing::TestWithParam<const char*>, public ValidationRig {
protected:
    ValidationPage() : ValidationRig(GetParam()) {}
};

INSTANTIATE_TEST_SUITE_P(BothForms, ValidationPage, testing::Values("NS-22", "NS-23"));

TEST_P(ValidationPage, AcceptsAReportFromTheDeviceAndItsFileButNotAChangedOne) {
    const QString usersFile = putFile(documentsFolder() + "/tmpVal.txt", "mine");
    EXPECT_EQ(validate("2"), "VALID REPORT");
    EXPECT_EQ(device.texts(125).first(2), (QStringList{"10\t2\t\t", "11\t\t\t"}));
    EXPECT_EQ(statusText(), "");

    type("ledZreport", "1");
    saveWith("bbtnSaveValidZ");
    const QString name = isCurrencyForm() ? "4000000001_Z0002.je" : "4000000001_Z0002.txt";
    const QString file = folder + '/' + name;
    QByteArray saved = contentsOf(file);
    EXPECT_EQ(saved, encodeText(device.state()->journal.zReport(2)->lines.join('\n') + '\n'));

    EXPECT_EQ(validateFile(file), "VALID REPORT");
    saveWith("bbtnSaveValidZ");
    EXPECT_EQ(savedFiles(), QStringList{name});

    EXPECT_EQ(validateFile(putFile(file, saved.replace("Z 0002", "Z 0003"))), "INVALID REPORT");
    EXPECT_TRUE(text("memValidate").contains("Z 0003"));

    // The journal page saves its documents as RTF.
    const QStringList lines = device.state()->journal.zReport(1)->lines;
    const QString journalFile = homePath("4000000001_DailyZReports_fromZNo_1_toZNo_1.rtf");
    EXPECT_EQ(validateFile(putFile(journalFile, front::toRtf(lines))), "VALID REPORT");
    EXPECT_EQ(text("memValidate"), lines.join('\n') + '\n');
    EXPECT_EQ(validateFile(putFile(journalFile, front::toRtf(QStringList{"x"} + lines))), "INVALID REPORT");
    device.state()->journal.zReport(1)->lines[0] += ' ';
    EXPECT_EQ(validate("1"), "INVALID REPORT");
    EXPECT_EQ(contentsOf(usersFile), "mine");
}

TEST_P(ValidationPage, AChangedJournalEndsTheConnection) {
    device.next(125).after(3).refuse(-100001);
    click("bbtnValidateZ");
    EXPECT_EQ(takeMessages(),
              QStringList{"Changes in EJ detected. Please restart the device and reconnect."});
    EXPECT_FALSE(fmMain->Connected());
    EXPECT_EQ(&form(), fmMain.get());
    logIn();
    EXPECT_EQ(text("memValidate"), "");
}

TEST(ValidationFromFile, AReportSavedAgainInAnotherFormStaysValidButNotOneWithAChangedLetter) {
    ValidationRig front;
    QStringList& lines = front.device.state()->journal.zReport(1)->lines;
    lines = sim::withSignature(lines.mid(0, lines.size() - 2) << "Pâine albă şi unt");
    const QString text = lines.join('\n') + '\n';
    const QString crLf = QString(text).replace("\n", "\r\n");
    const QString file = homePath("saved.txt");
    const auto withMark = [](QStringConverter::Encoding encoding, const QString& contents) -> QByteArray {
        return QStringEncoder(encoding, QStringConverter::Flag::WriteBom).encode(contents);
    };
    const std::tuple<QByteArray, QString, QString> cases[] = {
        {encodeText(text), "VALID REPORT", "code page 1250, LF line ends, as the device writes it"},
        {encodeText(crLf), "VALID REPORT", "code page 1250, CR LF line ends"},
        {text.toUtf8(), "VALID REPORT", "UTF-8, LF line ends"},
        {withMark(QStringConverter::Utf8, crLf), "VALID REPORT",
         "UTF-8 with a byte-order mark, CR LF line ends"},
        {withMark(QStringConverter::Utf16LE, text), "VALID REPORT",
         "UTF-16LE with a byte-order mark, LF line ends"},
        {QString(text).replace("albă", "alba").toUtf8(), "INVALID REPORT", "UTF-8, LF line ends"},
        // The device's code page has ş alone, and it wrote that.
        {QString(text).replace("şi", "și").toUtf8(), "INVALID REPORT", "UTF-8, LF line ends"},
        {encodeText(QString(crLf).replace("unt", "un")), "INVALID REPORT", "code page 1250, CR LF line ends"},
    };
    for (const auto& [contents, verdict, form] : cases) {
        EXPECT_EQ(front.validateFile(putFile(file, contents)), verdict) << form.toStdString();
        EXPECT_EQ(front.text("lbFileForm"), "Read from the file: " + form);
        EXPECT_TRUE(front.text("memValidate").contains("Pâine alb")) << form.toStdString();
    }
    EXPECT_EQ(front.validateFile(putFile(file, text.toUtf8())), "VALID REPORT");
    front.saveWith("bbtnSaveValidZ");
    EXPECT_EQ(contentsOf(front.folder + "/" + front.savedFiles().value(0)), encodeText(text));
    EXPECT_EQ(front.validate("1"), "VALID REPORT");
    EXPECT_FALSE(front.isVisible("lbFileForm"));
}

TEST(ValidationFailures, AMissingReportIsToldApartFromAnInvalidOne) {
    ValidationRig front;
    EXPECT_EQ(front.validate("9"), "REPORT NOT FOUND");
    EXPECT_EQ(front.statusText(), "");
    front.device.next(125).refuse(-112202);
    EXPECT_EQ(front.validate("1"), "REPORT NOT FOUND");

    front.device.next(125).after(3).times(5).refuse(-100005);
    EXPECT_EQ(front.validate("1"), "VALID REPORT");
    front.device.every(125).containing("11\t").refuse(-105000);
    EXPECT_EQ(front.validate("1"), "REPORT NOT FOUND");

    front.device.clearRules();
    front.device.next(125).after(5).refuse(-112000);
    EXPECT_EQ(front.validate("1"), "INVALID REPORT");
    front.device.next(125).after(5).fail(sim::Fault::HangUpBefore);
    EXPECT_EQ(front.validate("1"), "");
    EXPECT_NE(front.statusText(), "");
}

TEST(ValidationFailures, WhatCanHoldNoReportGetsNoVerdictAndAFailedSaveIsTold) {
    ValidationRig front;
    EXPECT_EQ(front.validate(""), "");
    EXPECT_TRUE(front.errorLog().contains("\"bbtnValidateZClick\":"));
    for (const QByteArray contents : {"", "one line\n", "{\\rtf1 one line\\par}"}) {
        EXPECT_EQ(front.validateFile(putFile(homePath("short.je"), contents)), "");
        EXPECT_EQ(front.takeMessages(), QStringList{"The report is too short to hold a digest"})
            << contents.data();
    }

    EXPECT_EQ(front.validate("1"), "VALID REPORT");
    front.click("bbtnValidFromFile");
    front.paths = {homePath("missing")};
    front.click("bbtnSaveValidZ");
    EXPECT_EQ(front.takeMessages(), QStringList{"Z report NOT saved. Error accessing file."});
}

} // namespace
} // namespace vexo::test
