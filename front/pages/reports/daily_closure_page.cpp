#include "front/pages/reports/daily_closure_page.h"

#include "front/core/decimal.h"
#include "front/widgets/controls.h"
#include "platform/text.h"

#include <span>

namespace vexo::front {
namespace {

struct Report {
    const char* button;
    const char* caption;
    const char* letter;
    bool givesTotals = false;
};

constexpr Report zReport{
    .button = "bbtnPrintZ", .caption = "Print Z report", .letter = "Z", .givesTotals = true};
constexpr Report xReport{
    .button = "bbtnPrintX", .caption = "Print X report", .letter = "X", .givesTotals = true};

constexpr Report mainReports[] = {
    zReport,
    xReport,
    {.button = "bbtnReportE", .caption = "Print X report - summary", .letter = "E"},
    {.button = "bbtnReportD", .caption = "Print report - departments", .letter = "D"},
    {.button = "bbtnReportG", .caption = "Print report - item groups", .letter = "G"},
    {.button = "bbtnReportV", .caption = "Print VAT changes report", .letter = "V"},
    {.button = "bbtnReportP", .caption = "Print Active profile report", .letter = "P"},
    {.button = "bbtnReportH", .caption = "Print Header changes report", .letter = "H"},
};

constexpr Report exchangeReports[] = {
    zReport,
    xReport,
    {.button = "bbtnReportE", .caption = "Print currency report", .letter = "D"},
};

struct Sum {
    const char* label;
    const char* caption;
};

constexpr Sum vatSums[] = {
    {.label = "lbVat_1", .caption = "Fiscal VAT 1 sum:"},
    {.label = "lbVat_2", .caption = "Fiscal VAT 2 sum:"},
    {.label = "lbVat_3", .caption = "Fiscal VAT 3 sum:"},
    {.label = "lbVAT_4", .caption = "Fiscal VAT 4 sum:"},
    {.label = "lbVAT_5", .caption = "Fiscal VAT 5 sum:"},
    {.label = "lbVAT_6", .caption = "Fiscal VAT 6 sum:"},
    {.label = "lbVAT_7", .caption = "Fiscal VAT 7 sum:"},
};

constexpr Sum exchangeSums[] = {
    {.label = "lb_BuyCommission", .caption = "\"Buy\" commission sum:"},
    {.label = "lb_SellCommission", .caption = "\"Sell\" commission sum:"},
    {.label = "lb_BuyTax", .caption = "\"Buy\" tax sum:"},
    {.label = "lb_SellTax", .caption = "\"Sell\" tax sum:"},
    {.label = "lb_TotalVAT", .caption = "Total VAT sum:"},
};

constexpr int firstSumField = 2;
constexpr const char* noAmount = "0.00";

QLabel* makeFigure(const QString& name, const QString& text) {
    QLabel* label = makeLabel(name, text);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    label->setProperty("role", "figure");
    return label;
}

} // namespace

DailyClosurePage::DailyClosurePage(const PageContext& context)
    : Page(context, "tsDailyClosure", "Daily closure") {
    add(columns({makeReportButtons(), makeTotals()}));
}

Group* DailyClosurePage::makeReportButtons() {
    auto* group = new Group("grpbDailyReports", "Reports");
    for (const Report& report : isCurrencyForm() ? std::span<const Report>(exchangeReports) : mainReports)
        group->add(actionButton(report.button, report.caption,
                                [this, report] { printReport(report.letter, report.givesTotals); }));
    return group;
}

Group* DailyClosurePage::makeTotals() {
    auto* group = new Group("grpbDailyTotals", "Totals");
    lbZnumVal_ = group->add("Z report number:", makeFigure("lbZnumVal", "0"));
    for (const Sum& sum : isCurrencyForm() ? std::span<const Sum>(exchangeSums) : vatSums)
        sums_.append(group->add(sum.caption, makeFigure(sum.label, noAmount)));
    if (!isCurrencyForm())
        lbTotalFM_ = group->add("Total:", makeFigure("lbTotalFM", noAmount));
    return group;
}

void DailyClosurePage::printReport(const QString& letter, bool givesTotals) {
    const Answer answer = link.execute(Command::DailyReport, {letter});
    if (answer && givesTotals)
        showTotals(answer);
}

void DailyClosurePage::showTotals(const Answer& answer) {
    lbZnumVal_->setText(answer.value());
    int field = firstSumField;
    if (isCurrencyForm()) {
        for (QLabel* label : std::as_const(sums_))
            label->setText(answer.field(field++));
        return;
    }
    Decimal total;
    lbTotalFM_->setText(noAmount);
    for (QLabel* label : std::as_const(sums_)) {
        const QString sum = trimBlanks(answer.field(field++));
        if (sum.isEmpty())
            continue;
        label->setText(sum);
        total += toDecimal(sum);
        // Its shortest form would be "0" beside sums of "0.00".
        lbTotalFM_->setText(total == Decimal() ? noAmount : total.toString());
    }
}

} // namespace vexo::front
