#include "models/model_table.h"

#include <QString>

#include <algorithm>

namespace vexo {
namespace {

constexpr CatalogueVariant standard() {
    return {};
}

constexpr CatalogueVariant fixedSpeedRegister() {
    CatalogueVariant variant = standard();
    variant.settableBaudRate = false;
    variant.maxSearchedDocumentType = 5;
    return variant;
}

constexpr CatalogueVariant wideJournalRegister() {
    CatalogueVariant variant = standard();
    variant.journalLineWidth = 72;
    variant.itemGroupNameWidth = 72;
    return variant;
}

constexpr CatalogueVariant wideFooterRegister() {
    CatalogueVariant variant = wideJournalRegister();
    variant.footerWidth = 64;
    variant.reportLineWidth = 64;
    return variant;
}

constexpr CatalogueVariant narrowPrinter() {
    CatalogueVariant variant = standard();
    variant.salesKeyboard = false;
    variant.maxPlu = 200000;
    variant.maxPriceType = 2;
    return variant;
}

constexpr CatalogueVariant widePrinter() {
    CatalogueVariant variant = narrowPrinter();
    variant.lineWidth = 64;
    variant.footerWidth = 64;
    variant.reportLineWidth = 64;
    variant.maxPrintColumns = 64;
    variant.journalLineWidth = 72;
    variant.itemGroupNameWidth = 72;
    return variant;
}

constexpr CatalogueVariant keyLockPrinter() {
    CatalogueVariant variant = widePrinter();
    variant.keyLocks = true;
    return variant;
}

constexpr CatalogueVariant fewArticlesPrinter() {
    CatalogueVariant variant = keyLockPrinter();
    variant.maxPlu = 3000;
    return variant;
}

constexpr CatalogueVariant backFeedPrinter() {
    CatalogueVariant variant = widePrinter();
    variant.backFeed = true;
    variant.minPrintColumns = 48;
    return variant;
}

constexpr CatalogueVariant airportPrinter() {
    CatalogueVariant variant = backFeedPrinter();
    variant.travellerDetails = true;
    return variant;
}

constexpr CatalogueVariant exchangePrinter(CatalogueVariant variant) {
    variant.currencyExchange = true;
    variant.readableDepartmentReportLink = false;
    return variant;
}

constexpr CatalogueVariant backFeedExchangePrinter() {
    CatalogueVariant variant = exchangePrinter(backFeedPrinter());
    variant.readableDepartmentReportLink = true;
    return variant;
}

constexpr StatusMasks allBits{0x7F, 0x07, 0x3F, 0x00, 0x7F, 0x1A};
// Without "more than 24 hours after day opening".
constexpr StatusMasks noDayLimitBit{0x7F, 0x03, 0x3F, 0x00, 0x7F, 0x1A};
// Nor the clock, display, mechanism, cover, paper near its end and missing fiscal memory.
constexpr StatusMasks noSensorBits{0x23, 0x03, 0x3D, 0x00, 0x3F, 0x1A};

constexpr auto cashRegister = TFiscalDeviceType::ElectronicCashRegister;
constexpr auto printer = TFiscalDeviceType::FiscalPrinter;

constexpr Model models[] = {
    {1, "KT-31", cashRegister, Links::SerialOnly, fixedSpeedRegister(), noDayLimitBit},
    {2, "KT-41", cashRegister, Links::SerialAndTcpIp, standard(), allBits},
    {3, "KT-61", cashRegister, Links::SerialAndTcpIp, standard(), noSensorBits},
    {4, "KT-71", cashRegister, Links::SerialAndTcpIp, standard(), allBits},
    {5, "RV-11", cashRegister, Links::SerialOnly, wideFooterRegister(), allBits},
    {6, "RV-14", cashRegister, Links::SerialAndTcpIp, wideJournalRegister(), allBits},
    {7, "NS-17", printer, Links::SerialAndTcpIp, narrowPrinter(), allBits},
    {8, "NS-22", printer, Links::SerialAndTcpIp, keyLockPrinter(), allBits},
    {9, "NS-36", printer, Links::SerialAndTcpIp, airportPrinter(), allBits},
    {10, "HQ-19", printer, Links::SerialAndTcpIp, fewArticlesPrinter(), noSensorBits},
    {11, "NS-18", printer, Links::SerialAndTcpIp, exchangePrinter(narrowPrinter()), allBits},
    {12, "NS-23", printer, Links::SerialAndTcpIp, exchangePrinter(keyLockPrinter()), allBits},
    {13, "NS-37", printer, Links::SerialAndTcpIp, backFeedExchangePrinter(), allBits},
    {14, "NS-64", printer, Links::SerialAndTcpIp, backFeedPrinter(), allBits},
    {15, "KT-32", cashRegister, Links::SerialOnly, fixedSpeedRegister(), noDayLimitBit},
    {16, "GZ-43", printer, Links::SerialAndTcpIp, airportPrinter(), allBits},
    {17, "RV-12", cashRegister, Links::SerialAndTcpIp, standard(), allBits},
    {18, "KT-42", cashRegister, Links::SerialAndTcpIp, standard(), allBits},
    {19, "KT-72", cashRegister, Links::SerialAndTcpIp, standard(), allBits},
    {20, "NS-24", printer, Links::SerialAndTcpIp, standard(), allBits},
    {21, "NS-48", printer, Links::SerialAndTcpIp, standard(), allBits},
};

template <typename Predicate>
const Model* findModel(Predicate matches) {
    const Model* found = std::find_if(std::begin(models), std::end(models), matches);
    return found == std::end(models) ? nullptr : found;
}

} // namespace

std::span<const Model> allModels() {
    return models;
}

const Model* modelByNumber(int number) {
    return findModel([number](const Model& model) { return model.number == number; });
}

const Model* modelByName(const QString& name) {
    return findModel([&name](const Model& model) {
        return name.compare(QLatin1String(model.name), Qt::CaseInsensitive) == 0;
    });
}

} // namespace vexo
