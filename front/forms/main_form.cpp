#include "front/forms/main_form.h"

#include "front/core/dialogs.h"
#include "front/core/errors.h"
#include "front/language/language_support.h"
#include "front/pages/connect_page.h"
#include "platform/folders.h"

#include <QCloseEvent>
#include <QDir>

namespace vexo::front {
namespace {

void get_Folders() {
    for (const QString& folder : {documentsFolder(), dataFolder()})
        if (!QDir().mkpath(folder))
            throw Error("get_Folders:Can't create the folder " + folder);
}

/// The new window comes first, so that the program is never without one.
void replaceWindow(QWidget& leaving, QWidget& coming) {
    coming.setGeometry(leaving.geometry());
    coming.setWindowState(leaving.windowState());
    coming.show();
    leaving.hide();
}

} // namespace

TfmMain::TfmMain(TdataM& dataM, bool Develop_mode)
    : FormFrame(dataM, Profile::Main, "fmMain"), currencyForm_(dataM) {
    connect(connectPage().btnConnect(), &Button::clicked, this, &TfmMain::btnConnectClick);
    connect(&dataM, &TdataM::logOutRequested, this, &TfmMain::logOut);
    logged("FormCreate", get_Folders);
    init_Language(Develop_mode);
    setConnected(false);
}

void TfmMain::init_Language(bool exportFirst) {
    TLangSupport LangSupport(*this, {this, &currencyForm_}, dataM.errMsg);
    const QString file = languageFile();
    if (exportFirst)
        LangSupport.exportToXmlFile(file);
    if (!QFile::exists(file))
        return;
    try {
        LangSupport.translateFromXmlFile("inRomanian", loadLanguageFile(file));
    } catch (const Error& error) {
        logError(exceptionText("FormCreate", error.what()));
        showMessage(error.what());
    }
}

void TfmMain::showEvent(QShowEvent* event) {
    if (event->spontaneous() || connected_)
        return;
    expandTree();
    // Queued, so that the window is up while the engine starts.
    const auto fill = [this] {
        if (!connected_)
            dataM.actions.run(
                "FormShow", [this] { connectPage().fill_ConnectPage(); }, OnFailure::Show);
    };
    QMetaObject::invokeMethod(this, fill, Qt::QueuedConnection);
}

void TfmMain::closeEvent(QCloseEvent* event) {
    event->accept();
    dataM.actions.run(
        "FormCloseQuery", [this] { destroyFP(); }, OnFailure::Show);
}

void TfmMain::btnConnectClick() {
    bool forCurrencyForm = false;
    dataM.actions.run("btnConnectClick", [&] {
        if (connected_) {
            destroyFP();
            return;
        }
        setConnected(connectPage().connectFP());
        if (!connected_ || dataM.actions.isStopRequested())
            return;
        forCurrencyForm = dataM.link.isCurrencyPrinter();
        if (!forCurrencyForm)
            openFirstPage();
    });
    if (forCurrencyForm)
        switchToCurrencyForm();
}

void TfmMain::setConnected(bool connected) {
    connected_ = connected;
    showConnectionState(connected);
}

void TfmMain::switchToCurrencyForm() {
    replaceWindow(*this, currencyForm_);
    dataM.actions.run("FormShow", [this] {
        currencyForm_.showConnectionState(true);
        currencyForm_.openFirstPage();
    });
}

void TfmMain::logOut() {
    if (currencyForm_.isVisible())
        replaceWindow(currencyForm_, *this);
    if (dataM.actions.isBusy())
        destroyFP();
    else
        dataM.actions.run("destroyFP", [this] { destroyFP(); });
}

void TfmMain::destroyFP() {
    dataM.open_Fiscal_record.OperatorID = 0;
    dataM.link.close();
    dataM.link.showStatus({});
    currencyForm_.showConnectionState(false);
    setConnected(false);
}

} // namespace vexo::front
