#include "common/error_codes.h"
#include "tests/front/reports/reports_rig.h"

#include <QProgressBar>

namespace vexo::test {
namespace {

const QStringList saved{"The data was saved in the device."};
const QByteArray contents = QByteArray("\x00\xFF picture", 10).repeated(200);

class LogoGroup : public testing::TestWithParam<const char*>, public ReportsRig {
protected:
    LogoGroup() : ReportsRig(GetParam()) { goTo("Print configuration"); }

    void load(const QString& button, const QString& path) {
        paths = {path};
        click(button);
    }

    const QString picture = putFile(homePath("picture.bmp"), contents);
};

INSTANTIATE_TEST_SUITE_P(BothForms, LogoGroup, testing::Values("NS-22", "NS-23"));

TEST_P(LogoGroup, LoadsALogoAndAStampAndPrintsTheStamp) {
    load("bbtnLogo", picture);
    EXPECT_EQ(takeMessages(), saved);
    EXPECT_EQ(device.state()->uploads.logo, contents);
    EXPECT_EQ(find<QProgressBar>("pbLogo").value(), 100);

    load("bbtnLoadStamp", picture);
    EXPECT_EQ(takeMessages(), saved);
    EXPECT_EQ(device.state()->uploads.stamps.value("cfgStamp.bmp"), contents);
    click("bbtnPrintStamp");
    EXPECT_EQ(device.texts(127).last(), "0\tcfgStamp.bmp\t");
}

TEST_P(LogoGroup, NeverSaysSavedAfterAFailure) {
    load("bbtnLogo", homePath("gone.bmp"));
    EXPECT_EQ(statusText(), messageOf(err::targetFileMissing));
    device.next(202).containing("UPDATE").refuse(-112002);
    load("bbtnLogo", picture);
    EXPECT_EQ(statusText(), messageOf(-112002));
    type("ledStampName", "");
    load("bbtnLoadStamp", picture);
    EXPECT_EQ(statusText(), "Empty stamp name.");
    click("bbtnLogo");
    EXPECT_EQ(takeMessages(), QStringList{});

    type("ledStampName", "a[TAB]b");
    load("bbtnLoadStamp", picture);
    EXPECT_TRUE(takeMessages().value(0).contains("can't contain a tab"));
    EXPECT_TRUE(device.texts(203).isEmpty());
}

class TaxUploadPage : public testing::Test, public ReportsRig {
protected:
    TaxUploadPage() { goTo("Anaf upload"); }

    /// The messages after the question.
    QStringList upload(const QString& button, const QString& path, bool confirmed = true) {
        paths = {path};
        answers = {confirmed};
        click(button);
        return takeMessages().mid(1);
    }

    const QString file = putFile(homePath("anaf.crt"), contents);
};

TEST_F(TaxUploadPage, SendsAFileOnlyWhenTheUserIsSure) {
    upload("btn_UploadCertificate", file, false);
    EXPECT_EQ(boxes.last().text,
              "You want to upload \"anaf.crt\" to the connected fiscal device.\r\nAre you sure?");
    EXPECT_EQ(boxes.last().buttons, MessageBox::Buttons::YesNoDefaultNo);
    EXPECT_TRUE(device.commands().isEmpty());

    EXPECT_EQ(upload("btn_UploadCertificate", file), QStringList{});
    EXPECT_EQ(device.state()->uploads.certificate, contents);
    EXPECT_EQ(upload("btn_UploadProfiles", putFile(homePath("anaf.p7b"), "profile")), QStringList{});
    EXPECT_EQ(device.state()->uploads.profile, "profile");
}

TEST_F(TaxUploadPage, AVanishedFileIsReportedAndNotAgainByTheNextAttempt) {
    EXPECT_EQ(upload("btn_UploadProfiles", homePath("gone.p7b")),
              QStringList{messageOf(err::targetFileMissing)});
    click("btn_UploadProfiles");
    EXPECT_EQ(takeMessages(), QStringList{});
}

TEST_F(TaxUploadPage, MovesItsGaugeAndEndsOnCancel) {
    sim::Hold part = device.next(204).after(10).hold();
    when([&] { return part.reached(); },
         [&] {
             EXPECT_TRUE(isVisible("gau_All_02"));
             EXPECT_GT(find<QProgressBar>("gau_All_02").value(), 0);
             click("btn_AnafUpload_Cancel");
             part.release();
         });
    EXPECT_EQ(upload("btn_UploadCertificate", file), QStringList{messageOf(err::cancelledByUser)});
    EXPECT_EQ(device.texts(204).last(), "STOPP\t");
    EXPECT_EQ(device.state()->uploads.certificate, "");
}

} // namespace
} // namespace vexo::test
