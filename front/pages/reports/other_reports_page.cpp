#include "front/pages/reports/other_reports_page.h"

#include "front/widgets/controls.h"

namespace vexo::front {

OtherReportsPage::OtherReportsPage(const PageContext& context) : Page(context, "tsOtherRep", "Reports") {
    if (!isCurrencyForm())
        addArticleReport();
    addOperatorReport();
}

void OtherReportsPage::addArticleReport() {
    auto* group = add(new Group("grpbPLUreport", "PLU report"));
    auto* first =
        group->add("From PLU number:", makeEdit("ledFromPLU", {.text = "1", .width = narrowEditWidth}));
    auto* last = group->add("To PLU number:", makeEdit("ledToPLU", {.text = "1", .width = narrowEditWidth}));
    auto* type = group->add(
        "Report type:", makeCombo("cbxPLUrepType", {"Turnovers detailed", "Turnovers summary",
                                                    "Turnovers with clearing detailed",
                                                    "Turnovers with clearing summary", "PLU parameters"}));
    const auto print = [this, first, last, type] {
        link.execute(Command::ArticleReport,
                     {QString::number(type->currentIndex()), first->text(), last->text()});
    };
    group->add(row({actionButton("bbtnPLUreport", "Print", print)}));
}

void OtherReportsPage::addOperatorReport() {
    auto* group = add(new Group("grpbOperReport", "Operator report"));
    auto* first = group->add("From operator:", makeEdit("ledFromOperID", {.text = "1", .digitsOnly = true}));
    auto* last = group->add("To operator:", makeEdit("ledToOperID", {.text = "1", .digitsOnly = true}));
    auto* clear = group->add(makeCheckBox("chbClearOper", "Clear registers"));
    const auto print = [this, first, last, clear] {
        link.execute(Command::OperatorReport, {first->text(), last->text(), clear->isChecked() ? "1" : "0"});
    };
    group->add(row({actionButton("bbtnPrintOperReport", "Print", print)}));
}

} // namespace vexo::front
