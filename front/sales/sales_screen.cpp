#include "front/sales/sales_screen.h"

#include "front/core/data_module.h"
#include "front/core/dialogs.h"
#include "front/core/errors.h"
#include "front/pages/device_profile_group.h"
#include "front/widgets/button.h"
#include "front/widgets/controls.h"
#include "platform/formats.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QScreen>

namespace vexo::front {
namespace {

constexpr QSize leastSize(1024, 768);
constexpr int sidePanelWidth = 172;
constexpr int numberEditWidth = 150;

constexpr const char* look = R"(
#pnl_GRID { border-top: 1px solid #c3c9d2; }
#pnl_Footer { background: #1b2a3d; }
#pnl_Footer QLabel { color: #ffffff; font-size: 18pt; font-weight: bold; }
#pnl_RSide { background: #e9edf2; border-left: 1px solid #d5dae1; }
#pnl_RSide QLabel { color: #3c4858; font-weight: bold; margin-top: 8px; }
#pnl_RSide QPushButton { padding: 10px 4px; }
#pnl_Top > QPushButton, #pnl_Bottom > QPushButton { padding: 10px 18px; }
#ed_PLU, #ed_PaySum { font-size: 15pt; padding: 3px; }
#cbxPayType_fiscal { font-size: 11pt; min-height: 32px; }
#pnl_Bottom > #bbtn_Pay { font-size: 13pt; font-weight: bold; padding: 8px 34px; }
)";

QFrame* makePanel(const QString& name, QLayout* contents, const QMargins& margins) {
    auto* panel = new QFrame;
    panel->setObjectName(name);
    panel->setLayout(contents);
    contents->setContentsMargins(margins);
    return panel;
}

QLineEdit* makeNumberEdit(const QString& name, const QString& text) {
    QLineEdit* edit = makeEdit(name, {.text = text, .maxLength = 32, .alignRight = true});
    edit->setFixedWidth(numberEditWidth);
    return edit;
}

std::optional<Decimal> numberIn(const std::optional<TfmNumbers::Entry>& entry) {
    if (!entry)
        return std::nullopt;
    const std::optional<Decimal> number = Decimal::parse(entry->text);
    if (!number)
        showMessage("Enter numbers!");
    return number;
}

} // namespace

TfmSales::TfmSales(TdataM& dataM, QWidget* owner)
    : QWidget(owner, Qt::Dialog | Qt::FramelessWindowHint), dataM_(dataM), till_(dataM, receipt_),
      dbgeh_Sales_(new ReceiptGrid(receipt_)), editor_(dataM, receipt_, *dbgeh_Sales_, fmNumbers_, fmVAT_) {
    setObjectName("fmSales");
    setWindowTitle("Sales");
    setWindowModality(Qt::ApplicationModal);
    setMinimumSize(leastSize);
    setStyleSheet(look);

    auto* work = new QVBoxLayout;
    work->addWidget(makeTopPanel());
    work->addWidget(makeGridPanel(), 1);
    work->addWidget(makeBottomPanel());
    auto* whole = new QHBoxLayout(this);
    whole->setContentsMargins({});
    whole->setSpacing(0);
    whole->addLayout(work, 1);
    whole->addWidget(makeSidePanel());
    followTill();
}

QWidget* TfmSales::makeTopPanel() {
    ed_PLU_ = makeNumberEdit("ed_PLU", "1");
    Button* add = button("bbtn_AddPlu", "Add to sale", [this] { bbtn_AddPluClick(); });
    connect(ed_PLU_, &QLineEdit::returnPressed, add, &Button::click);
    grpbProfile_ = new DeviceProfileGroup(dataM_.link);
    grpbProfile_->setMinimumWidth(numberEditWidth * 3 / 2);
    QLayout* contents = row({makeLabel("lb_PLU", "PLU:"), ed_PLU_, add, stretch, grpbProfile_});
    contents->setSpacing(10);
    return makePanel("pnl_Top", contents, {16, 6, 12, 10});
}

QWidget* TfmSales::makeGridPanel() {
    footer_ = makeLabel("lb_Total", "0.00");
    QLayout* sum = row({makeLabel("lb_TotalCaption", "Total"), stretch, footer_});
    QLayout* contents = stack({dbgeh_Sales_, makePanel("pnl_Footer", sum, {16, 8, 12, 8})});
    contents->setSpacing(0);

    const auto editField = [this] { run("bbtn_EditClick", [this] { editor_.editField(); }); };
    dbgeh_Sales_->OnDoubleClick = editField;
    dbgeh_Sales_->OnEnter = [this, editField] {
        const ReceiptColumn column = dbgeh_Sales_->currentColumn();
        if (column == ReceiptColumn::Discount_p || column == ReceiptColumn::Discount_s)
            run("dbgeh_SalesKeyDown", [&] { editor_.add_Discount(column == ReceiptColumn::Discount_p); });
        else if (column != ReceiptColumn::Total)
            editField();
    };
    return makePanel("pnl_GRID", contents, {});
}

