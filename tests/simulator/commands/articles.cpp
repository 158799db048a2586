// The article database, command 107.
#include "tests/simulator/commands/command.h"

namespace vexo::sim {
namespace {

using Entry = std::pair<const int, Article>;

constexpr Quantity largestStock = 99'999'999;
constexpr int longestName = 72;

Reply describe(const Entry& entry) {
    const Article& article = entry.second;
    return {numberText(entry.first),
            numberText(article.vatGroup),
            numberText(article.department),
            numberText(article.itemGroup),
            numberText(article.priceType),
            moneyText(article.price),
            moneyText(article.turnover),
            quantityText(article.sold),
            quantityText(article.stock),
            article.barcodes[0],
            article.barcodes[1],
            article.barcodes[2],
            article.barcodes[3],
            article.name,
            numberText(article.unit)};
}

int pluIn(const DeviceState& device, const Fields& in, int index, std::optional<int> fallback = {}) {
    return in.integer(index, 1, device.model.maxArticles, fallback);
}

Entry& programmed(DeviceState& device, const Fields& in) {
    const auto found = device.articles.find(pluIn(device, in, 1));
    require(found != device.articles.end(), refusal::articleNotFound);
    return *found;
}

Reply summarise(DeviceState& device, const Fields&) {
    return {numberText(device.model.maxArticles), numberText(qint64(device.articles.size())),
            numberText(longestName)};
}

Reply program(DeviceState& device, const Fields& in) {
    const int plu = pluIn(device, in, 1);
    Article article{.vatGroup = in.integer(2, 1, vatGroupCount),
                    .department = in.integer(3, 0, 99),
                    .itemGroup = in.integer(4, 1, 99),
                    .priceType = in.integer(5, 0, 3)};
    article.price = in.money(6);
    article.stock = in.decimal(8, 3, -largestStock, largestStock, 0);
    article.barcodes = {in.text(9), in.text(10), in.text(11), in.text(12)};
    article.name = in.requiredText(13);
    require(article.name.size() <= longestName, refusal::badValue(13));
    article.unit = in.integer(14, 0, 19, 0);

    Article& stored = device.articles[plu];
    article.sold = stored.sold;
    article.turnover = stored.turnover;
    if (in.text(7) == "A")
        article.stock += stored.stock;
    stored = std::move(article);
    return {};
}

Reply addStock(DeviceState& device, const Fields& in) {
    Article& article = programmed(device, in).second;
    article.stock += in.decimal(2, 3, -largestStock, largestStock);
    return {};
}

Reply remove(DeviceState& device, const Fields& in) {
    const bool all = in.text(1) == "A";
    const int first = all ? 1 : pluIn(device, in, 1);
    const int last = all ? INT_MAX : in.integer(2, first, device.model.maxArticles, first);
    const auto begin = device.articles.lower_bound(first);
    const auto end = device.articles.upper_bound(last);
    require(std::none_of(begin, end, [](const Entry& entry) { return entry.second.turnover != 0; }),
            refusal::articleHasTurnover);
    device.articles.erase(begin, end);
    return {};
}

Reply read(DeviceState& device, const Fields& in) {
    return describe(programmed(device, in));
}

/// The options in lower case pass over articles that have not been sold.
template <typename Iterator>
Reply search(DeviceState& device, const Fields& in, Iterator begin, Iterator end) {
    const bool soldOnly = in.text(0).isLower();
    const auto found =
        std::find_if(begin, end, [&](const Entry& entry) { return !soldOnly || entry.second.sold != 0; });
    require(found != end, refusal::noMoreData);
    device.articleCursor = found->first;
    return describe(*found);
}

Reply findFirst(DeviceState& device, const Fields& in) {
    return search(device, in, device.articles.lower_bound(pluIn(device, in, 1, 1)), device.articles.end());
}

Reply findNext(DeviceState& device, const Fields& in) {
    return search(device, in, device.articles.upper_bound(device.articleCursor), device.articles.end());
}

Reply findLast(DeviceState& device, const Fields& in) {
    const auto past = device.articles.upper_bound(pluIn(device, in, 1, device.model.maxArticles));
    return search(device, in, std::make_reverse_iterator(past), device.articles.rend());
}

Reply findFree(DeviceState& device, const Fields& in) {
    const bool upwards = in.text(0).isUpper();
    int plu = pluIn(device, in, 1, upwards ? 1 : device.model.maxArticles);
    while (device.articles.contains(plu))
        plu += upwards ? 1 : -1;
    require(plu >= 1 && plu <= device.model.maxArticles, refusal::notFound);
    return {numberText(plu)};
}

Reply accessArticles(DeviceState& device, const Fields& in) {
    static const QHash<QString, decltype(Command::run)> options = {
        {"I", summarise}, {"P", program},   {"A", addStock}, {"D", remove},   {"R", read},
        {"F", findFirst}, {"f", findFirst}, {"N", findNext}, {"n", findNext}, {"L", findLast},
        {"l", findLast},  {"X", findFree},  {"x", findFree},
    };
    const auto option = options.find(in.text(0));
    require(option != options.end(), refusal::badValue(0));
    return (*option)(device, in);
}

} // namespace

Commands articleCommands() {
    return {{107, accessArticles, KnownTo::SellingModels}};
}

} // namespace vexo::sim
