#include "tests/front/front_rig.h"

#include "front/core/errors.h"
#include "front/pages/page.h"
#include "platform/code_page.h"
#include "platform/files.h"
#include "platform/folders.h"

#include <QApplication>
#include <QTest>
#include <QTreeWidget>

namespace vexo::test {

FrontRig::~FrontRig() {
    fmMain.reset();
    dataM.link.close();
}

void FrontRig::start() {
    fmMain = std::make_unique<front::TfmMain>(dataM);
    fmMain->show();
    QApplication::processEvents();
}

void FrontRig::enterAddress() {
    if (!fmMain)
        start();
    choose("cbx_TransportProtocol", "TCP/IP (LAN)");
    type("ed_IPAddress", "127.0.0.1");
    type("ed_LANPort", QString::number(device.listen()));
}

void FrontRig::logIn() {
    enterAddress();
    click("btnConnect");
    if (!fmMain->Connected())
        throw std::runtime_error("The login failed: " + statusText().toStdString());
    device.clearRecords();
}

void FrontRig::logOut() {
    goTo("Connect");
    click("btnConnect");
}

void FrontRig::restart() {
    fmMain.reset();
    dataM.link.close();
    dataM.FDMisc1.SetOwner_HWND(nullptr);
    dataM.open_Fiscal_record = {};
    logIn();
}

void FrontRig::goTo(const QString& node) {
    auto* tree = form().findChild<QTreeWidget*>("tvMain");
    QTreeWidgetItem* item = tree->findItems(node, Qt::MatchExactly | Qt::MatchRecursive).value(0);
    if (!item || !tree->isEnabled())
        throw std::runtime_error("The node can't be chosen: " + node.toStdString());
    tree->scrollToItem(item);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
    QApplication::processEvents();
}

front::FormFrame& FrontRig::form() {
    if (fmMain->fmMain_Currency().isVisible())
        return fmMain->fmMain_Currency();
    return *fmMain;
}

QString FrontRig::activePage() {
    return form().activePage()->objectName();
}

QString FrontRig::errorLog() {
    return decodeText(readFile(front::errorLogFile(documentsFolder())).value_or(QByteArray()));
}

} // namespace vexo::test
