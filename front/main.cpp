#include "front/core/data_module.h"
#include "front/core/dialogs.h"
#include "front/forms/main_form.h"
#include "front/widgets/theme.h"

#include <QApplication>

int main(int argc, char** argv) {
    using namespace vexo::front;

    const QApplication application(argc, argv);
    applyTheme();
    const vexo::ScopedMessagePresenter boxes(presentMessageBox);

    TdataM dataM;
    TfmMain fmMain(dataM);
    dataM.ClientVer = true;
    fmMain.show();
    return QApplication::exec();
}
