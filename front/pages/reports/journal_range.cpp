#include "front/pages/reports/journal_range.h"

#include "front/core/decimal.h"
#include "front/core/dialogs.h"
#include "front/language/messages.h"
#include "front/link/device_dates.h"
#include "front/pages/reports/report_files.h"
#include "front/widgets/controls.h"
#include "platform/formats.h"

#include <QLayout>

namespace vexo::front {

using client::TDocumentTypes;

struct DocumentKind {
    const char* caption;
    /// In the names of files, which no language file changes.
    const char* inName;
    /// Where the currency-exchange form has another.
    const char* exchangeCaption = nullptr;
    TDocumentTypes type;
    bool byNumbers = false;
    bool byZReports = false;
};

namespace {

constexpr DocumentKind documentKinds[] = {
    {.caption = "All documents", .inName = "All", .type = TDocumentTypes::ejdt_All, .byNumbers = true},
    {.caption = "Fiscal receipts",
     .inName = "FiscalReceipts",
     .exchangeCaption = "Currency \"buy\" receipts",
     .type = TDocumentTypes::ejdt_FiscalReceipts,
     .byNumbers = true,
     .byZReports = true},
    {.caption = "Z reports",
     .inName = "DailyZReports",
     .type = TDocumentTypes::ejdt_DailyZReports,
     .byZReports = true},
    {.caption = "Invoice receipts",
     .inName = "InvoiceReceipts",
     .exchangeCaption = "Currency \"sell\" receipts",
     .type = TDocumentTypes::ejdt_InvoiceReceipts,
     .byNumbers = true},
    {.caption = "Non fiscal receipts",
     .inName = "NonFiscalReceipts",
     .type = TDocumentTypes::ejdt_NonFiscalReceipts,
     .byNumbers = true},
    {.caption = "Full EJ content per Z report",
     .inName = "FullEJContent",
     .type = TDocumentTypes::ejdt_FullEJContent,
     .byZReports = true},
    {.caption = "LOG file(s)", .inName = "LogFile", .type = TDocumentTypes::ejdt_LogFile, .byZReports = true},
    {.caption = "CashIn/CashOut receipts",
     .inName = "CashInOutReceipts",
     .type = TDocumentTypes::ejdt_CashInOutReceipts,
     .byNumbers = true},
    {.caption = "Currency buying receipts",
     .inName = "CurrencyBuying",
     .type = TDocumentTypes::ejdt_CurrencyBuying,
     .byNumbers = true},
    {.caption = "Currency selling receipts",
     .inName = "CurrencySelling",
     .type = TDocumentTypes::ejdt_CurrencySelling,
     .byNumbers = true},
    {.caption = "JE files", .inName = "JEFile", .type = TDocumentTypes::ejdt_JEFile, .byZReports = true},
};

QStringList kindCaptions(Profile profile) {
    const bool forExchange = profile == Profile::CurrencyExchange;
    QStringList captions;
    for (const DocumentKind& kind : documentKinds)
        captions.append(forExchange && kind.exchangeCaption ? kind.exchangeCaption : kind.caption);
    return captions;
}

QLineEdit* makeNumberEdit(const QString& name, const QString& text, const TErrorMessages& errMsg) {
    QLineEdit* edit = makeEdit(name, {.text = text, .maxLength = 4, .digitsOnly = true});
    checkOnLeaving(edit, [&errMsg](const QString& typed) {
        return parseInteger(typed).value_or(-1) < 0 ? errMsg.msgPositiveOnly : QString();
    });
    return edit;
}

bool holdNumbers(const QLineEdit* first, const QLineEdit* last) {
    return parseInteger(first->text()) && parseInteger(last->text());
}

} // namespace

JournalRange::JournalRange(Profile profile, const TErrorMessages& errMsg) : profile_(profile) {
    setLayout(wrappingColumns({makePeriod(), makeNumbers(errMsg)}));
    layout()->setContentsMargins({});
    connect(cbxKLdocType_, &QComboBox::currentIndexChanged, this, &JournalRange::KLrangeControls);
    connect(cbxKLdocType_, &QComboBox::activated, this, [this] { OnTypeChosen(); });
    connect(chbKLrangeBynum_, &QCheckBox::toggled, this, &JournalRange::KLrangeControls);
    KLrangeControls();
}

Group* JournalRange::makePeriod() {
    auto* group = new Group("grpbKLperiod");
    cbxKLdocType_ = group->add("Document type:", makeCombo("cbxKLdocType", kindCaptions(profile_)));
    dtpKLstartDate_ = makeDatePicker("dtpKLstartDate");
    dtpKLstartTime_ = makeTimePicker("dtpKLstartTime");
    group->addRow("Starting datetime:", {dtpKLstartDate_, dtpKLstartTime_});
    dtpKLtoDate_ = makeDatePicker("dtpKLtoDate");
    dtpKLtoTime_ = makeTimePicker("dtpKLtoTime");
    group->addRow("Ending datetime:", {dtpKLtoDate_, dtpKLtoTime_});
    return group;
}

Group* JournalRange::makeNumbers(const TErrorMessages& errMsg) {
    auto* group = new Group("grpbKLnumbers");
    chbKLrangeBynum_ = group->add(makeCheckBox("chbKLrangeBynum", "By document number"));
    edKLfromNo_ = group->add("From number:", makeNumberEdit("edKLfromNo", "1", errMsg), "lbFromNo");
    edKLtoNo_ = group->add("To number:", makeNumberEdit("edKLtoNo", "1", errMsg), "lbToNo");
    edFromZrep_ = group->add("From Z report:", makeNumberEdit("edFromZrep", {}, errMsg), "lbFromZrep");
    edToZrep_ = group->add("To Z report:", makeNumberEdit("edToZrep", {}, errMsg), "lbToZrep");
    return group;
}

const DocumentKind& JournalRange::kind() const {
    // A language file can give the list any number of items.
    const auto index = static_cast<std::size_t>(cbxKLdocType_->currentIndex());
    return documentKinds[index < std::size(documentKinds) ? index : 0];
}

TDocumentTypes JournalRange::documentType() const {
    return kind().type;
}

bool JournalRange::isByNumber() const {
    return chbKLrangeBynum_->isChecked();
}

QDateTime JournalRange::start() const {
    return calculate_DateTime(dtpKLstartDate_, dtpKLstartTime_);
}

QDateTime JournalRange::end() const {
    return calculate_DateTime(dtpKLtoDate_, dtpKLtoTime_);
}

void JournalRange::showZRange(const QString& first, const QString& last) {
    edFromZrep_->setText(first);
    edToZrep_->setText(last);
}

void JournalRange::KLrangeControls() {
    for (QWidget* picker : {dtpKLstartDate_, dtpKLstartTime_, dtpKLtoDate_, dtpKLtoTime_})
        picker->setEnabled(!isByNumber());
    for (QWidget* edit : {edKLfromNo_, edKLtoNo_})
        edit->setEnabled(isByNumber() && kind().byNumbers);
    for (QWidget* edit : {edFromZrep_, edToZrep_})
        edit->setEnabled(isByNumber() && kind().byZReports);
}

bool JournalRange::check() const {
    if (isByNumber())
        return (!kind().byNumbers || holdNumbers(edKLfromNo_, edKLtoNo_)) &&
               (!kind().byZReports || holdNumbers(edFromZrep_, edToZrep_));
    // The pickers hold milliseconds that they don't show.
    const bool inOrder = start().toSecsSinceEpoch() <= end().toSecsSinceEpoch();
    if (!inOrder)
        showMessage("Please set the correct datetime period!");
    return inOrder;
}

void JournalRange::applyTo(client::TCFD_VEXO& engine) const {
    engine.put_JEDocumentType(documentType());
    if (isByNumber())
        setVarsByNumbers(engine);
    else
        setVarsByDate(engine);
}

void JournalRange::setVarsByDate(client::TCFD_VEXO& engine) const {
    engine.put_DateRange_StartValue(deviceMoment(start()));
    engine.put_DateRange_EndValue(deviceMoment(end()));
}

void JournalRange::setVarsByNumbers(client::TCFD_VEXO& engine) const {
    if (kind().byNumbers) {
        engine.put_DocumentNumber_StartValue(toInteger(edKLfromNo_->text()));
        engine.put_DocumentNumber_EndValue(toInteger(edKLtoNo_->text()));
    }
    if (kind().byZReports) {
        engine.put_zRange_StartValue(toInteger(edFromZrep_->text()));
        engine.put_zRange_EndValue(toInteger(edToZrep_->text()));
    }
}

ChosenRange JournalRange::chosen() const {
    ChosenRange range;
    range.extension = documentType() == TDocumentTypes::ejdt_JEFile ? ".je" : ".rtf";
    range.inName = QString('_') + kind().inName;
    if (!isByNumber()) {
        range.first = deviceMoment(start());
        range.last = deviceMoment(end());
        range.inName += periodInName(start(), end(), TimeInName::WithSeconds);
    } else if (kind().byNumbers || profile_ == Profile::CurrencyExchange) {
        range.first = edKLfromNo_->text();
        range.last = edKLtoNo_->text();
        range.inName += numbersInName(range.first, range.last);
    } else {
        range.first = edFromZrep_->text();
        range.last = edToZrep_->text();
        range.inName += zNumbersInName(range.first, range.last);
    }
    return range;
}

QString ChosenRange::fileNameEnding(std::optional<int> wholeDocuments) const {
    const QString cut = wholeDocuments ? "_incomplete_first_" + QString::number(*wholeDocuments) : QString();
    return inName + cut + extension;
}

} // namespace vexo::front
