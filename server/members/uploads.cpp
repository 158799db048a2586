#include "device/command_numbers.h"
#include "server/cfd_vexo.h"
#include "server/file_upload.h"

namespace vexo {

int TCFD_VEXO::upload_Logo(const QString& FileName) {
    return upload_FileByCommand(driver(), cmd::uploadLogo, FileName);
}

int TCFD_VEXO::upload_Stamp(const QString& FileName, const QString& StampName) {
    return uploadStamp(driver(), FileName, StampName);
}

int TCFD_VEXO::upload_Certificate(const QString& FileName) {
    return upload_FileByCommand(driver(), cmd::uploadCertificate, FileName);
}

int TCFD_VEXO::upload_Profile(const QString& FileName) {
    return upload_FileByCommand(driver(), cmd::uploadProfile, FileName);
}

} // namespace vexo
