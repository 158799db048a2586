// Everything in which the command catalogues of two models can differ. The defaults are the standard
// catalogue; model_table.cpp writes each other variant as its differences.
#pragma once

namespace vexo {

struct CatalogueVariant {
    /// Characters in a printed text, a header line or the service message.
    int lineWidth = 42;
    int footerWidth = 42;
    /// Characters in a fiscal-memory report line that is read back.
    int reportLineWidth = 42;
    /// Characters in a journal or log line that is read back.
    int journalLineWidth = 42;
    int itemGroupNameWidth = 42;
    int minPrintColumns = 42;
    int maxPrintColumns = 42;

    int maxPlu = 100000;
    int maxPriceType = 3;
    int maxSearchedDocumentType = 4;

    /// Has the settings of a cashier's keyboard: article, discount and surcharge keys, the idle mode.
    bool salesKeyboard = true;
    /// The functions of the keys on the device can be switched off one by one.
    bool keyLocks = false;
    bool backFeed = false;
    bool settableBaudRate = true;
    /// An airport receipt takes the traveller's name and identity document.
    bool travellerDetails = false;

    /// Buys and sells currency, in place of selling articles.
    bool currencyExchange = false;
    /// Tells whether the department report is printed with the daily closure.
    bool readableDepartmentReportLink = true;
};

} // namespace vexo