QWidget* TfmSales::makeBottomPanel() {
    Button* edit = button("bbtn_Edit", "Edit field", [this] { editor_.editField(); });
    cbxPayType_fiscal_ = makeCombo("cbxPayType_fiscal", paymentTypeNames());
    ed_PaySum_ = makeNumberEdit("ed_PaySum", "0.00");
    Button* pay = button("bbtn_Pay", " Pay",
                         [this] { till_.pay(cbxPayType_fiscal_->currentIndex(), ed_PaySum_->text()); });
    pay->setProperty("role", "primary");
    QLayout* contents =
        row({edit, stretch, makeLabel("lb_PayType", "Payment type:"), cbxPayType_fiscal_, ed_PaySum_, pay});
    contents->setSpacing(10);
    return makePanel("pnl_Bottom", contents, {16, 12, 12, 12});
}

QWidget* TfmSales::makeSidePanel() {
    using enum DiscountType;
    const QString inPercent = "Discount/Surcharge (%)";
    const QString bySum = "Discount/Surcharge (sum)";
    auto* leave = new Button(dataM_.actions, "btn_Close", "✕");
    leave->setToolTip("Close");
    leave->setAccessibleName("Close");
    connect(leave, &Button::clicked, this, &TfmSales::close);

    QLayout* contents = stack({
        btn_SetOperator_ = button("btn_SetOperator", "Cashier", [this] { btn_SetOperatorClick(); }),
        btn_SetInvoice_ = button("btn_SetInvoice", "Client CIF", [this] { btn_SetInvoiceClick(); }),
        btn_SetAirport_ = button("btn_SetAirport", "Airport client info", [this] { btn_SetAirportClick(); }),
        makeLabel("lb_SingleRow", "Single row:"),
        btn_DiscPercent_ =
            button("btn_DiscPercent", inPercent, [this] { editor_.add_Discount(true, btn_DiscPercent_); }),
        btn_DiscSum_ = button("btn_DiscSum", bySum, [this] { editor_.add_Discount(false, btn_DiscSum_); }),
        makeLabel("lb_Subtotals", "Subtotals:"),
        btn_Subtotal_ = button("btn_Subtotal", "Subtotal", [this] { till_.print_Subtotal(None, 0); }),
        button("btn_SubtotalPerc", inPercent, [this] { subtotalWith(PercentDown, PercentUp); }),
        button("btn_SubtotalSum", bySum, [this] { subtotalWith(AmountDown, AmountUp); }),
        makeLabel({}),
        button("btn_FreeText", "Free text", [this] { addRow(&RowEditor::add_FreeText); }),
        button("btn_FreeSale", "Free sale", [this] { addRow(&RowEditor::add_FreeSale); }),
        bbtnCashInOut_ = button("bbtnCashInOut", "Cash In / Out", [this] { bbtnCashInOutClick(); }),
        stretch,
        button("bbtn_delRow", "Delete/Void", [this] { bbtn_delRowClick(); }),
        button("bbtn_CancelSale", "Cancel sale", [this] { bbtn_CancelSaleClick(); }),
        leave,
    });
    contents->setSpacing(6);
    QFrame* panel = makePanel("pnl_RSide", contents, {8, 10, 8, 12});
    leave->setMinimumWidth(sidePanelWidth - 2 * 8);
    return panel;
}

Button* TfmSales::button(const QString& name, const QString& caption, std::function<void()> handler) {
    return Button::forAction(dataM_.actions, name, caption, std::move(handler), OnFailure::Show);
}

void TfmSales::run(const QString& name, const std::function<void()>& handler) {
    dataM_.actions.run(name, handler, OnFailure::Show);
}

void TfmSales::followTill() {
    receipt_.OnChange = [this] { dbgeh_Sales_->refresh(); };
    receipt_.OnTotalChange = [this] {
        footer_->setText(receipt_.total().toString(2));
        ed_PaySum_->setText(till_.stillToPay().toString(2));
        if (receipt_.isEmpty())
            awaitPlu();
    };
    till_.OnOwedChange = [this](Decimal owed) { ed_PaySum_->setText(owed.toString(2)); };
    till_.OnPendingChange = [this](bool pending) { bbtnCashInOut_->setAvailable(!pending); };
    till_.OnCashierNeeded = [this] { btn_SetOperatorClick(); };
    till_.OnAirportClientNeeded = [this] { btn_SetAirportClick(); };
    till_.OnFirstSaleRefused = [this] {
        dbgeh_Sales_->select(0, dbgeh_Sales_->currentColumn());
        dbgeh_Sales_->setFocus();
    };
}

