#include "front/sales/row_editor.h"

#include "front/core/data_module.h"

namespace vexo::front {
namespace {

constexpr int nameFormWidth = 200;
constexpr int unitFormWidth = 50;

} // namespace

void RowEditor::add_FreeSale() {
    using enum ReceiptColumn;
    receipt_.append({.PLU = ReceiptRow::freeSale, .PriceType = 1});
    for (const ReceiptColumn column : {Name, VAT, Price, Qty, MU}) {
        grid_.select(receipt_.size() - 1, column);
        editField();
    }
}

void RowEditor::add_FreeText() {
    receipt_.append({.PLU = ReceiptRow::textLine, .Price = 0, .Qty = 0});
    grid_.select(receipt_.size() - 1, ReceiptColumn::Name);
    editField();
}

void RowEditor::editField() {
    std::optional<ReceiptRow> row = editableRow();
    if (!row)
        return;
    const ReceiptColumn column = row->isSale() ? grid_.currentColumn() : ReceiptColumn::Name;
    if (column == ReceiptColumn::Discount_p || column == ReceiptColumn::Discount_s)
        add_Discount(column == ReceiptColumn::Discount_p);
    else if (askValue(*row, column))
        receipt_.replace(grid_.currentRow(), *row);
}

void RowEditor::add_Discount(bool percent, const QWidget* btnPressed) {
    if (grid_.currentRow() < 0 || receipt_.at(grid_.currentRow()).PLU == ReceiptRow::textLine)
        return;
    std::optional<ReceiptRow> row = editableRow();
    if (!row)
        return;
    const ReceiptColumn column = percent ? ReceiptColumn::Discount_p : ReceiptColumn::Discount_s;
    const auto entry = fmNumbers_.ask(
        btnPressed ? Place::leftOf(btnPressed) : Place{grid_.cellPosition(column)}, {.withSign = true});
    if (!entry)
        return;
    const Decimal typed = toDecimal(entry->text, 2);
    const Decimal value = entry->minus ? -typed : typed;
    row->Discount_p = percent ? value : Decimal();
    row->Discount_s = percent ? Decimal() : value;
    receipt_.replace(grid_.currentRow(), *row);
}

std::optional<ReceiptRow> RowEditor::editableRow() const {
    if (grid_.currentRow() < 0)
        return std::nullopt;
    const ReceiptRow& row = receipt_.at(grid_.currentRow());
    if (!row.Printed)
        return row;
    inform("The row has been printed, you cannot edit it!");
    return std::nullopt;
}

bool RowEditor::askValue(ReceiptRow& row, ReceiptColumn column) {
    if (row.isArticle() && column != ReceiptColumn::Price && column != ReceiptColumn::Qty)
        return false;
    switch (column) {
    case ReceiptColumn::Name:
        return askText(row.Name, column, "Enter text here", nameFormWidth, ReceiptRow::longestName);
    case ReceiptColumn::VAT: {
        const std::optional<QString> group = fmVAT_.ask({grid_.cellPosition(column)});
        row.VAT = group.value_or(row.VAT);
        return group.has_value();
    }
    case ReceiptColumn::Price:
        if (row.PriceType != 0)
            return askNumber(row.Price, column, 2);
        inform("The PLU has fixed price type and cannot be changed!");
        return false;
    case ReceiptColumn::Qty:
        return askNumber(row.Qty, column, 3);
    case ReceiptColumn::MU:
        return askText(row.MU, column, "Enter measure unit", unitFormWidth, ReceiptRow::longestUnit);
    case ReceiptColumn::Dept: {
        const auto entry = askOver(column, {.text = QString::number(row.Dept.value_or(0))});
        if (entry)
            row.Dept = toInteger(entry->text);
        return entry.has_value();
    }
    default:
        return false;
    }
}

bool RowEditor::askText(QString& value, ReceiptColumn column, const QString& prompt, int width, int longest) {
    const auto entry = askOver(column, {.text = value.isEmpty() ? prompt : value, .width = width});
    if (entry)
        value = entry->text.left(longest);
    return entry.has_value();
}

bool RowEditor::askNumber(std::optional<Decimal>& value, ReceiptColumn column, int digits) {
    const auto entry = askOver(column, {.text = value ? value->toString() : Decimal().toString(digits)});
    if (entry)
        value = toDecimal(entry->text, digits);
    return entry.has_value();
}

std::optional<TfmNumbers::Entry> RowEditor::askOver(ReceiptColumn column,
                                                    const TfmNumbers::Question& question) {
    return fmNumbers_.ask({grid_.cellPosition(column)}, question);
}

void RowEditor::inform(const QString& text) const {
    dataM_.FDMisc1.myInformation(text, "Information", TMiscDialogTypes::inf_OkBtn);
}

} // namespace vexo::front
