// "ANAF - Upload": sends the tax authority's certificate or profile to the device.
#pragma once

#include "front/pages/page.h"

namespace vexo::front {

struct FileChoice;

class TaxUploadPage : public Page {
public:
    explicit TaxUploadPage(const PageContext& context);

private:
    using Member = int (client::TCFD_VEXO::*)(const QString& fileName);

    void upload(const FileChoice& choice, Member member);

    Button* btn_AnafUpload_Cancel_;
};

} // namespace vexo::front