void TfmSales::readDevice() {
    till_.start();
    btn_SetAirport_->setAvailable(till_.isAtAirport());
    grpbProfile_->read_DeviceProfile();
}

void TfmSales::open() {
    dataM_.FDMisc1.SetOwner_HWND(this);
    setGeometry(parentWidget()->screen()->geometry());
    showFullScreen();
    activateWindow();
    awaitPlu();
}

void TfmSales::closeEvent(QCloseEvent* event) {
    event->setAccepted(mayLeave());
    if (event->isAccepted())
        dataM_.FDMisc1.SetOwner_HWND(nullptr);
}

bool TfmSales::mayLeave() {
    // The sale is kept, so that the device can be asked what it did when the screen is opened again.
    if (till_.isInDoubt()) {
        if (!ask(dataM_.errMsg.msgLeaveInDoubt, "Close"))
            return false;
        till_.leave();
        return true;
    }
    // The device answers, so Pay or Cancel sale can end the receipt.
    if (till_.sale_Pending()) {
        dataM_.FDMisc1.myAlert(dataM_.errMsg.msgLeaveOpenReceipt, "Alert", TMiscDialogTypes::inf_OkBtn);
        return false;
    }
    // The screen forgets its rows once it is left.
    if (receipt_.isUnconfirmedSale())
        return ask(dataM_.errMsg.msgDropUnconfirmedSale, "Close");
    return receipt_.isEmpty() || ask(dataM_.errMsg.msgClearRowsOnNoDevice, "Close");
}

bool TfmSales::ask(const QString& text, const QString& caption) const {
    return dataM_.FDMisc1.myQuestion_Boolean(text, caption, TMiscDialogTypes::qstn_YesNo_SBtn);
}

void TfmSales::awaitPlu() {
    ed_PLU_->setFocus();
    ed_PLU_->selectAll();
}

void TfmSales::bbtn_AddPluClick() {
    if (const std::optional<int> plu = parseInteger(ed_PLU_->text()))
        prefixed(exceptionText("bbtn_AddPluClick", {}), [&] { till_.check_add_PLU(*plu); });
    awaitPlu();
}

void TfmSales::addRow(void (RowEditor::*add)()) {
    if (till_.checkFirstAltetaxe())
        (editor_.*add)();
}

void TfmSales::bbtn_delRowClick() {
    if (const int row = dbgeh_Sales_->currentRow(); row >= 0)
        till_.deleteRow(row);
}

void TfmSales::btn_SetOperatorClick() {
    fmOperator_.edit(dataM_.open_Fiscal_record, Place::leftOf(btn_SetOperator_));
}

void TfmSales::btn_SetInvoiceClick() {
    fmInvoice_.edit(dataM_.open_Fiscal_record, Place::leftOf(btn_SetInvoice_));
}

void TfmSales::btn_SetAirportClick() {
    fmAirport_.edit(dataM_.open_Fiscal_record, Place::leftOf(btn_SetAirport_));
}

void TfmSales::subtotalWith(DiscountType discount, DiscountType surcharge) {
    const auto entry = fmNumbers_.ask(Place::leftOf(btn_Subtotal_), {.withSign = true});
    if (const std::optional<Decimal> value = numberIn(entry))
        till_.print_Subtotal(entry->minus ? discount : surcharge, *value);
}

void TfmSales::bbtnCashInOutClick() {
    const auto entry = fmNumbers_.ask(Place::leftOf(bbtnCashInOut_), {.withSign = true, .withForeign = true});
    const std::optional<Decimal> value = numberIn(entry);
    if (!value)
        return;
    if (entry->foreign)
        till_.CashINOUT(entry->minus ? CashOperation::ForeignOut : CashOperation::ForeignIn, *value);
    else
        till_.CashINOUT(entry->minus ? CashOperation::Out : CashOperation::In, *value);
}

void TfmSales::bbtn_CancelSaleClick() {
    // A receipt of the device that the screen holds nothing of is not the rows' either.
    const bool onNoDevice = hasRowsOnNoDevice() && !till_.meetsForeignReceipt();
    till_.cancelSale(cbxPayType_fiscal_->currentIndex());
    // The device had nothing of this sale to cancel, so only the cashier can tell that it is off.
    if (onNoDevice && hasRowsOnNoDevice() && ask(dataM_.errMsg.msgClearRowsOnNoDevice, "Cancel sale"))
        receipt_.clear();
}

} // namespace vexo::front
