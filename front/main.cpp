#include "front/core/data_module.h"
#include "front/core/dialogs.h"
#include "front/forms/main_form.h"
#include "front/widgets/theme.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char** argv) {
    using namespace vexo::front;

    const QApplication application(argc, argv);
    applyTheme();
    const vexo::ScopedMessagePresenter boxes(presentMessageBox);

    TdataM dataM;
    TfmMain fmMain(dataM);
    dataM.ClientVer = true;
    const QSize room = fmMain.screen()->availableSize();
    if (fmMain.width() > room.width() || fmMain.height() > room.height())
        fmMain.setWindowState(Qt::WindowMaximized);
    fmMain.show();
    return QApplication::exec();
}
