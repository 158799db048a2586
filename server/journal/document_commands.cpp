#include "server/journal/document_commands.h"

#include "platform/formats.h"
#include "server/driver.h"
#include "server/journal/document_kinds.h"

namespace vexo {
namespace {

constexpr auto searchCommand = "124_ej_Search_Documents_ByDate";
constexpr auto printCommand = "125_ej_Print_Document";
constexpr int printOption = 3;
constexpr auto printFilesCommand = "125_ej_Print_LogFiles";
constexpr int printFilesOption = 13;

std::optional<int> numberOutput(const NamedCommands& commands, const QString& command, const QString& name) {
    QString text;
    return commands.output(command, name, text) == err::none ? parseInteger(text) : std::nullopt;
}

} // namespace

bool meansNothingThere(int code) {
    return code == err::deviceJournalEmpty || code == err::deviceNoMoreData;
}

int DocumentCommands::search_DocumentsByDate(const QString& firstDate, const QString& lastDate,
                                             FoundDocuments& found) {
    const NamedCommands& commands = driver_.namedCommands;
    if (const int code = commands.setInput(searchCommand, "input_EndDate", lastDate))
        return code;
    if (commands.setInput(searchCommand, "input_StartDate", firstDate) != err::none)
        return err::general;
    if (const int code = run(searchCommand, {{"DocumentType", kind_.searchType}}))
        return code;

    const auto number = [&](const char* output) { return numberOutput(commands, searchCommand, output); };
    found = {number("RepFirstDoc"), number("FirstDoc"), number("RepLastDoc"), number("LastDoc")};
    return err::none;
}

int DocumentCommands::printDocument(qint64 number) {
    const int code =
        run(printCommand, {{"Option", printOption}, {"DocNum", number}, {"RecType", kind_.recordType}});
    if (code == err::none)
        ++count_;
    return code;
}

int DocumentCommands::print_LogFiles(NumberRange zReports) {
    return run(printFilesCommand,
               {{"Option", printFilesOption}, {"FirstLOG", zReports.first}, {"LastLOG", zReports.last}});
}

int DocumentCommands::readDocument(qint64 number) {
    const ReadCommands& reading = kind_.reading;
    if (fill(reading.select, {{"Option", reading.selectOption}, {"input_DocType", kind_.recordType}}) !=
        err::none)
        return err::general;
    if (const int code = run(reading.select, {{"input_DocNumber", number}}))
        return code;
    if (kind_.reportedType) {
        const std::optional<int> type = numberOutput(driver_.namedCommands, reading.select, "DocType");
        if (type != kind_.reportedType)
            return type ? err::none : err::general;
    }
    return read_TextLines();
}

int DocumentCommands::readFiles(NumberRange zReports) {
    const ReadCommands& reading = kind_.reading;
    if (fill(reading.select, {{"Option", reading.selectOption}}) != err::none)
        return err::general;
    const int code =
        run(reading.select, {{reading.firstInput, zReports.first}, {reading.lastInput, zReports.last}});
    if (code == err::none)
        return read_TextLines();
    return meansNothingThere(code) ? err::none : code;
}

/// Only the device's end of the lines makes the document whole. A cancel, also one from the event of a line,
/// leaves it cut short: it is not counted, and the walk ends with the cancel.
int DocumentCommands::read_TextLines() {
    const QString command = kind_.reading.nextLine;
    bool anyLine = false;
    while (true) {
        if (driver_.state.cancelLoop)
            return err::cancelledByUser;
        if (fill(command, {{"Option", kind_.reading.nextLineOption}}) != err::none)
            return err::invalidParameterValue;
        int code = driver_.namedCommands.execute(command);
        if (meansNothingThere(code))
            break;
        QString line;
        if (code == err::none)
            code = driver_.namedCommands.output(command, "TextData", line);
        if (code != err::none)
            return code;
        anyLine = true;
        driver_.events.journalText(line);
    }
    if (anyLine)
        ++count_;
    return err::none;
}

/// Inputs are set anew for every run, since a sink may use the same command in between.
int DocumentCommands::fill(const QString& command, Inputs inputs) {
    for (const auto& [name, value] : inputs) {
        if (const int code = driver_.namedCommands.setInput(command, name, QString::number(value)))
            return code;
    }
    return err::none;
}

int DocumentCommands::run(const QString& command, Inputs inputs) {
    const int code = fill(command, inputs);
    return code == err::none ? driver_.namedCommands.execute(command) : code;
}

} // namespace vexo
