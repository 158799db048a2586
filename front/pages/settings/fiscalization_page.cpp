#include "front/pages/settings/fiscalization_page.h"

#include "front/core/errors.h"
#include "front/widgets/controls.h"
#include "platform/formats.h"

#include <QRegularExpression>

namespace vexo::front {
namespace {

constexpr int serialLength = 12;

/// An exchange printer that has no tax number yet gives zeros, which are shown in the form to fill in.
Binding asExchangeTaxNumber(QLineEdit* edit) {
    Binding binding = asText(edit);
    binding.show = [showText = binding.show](const QString& value) {
        const bool unset = value == "C.I.F:000000000000" || value == "C.I.F:00000000000000";
        return showText(unset ? "CIF  0000000000000" : value);
    };
    return binding;
}

/// Empty for a tax number that may be sent.
QString taxNumberComplaint(const QString& number) {
    if (!number.contains(QRegularExpression("^[A-Za-z]{3}")))
        return "First 3 symbols in the TAX number must be letters.";
    if (number.mid(3, 2).contains(QRegularExpression("[0-9]")))
        return "Symbols 4 and 5 in the TAX number cannot be numbers.";
    return {};
}

} // namespace

FiscalizationPage::FiscalizationPage(const PageContext& context)
    : SettingsPage(context, "tsFiscalize", "Fiscalization") {
    auto* group = add(new Group("grpbFiscalize"));
    ledSerial_ = group->add("Serial number:", makeEdit("ledSerial", {.maxLength = serialLength}));
    ledTAXnumber_ = group->add("TAX number:", makeEdit("ledTAXnumber", {.maxLength = 18}));
    auto* memoryNumber = group->add("Fiscal memory number:", makeEdit("ledFMnumber", {.maxLength = 10}));
    group->evenOutFields();

    constexpr FailedRead skips = FailedRead::KeepsControl;
    const Binding taxNumber = isCurrencyForm() ? asExchangeTaxNumber(ledTAXnumber_) : asText(ledTAXnumber_);
    settings.add({
        {.name = "IDnumber", .binding = asText(ledSerial_)},
        {.name = "FMnumber", .binding = asText(memoryNumber), .failedRead = skips},
        {.name = "TAXnumber", .binding = taxNumber, .failedRead = skips},
    });
    if (!isCurrencyForm()) {
        chbVATregistered_ = group->add(makeCheckBox("chbVATregistered", "VAT registered"));
        settings.add(
            {{.name = "UserIsVatRegistered", .binding = asFlag(chbVATregistered_), .failedRead = skips}});
    }

    Button* serialButton = actionButton("bbtnSetSerial", "Set Serial", [this] { setSerial(); });
    Button* fiscalizeButton = actionButton("bbtnFiscalize", "Fiscalize", [this] { fiscalize(); });
    add(row({serialButton, fiscalizeButton}));
    connect(&link, &DeviceLink::statusBitsChanged, this, [serialButton, fiscalizeButton](StatusBits bits) {
        const bool fiscalized = bits[status::fiscalized.position()];
        serialButton->setAvailable(!fiscalized && !bits[status::serialNumberSet.position()]);
        fiscalizeButton->setAvailable(!fiscalized);
    });
}

void FiscalizationPage::readFiscTab() {
    reading("Read_FiscalizeTab",
            [this] { prefixed(exceptionText("cmd99", {}), [this] { settings.read(); }); });
}

bool FiscalizationPage::isVatRegistered() const {
    return chbVATregistered_ && chbVATregistered_->isChecked();
}

void FiscalizationPage::setSerial() {
    const QString serial = ledSerial_->text();
    if (serial.size() < serialLength || parseInteger(serial.left(2))) {
        showError(window(), errMsg.msgValidSerial);
        ledSerial_->setFocus();
        return;
    }
    checkText(serial);
    if (confirm(errMsg.msgWarningSerial + "\r\n" + errMsg.msgAreUsure + " \"" + serial + "\"?",
                DialogMode::DefaultYes))
        saveWith(Command::SetSerialNumber, {serial});
}

void FiscalizationPage::fiscalize() {
    if (const QString complaint = taxNumberComplaint(ledTAXnumber_->text()); !complaint.isEmpty()) {
        showInfo(complaint);
        ledTAXnumber_->setFocus();
        return;
    }
    // The command takes what the page reads, less the serial number.
    const QStringList fields = asWhole(settings.values().mid(1));
    if (confirm(errMsg.msgWarningFiscalize + errMsg.msgAreUsure, DialogMode::DefaultNo))
        saveWith(Command::Fiscalize, fields);
}

} // namespace vexo::front
