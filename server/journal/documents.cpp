#include "server/journal/documents.h"

#include "server/driver.h"
#include "server/journal/document_commands.h"
#include "server/journal/document_kinds.h"
#include "server/progress.h"

#include <QScopedValueRollback>

namespace vexo {
namespace {

constexpr int lastOfAnyDay = 9999;

/// Document 5 of Z report 12 is 120005.
qint64 numberWithinDay(int zReport, int document) {
    return (QString::number(zReport) + QString::number(document).rightJustified(4, '0')).toLongLong();
}

/// Writes the numbers into the ranges one by one, as they are, so that those before one that is not a
/// number stay written.
int apply_SearchResult(const FoundDocuments& found, Numbering numbering, JournalSelection& selection) {
    const auto put = [](std::optional<int> value, int& field) {
        if (value)
            field = *value;
        return value.has_value();
    };
    bool whole = false;
    switch (numbering) {
    case Numbering::ByDocument:
        whole = put(found.firstDocument, selection.documents.first) &&
                put(found.lastDocument, selection.documents.last);
        break;
    case Numbering::WithinZReports: {
        // The numbers of a period of several days are taken up to the end of each day.
        const std::optional<int> last =
            found.firstZReport == found.lastZReport ? found.lastDocument : lastOfAnyDay;
        whole = put(found.firstZReport, selection.zReports.first) &&
                put(found.lastZReport, selection.zReports.last) &&
                put(found.firstDocument, selection.documents.first) && put(last, selection.documents.last);
        break;
    }
    case Numbering::ByZReport:
    case Numbering::Files:
        whole = put(found.firstDocument, selection.zReports.first) &&
                put(found.lastDocument, selection.zReports.last);
        break;
    }
    return whole ? err::none : err::unsupportedDocumentType;
}

class DocumentRun {
public:
    DocumentRun(Driver& driver, DocumentAction action, const DocumentKind& kind)
        : driver_(driver), selection_(driver.state.journal), prints_(action == DocumentAction::Print),
          kind_(kind), commands_(driver, kind) {}

    int count() const { return commands_.count(); }

    int byDates() {
        FoundDocuments found;
        if (const int code =
                commands_.search_DocumentsByDate(selection_.firstDate, selection_.lastDate, found))
            return code;
        if (const int code = apply_SearchResult(found, kind_.numbering, selection_))
            return code;
        period_ = {selection_.documents.first, found.lastDocument.value_or(lastOfAnyDay)};
        if (prints_ || kind_.numbering == Numbering::WithinZReports) {
            if (usesDocuments())
                selection_.documents.putInOrder();
            if (usesZReports())
                selection_.zReports.putInOrder();
        }
        return driver_.events.reportResult(walkChosen());
    }

    /// A range that ends before it starts does not tell which of its ends is wrong, so none is guessed.
    int byNumbers() {
        const bool reversed = (usesDocuments() && selection_.documents.reversed()) ||
                              (usesZReports() && selection_.zReports.reversed());
        return reversed ? err::invalidParameter : walkChosen();
    }

private:
    bool usesDocuments() const {
        return kind_.numbering == Numbering::ByDocument || kind_.numbering == Numbering::WithinZReports;
    }
    bool usesZReports() const { return kind_.numbering != Numbering::ByDocument; }

    int walkChosen() {
        if (prints_ && kind_.reportedType)
            return err::unsupportedDocumentType;
        const int code = walkSelection();
        const bool printsWholeDays = prints_ && (kind_.numbering == Numbering::Files ||
                                                 kind_.type == TDocumentTypes::ejdt_FullEJContent);
        return printsWholeDays ? driver_.events.reportResult(code) : code;
    }

    int walkSelection() {
        // Copies, since a sink may set the ranges meanwhile.
        const NumberRange zReports = selection_.zReports;
        const NumberRange documents = selection_.documents;
        switch (kind_.numbering) {
        case Numbering::ByDocument:
            return walkDocuments(documents, Progress::Bar::First);
        case Numbering::ByZReport:
            return walkDocuments(zReports, Progress::Bar::First);
        case Numbering::WithinZReports:
            return walkDays(zReports, documents);
        case Numbering::Files:
            break;
        }
        const Progress progress(driver_.events, Progress::Bar::First);
        return prints_ ? commands_.print_LogFiles(zReports) : commands_.readFiles(zReports);
    }

    int walkDays(NumberRange zReports, NumberRange documents) {
        return walk(zReports, Progress::Bar::First, true, [&](int zReport) {
            NumberRange ofDay = documents;
            // A period begins inside its first day only, and ends inside its last.
            if (period_ && zReport != zReports.first)
                ofDay.first = 1;
            if (period_ && zReport == zReports.last)
                ofDay.last = std::max(ofDay.first, period_->last);
            return walkDocuments(ofDay, Progress::Bar::Second, zReport);
        });
    }

    int walkDocuments(NumberRange range, Progress::Bar bar, std::optional<int> zReport = {}) {
        return walk(range, bar, prints_, [&](int document) {
            const qint64 number = zReport ? numberWithinDay(*zReport, document) : document;
            return prints_ ? commands_.printDocument(number) : commands_.readDocument(number);
        });
    }

    /// Goes on past numbers that lead to nothing. When the last is one of them, that is a failure only if
    /// nothing was counted.
    int walk(NumberRange range, Progress::Bar bar, bool reportsZero, const std::function<int(int)>& step) {
        const Progress progress(driver_.events, bar);
        const qint64 total = static_cast<qint64>(range.last) - range.first + 1;
        const int countBefore = count();
        int code = err::general;
        for (qint64 done = 1; done <= total; ++done) {
            if (driver_.state.cancelLoop)
                return err::cancelledByUser;
            if (reportsZero || done * 100 >= total)
                progress.report(done, total);
            code = step(static_cast<int>(range.first + done - 1));
            if (code != err::none && !meansNothingThere(code))
                return code;
        }
        return count() > countBefore ? err::none : code;
    }

    Driver& driver_;
    JournalSelection& selection_;
    bool prints_;
    const DocumentKind& kind_;
    DocumentCommands commands_;
    /// The documents that a search by date found at the two ends of the period; without the last one, the
    /// last day is taken whole.
    std::optional<NumberRange> period_;
};

int checkAndRun(Driver& driver, DocumentAction action, DocumentRange range, int& count) {
    const QScopedValueRollback quiet(driver.state.sendOnError, false);
    const QScopedValueRollback locked(driver.state.journal.documentTypeLocked, true);
    if (!driver.dm.FiscalDevice1.ocoecModeOn) {
        if (const int code = driver.connection.check_Connection())
            return code;
    }
    const DocumentKind* kind = documentKind(driver.state.journal.documentType);
    if (!kind)
        return err::unsupportedDocumentType;
    DocumentRun run(driver, action, *kind);
    const int code = range == DocumentRange::Dates ? run.byDates() : run.byNumbers();
    count = run.count();
    return code;
}

} // namespace

int processDocuments(Driver& driver, DocumentAction action, DocumentRange range, int& count) {
    count = 0;
    return driver.events.reportResult(checkAndRun(driver, action, range, count));
}

} // namespace vexo
