#include "front/pages/client_version_page.h"

#include "front/widgets/controls.h"

namespace vexo::front {

ClientVersionPage::ClientVersionPage(const PageContext& context) : Page(context, "tsClientVersion", {}) {
    QLabel* notice = addGrowing(
        makeLabel("lbClientVersion", "This functionality is not supported in this version of the program. "));
    notice->setAlignment(Qt::AlignCenter);
    notice->setWordWrap(true);
}

} // namespace vexo::front
