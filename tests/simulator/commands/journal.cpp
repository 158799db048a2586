// Searching, reading and reprinting the electronic journal.
//
// A document is asked for by type and number. Type 0 is any document and types 3 to 5 one of that type,
// by its own number. Type 1 is a fiscal receipt by Z * 10000 + its place in that day, and an invoice may
// also be given as Z * 10000 + its own number. Type 2 is a Z report and type 20 a whole day, by Z number.
#include "tests/simulator/commands/command.h"
#include "tests/simulator/commands/printing.h"

namespace vexo::sim {
namespace {

constexpr int anyDocument = 0;
constexpr int wholeDay = 20;
constexpr int numbersPerDay = 10'000;
constexpr int largestNumber = 99'999'999;

enum class Option {
    Select = 0,
    NextLine = 1,
    NextLineAsData = 2,
    Print = 3,
    SelectLogs = 10,
    NextLogLine = 11,
    PrintLogs = 13,
    SelectDays = 20,
    NextDayLine = 21,
};

using Documents = std::vector<const Document*>;

Documents documentsOfDays(const Journal& journal, int first, int last, int type) {
    Documents found;
    for (const Document& document : journal.documents()) {
        if (document.zNumber >= first && document.zNumber <= last &&
            (type == anyDocument || int(document.type) == type))
            found.push_back(&document);
    }
    require(!found.empty(), refusal::noJournalRecords);
    return found;
}

const Document* lookUp(Journal& journal, int type, int number) {
    if (type == int(DocumentType::Fiscal))
        return journal.receipt(number / numbersPerDay, number % numbersPerDay);
    if (type == int(DocumentType::ZReport))
        return journal.zReport(number);
    if (type == int(DocumentType::Invoice) && number > journal.lastNumber()) {
        const Document* document = journal.document(number % numbersPerDay);
        return document && document->zNumber == number / numbersPerDay ? document : nullptr;
    }
    return journal.document(number);
}

Documents documentsByNumber(Journal& journal, const Fields& in) {
    const int number = in.integer(1, 0, largestNumber);
    const int type = in.integer(2, 0, wholeDay, anyDocument);
    if (type == wholeDay)
        return documentsOfDays(journal, number, number, anyDocument);
    const Document* document = lookUp(journal, type, number);
    require(document && (type == anyDocument || int(document->type) == type), refusal::noJournalRecords);
    return {document};
}

Documents documentsByDays(const Journal& journal, const Fields& in, int type) {
    const int first = in.integer(1, 0, largestNumber);
    return documentsOfDays(journal, first, in.integer(2, first, largestNumber, first), type);
}

QStringList linesOf(const Documents& documents) {
    QStringList lines;
    for (const Document* document : documents)
        lines += document->lines;
    return lines;
}

Reply select(DeviceState& device, const Fields& in) {
    const Documents documents = documentsByNumber(device.journal, in);
    device.journalReader = {linesOf(documents)};
    const Document& first = *documents.front();
    return {numberText(first.number), numberText(first.zNumber),   numberText(first.receiptNumber),
            dateTimeText(first.time), numberText(int(first.type)), numberText(first.zNumber)};
}

Reply reprint(DeviceState& device, const Documents& documents) {
    requireNoReceipt(device);
    printLines(device, QStringList{centred("COPIE JURNAL")} << linesOf(documents));
    return {};
}

/// The log file of a day is its signed Z report.
Reply accessJournal(DeviceState& device, const Fields& in) {
    constexpr int logs = int(DocumentType::ZReport);
    switch (Option(in.integer(0, 0, int(Option::NextDayLine)))) {
    case Option::Select:
        return select(device, in);
    case Option::SelectLogs:
        device.journalReader = {linesOf(documentsByDays(device.journal, in, logs))};
        return {};
    case Option::SelectDays:
        device.journalReader = {linesOf(documentsByDays(device.journal, in, anyDocument))};
        return {};
    case Option::NextLine:
    case Option::NextLogLine:
    case Option::NextDayLine:
        return nextLine(device.journalReader);
    case Option::NextLineAsData:
        return {QString::fromLatin1(nextLine(device.journalReader).first().toUtf8().toBase64())};
    case Option::Print:
        return reprint(device, documentsByNumber(device.journal, in));
    case Option::PrintLogs:
        return reprint(device, documentsByDays(device.journal, in, logs));
    }
    throw Refusal{refusal::badValue(0)};
}

Reply searchByDate(DeviceState& device, const Fields& in) {
    const Period period = in.period(0);
    const int type = in.integer(2, 0, int(DocumentType::CashInOut), anyDocument);
    Documents found = documentsOfDays(device.journal, 0, INT_MAX, type);
    std::erase_if(found, [&](const Document* document) { return !period.contains(document->time); });
    require(!found.empty(), refusal::noJournalRecords);

    Reply reply{dateTimeText(found.front()->time), dateTimeText(found.back()->time)};
    for (const Document* document : {found.front(), found.back()}) {
        int number = document->number;
        if (type == int(DocumentType::Fiscal))
            number = document->receiptNumber;
        else if (type == int(DocumentType::ZReport))
            number = document->zNumber;
        reply << numberText(document->zNumber) << numberText(number);
    }
    return reply;
}

} // namespace

Commands journalCommands() {
    return {{124, searchByDate}, {125, accessJournal}};
}

} // namespace vexo::sim
