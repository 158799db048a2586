#include "models/catalogue/groups.h"
#include "models/catalogue/shared_parameters.h"

namespace vexo::catalogue {
namespace {

constexpr Parameter option(int number) {
    return fixedNumber("Option", number);
}

constexpr Parameter recordNumber(const char* name) {
    return integer(name, 0, maxDocumentNumber);
}

void addSearch(Group& group, const CatalogueVariant& variant) {
    group.command(124, "Search_Documents_ByDate")
        .takes({
            dateAndTime("input_StartDate").optional(),
            dateAndTime("input_EndDate").optional(),
            integer("DocumentType", 0, variant.maxSearchedDocumentType).optional(),
        })
        .returns({
            dateAndTime("StartDate").optional(),
            dateAndTime("EndDate").optional(),
            zReportNumber("RepFirstDoc").notChecking(type),
            documentNumber("FirstDoc").notChecking(type),
            zReportNumber("RepLastDoc").notChecking(type),
            documentNumber("LastDoc").notChecking(type),
        });
}

// Option 0 chooses a document; option 1 or 2 then gives one line each time it is sent.
void addDocuments(Group& group, const Parameter& line) {
    group.command(125, "Set_Document_For_Reading")
        .takes({option(0), recordNumber("input_DocNumber"), integer("input_DocType", 0, 20).optional()})
        .returns({
            recordNumber("DocNumber"),
            integer("RecReport", 0, maxZReport).notChecking(type),
            recordNumber("RecNumber"),
            textUpTo("Date", 21),
            integer("DocType", 0, 5).optional(),
            zReportNumber("ZNumber").optional(),
        });
    group.command({125, 1}, "Get_LineAsText").takes({option(1).optional()}).returns({line});
    group.command({125, 2}, "Get_LineAsData")
        .takes({option(2)})
        .returns({text("Data", 0, 65535).unchecked()});
    group.command({125, 3}, "Print_Document")
        .takes({option(3), recordNumber("DocNum"), integer("RecType", 0, 20).optional()});
}

// Clients look the two "Liine" commands up by that spelling.
void addFiles(Group& group, const Parameter& line) {
    group.command({125, 4}, "Set_LOGFiles_For_Reading")
        .takes({option(10).optional(), recordNumber("FirstLOG"), recordNumber("LastLOG")});
    group.command({125, 5}, "Get_LiineFromLOGFile").takes({option(11)}).returns({line});
    group.command({125, 6}, "Print_LogFiles")
        .takes({option(13), documentNumber("FirstLOG"), documentNumber("LastLOG")});
    group.command({125, 7}, "Set_EJFiles_For_Reading")
        .takes({option(20).optional(), recordNumber("FirstFile"), recordNumber("LastFile")});
    group.command({125, 8}, "Get_LiineFrom_EJFile").takes({option(21)}).returns({line.length(0, 72)});
}

} // namespace

void add_DDCommands_EJ(Group& group, const CatalogueVariant& variant) {
    const Parameter line = textUpTo("TextData", variant.journalLineWidth);
    addSearch(group, variant);
    addDocuments(group, line);
    addFiles(group, line);
}

} // namespace vexo::catalogue
