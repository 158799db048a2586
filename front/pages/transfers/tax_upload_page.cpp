#include "front/pages/transfers/tax_upload_page.h"

#include "front/core/dialogs.h"
#include "front/widgets/gauge.h"

#include <QFileInfo>

namespace vexo::front {

TaxUploadPage::TaxUploadPage(const PageContext& context)
    : Page(context, "ts_ANAF_UPLOAD", "ANAF - Upload"),
      btn_AnafUpload_Cancel_(stopButton("btn_AnafUpload_Cancel", "Cancel")) {
    const auto certificate = [this] {
        upload({.filter = "Certificates (*.crt)", .defaultSuffix = "crt"},
               &client::TCFD_VEXO::upload_Certificate);
    };
    const auto profiles = [this] {
        upload({.filter = "Profile files (*.p7b)", .defaultSuffix = "p7b"},
               &client::TCFD_VEXO::upload_Profile);
    };
    auto* files = add(new Group("grpbAnafUpload", "File to upload"));
    files->add(row({
        actionButton("btn_UploadCertificate", "Certificate", certificate, OnFailure::Show),
        actionButton("btn_UploadProfiles", "Profile", profiles, OnFailure::Show),
        stretch,
        btn_AnafUpload_Cancel_,
    }));
    add(makeGauge("gau_All_02", link.firstProgress));
}

void TaxUploadPage::upload(const FileChoice& choice, Member member) {
    const std::optional<QString> path = choosePath(window(), choice);
    if (!path || !dataM.FDMisc1.show_MyQuestion_Def_No("You want to upload \"" + QFileInfo(*path).fileName() +
                                                       "\" to the connected fiscal device.\r\nAre you sure?"))
        return;
    btn_AnafUpload_Cancel_->setAvailable(true);
    const Answer outcome = link.call([&] { return std::invoke(member, link.CSFP_ROU, *path); });
    if (!outcome)
        dataM.FDMisc1.show_MyAlert(outcome.message);
}

} // namespace vexo::front
