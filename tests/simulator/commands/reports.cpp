// The daily closure and the other printed reports.
#include "tests/simulator/commands/command.h"
#include "tests/simulator/commands/printing.h"

namespace vexo::sim {
namespace {

QStringList turnoverLines(const DeviceState& device) {
    const Day& day = device.day;
    const VatSums vat = vatIn(device, day.sums);
    QStringList lines{columns("BONURI FISCALE", numberText(day.receipts.count))};
    for (int group = 1; group <= vatGroupCount; ++group) {
        if (day.sums[group - 1] != 0)
            lines << amountLine("VÂNZĂRI " + vatLetter(group), day.sums[group - 1])
                  << amountLine("TVA " + vatLetter(group), vat[group - 1]);
    }
    return lines << amountLine("TOTAL VÂNZĂRI", day.total()) << amountLine("ÎN SERTAR", day.local.cash);
}

Reply dailyTotals(const DeviceState& device) {
    const Day& day = device.day;
    Reply reply{numberText(device.currentZNumber())};
    if (device.model.kind == ModelKind::ExchangePrinter)
        return reply << commissionTotals(device);
    return reply << moneyFields(day.sums) << moneyText(sumOf(day.invoiceSums))
                 << moneyText(sumOf(vatIn(device, day.invoiceSums)));
}

void clearArticleSales(DeviceState& device, int first, int last) {
    for (auto entry = device.articles.lower_bound(first);
         entry != device.articles.end() && entry->first <= last; ++entry) {
        entry->second.sold = 0;
        entry->second.turnover = 0;
    }
}

void closeDay(DeviceState& device) {
    const Day& day = device.day;
    const int number = device.currentZNumber();
    const QString padded = numberText(number).rightJustified(4, '0');
    const Document& report =
        issueDocument(device, DocumentType::ZReport, "RAPORT Z " + padded, turnoverLines(device));
    device.fiscalMemory += {number, report.time, day.sums, vatIn(device, day.sums), sumOf(day.invoiceSums)};
    device.taxArchive.files += {.name = "Z" + padded + ".p7b",
                                .saveAs = device.parameters.text("FMnumber") + "_Z" + padded + ".p7b",
                                .contents = report.lines.join('\n').toUtf8(),
                                .zNumber = number,
                                .time = report.time};
    device.day = {};
    if (device.parameters.number("EcrPluDailyClearing") == 1)
        clearArticleSales(device, 1, INT_MAX);
}

QStringList salesBy(const DeviceState& device, int Sale::*grouping, const QString& nameParameter) {
    std::map<int, Money> sums;
    for (const Sale& sale : device.day.sales)
        sums[sale.*grouping] += sale.total;
    QStringList lines;
    for (const auto& [number, sum] : sums)
        lines += amountLine(number == 0 ? "ALTELE" : device.parameters.text(nameParameter, number - 1), sum);
    return lines;
}

QStringList exchangeLines(const QString& label, const std::vector<Sale>& exchanges) {
    QStringList lines;
    for (const Sale& exchange : exchanges)
        lines += amountLine(label + exchange.name, exchange.total);
    return lines;
}

QStringList vatRateLines(const DeviceState& device) {
    QStringList lines;
    for (int group = 1; group <= vatGroupCount; ++group)
        lines += amountLine("COTA " + vatLetter(group), device.parameters.number("valVat", group - 1));
    return lines;
}

QStringList headerChangeLines(const DeviceState& device) {
    QStringList lines;
    for (const HeaderRecord& record : device.headerRecords)
        lines << dateTimeText(record.time) << record.lines.value(0);
    return lines;
}

Reply printReport(DeviceState& device, const QString& title, const QStringList& body) {
    issueDocument(device, DocumentType::NonFiscal, title, body);
    return {};
}

Reply dailyReport(DeviceState& device, const Fields& in) {
    requireNoReceipt(device);
    const Reply totals = dailyTotals(device);
    switch (in.text(0).size() == 1 ? in.text(0).at(0).unicode() : 0) {
    case 'Z':
        closeDay(device);
        return totals;
    case 'X':
        printReport(device, "RAPORT X", turnoverLines(device));
        return totals;
    case 'E':
        return printReport(device, "RAPORT SUMAR", turnoverLines(device));
    case 'D':
        if (device.model.kind == ModelKind::ExchangePrinter)
            return printReport(device, "RAPORT VALUTE",
                               exchangeLines("CUMPARAT ", device.day.purchases)
                                   << exchangeLines("VANDUT ", device.day.sales));
        return printReport(device, "RAPORT DEPARTAMENTE", salesBy(device, &Sale::department, "Dept_name"));
    case 'G':
        return printReport(device, "RAPORT GRUPE", salesBy(device, &Sale::itemGroup, "ItemGroups_name"));
    case 'V':
        return printReport(device, "RAPORT COTE TVA", vatRateLines(device));
    case 'P':
        return printReport(device, "RAPORT PROFIL",
                           {columns("PROFIL", device.parameters.text("ProfileType"))});
    case 'H':
        return printReport(device, "RAPORT ANTET", headerChangeLines(device));
    default:
        throw Refusal{refusal::badValue(0)};
    }
}

Reply operatorReport(DeviceState& device, const Fields& in) {
    requireNoReceipt(device);
    const int first = in.integer(0, 1, operatorCount, 1);
    const int last = in.integer(1, first, operatorCount, operatorCount);
    const bool clears = in.integer(2, 0, 1, 0) == 1;
    QStringList lines;
    for (int number = first; number <= last; ++number) {
        lines +=
            amountLine(device.parameters.text("OperName", number - 1), device.operatorTotals[number].sum);
        if (clears)
            device.operatorTotals.erase(number);
    }
    return printReport(device, "RAPORT OPERATORI", lines);
}

/// Types 0 and 1 give turnovers, 2 and 3 also clear them, and the rest list the programmed prices.
Reply articleReport(DeviceState& device, const Fields& in) {
    requireNoReceipt(device);
    const int type = in.integer(0, 0, 5);
    const int first = in.integer(1, 1, device.model.maxArticles, 1);
    const int last = in.integer(2, first, device.model.maxArticles, device.model.maxArticles);
    QStringList lines;
    for (const auto& [plu, article] : device.articles) {
        if (plu >= first && plu <= last && (type >= 4 || article.sold != 0))
            lines += amountLine(numberText(plu) + ' ' + article.name,
                                type >= 4 ? article.price : article.turnover);
    }
    if (type == 2 || type == 3)
        clearArticleSales(device, first, last);
    return printReport(device, "RAPORT ARTICOLE", lines);
}

} // namespace

Commands reportCommands() {
    return {{69, dailyReport}, {105, operatorReport}, {111, articleReport, KnownTo::SellingModels}};
}

} // namespace vexo::sim
