#include "front/forms/currency_form.h"

#include "front/pages/connect_page.h"

#include <QCloseEvent>

namespace vexo::front {

TfmMain_Currency::TfmMain_Currency(TdataM& dataM)
    : FormFrame(dataM, Profile::CurrencyExchange, "fmMain_Currency") {
    connect(connectPage().btnConnect(), &Button::clicked, this, &QWidget::close);
}

void TfmMain_Currency::closeEvent(QCloseEvent* event) {
    event->accept();
    dataM.logOut();
}

} // namespace vexo::front
