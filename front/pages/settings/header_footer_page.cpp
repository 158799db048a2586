#include "front/pages/settings/header_footer_page.h"

#include "front/widgets/controls.h"

#include <QTableView>

namespace vexo::front {
namespace {

constexpr int maxHeaderChanges = 16;
/// With a line it fills the device's buffer; alone it stores the buffer, which uses up one change.
constexpr const char* writeHeader = "W";

/// `part` is "Header" or "Footer".
NumberedList::Description linesOf(const QString& part) {
    return {.table = "fdmt" + part,
            .grid = "dbg" + part,
            .parameter = part,
            .kind = NumberedList::Kind::FixedLines,
            .idLabel = "Row",
            .count = 10,
            .maxLength = 64};
}

} // namespace

HeaderFooterPage::HeaderFooterPage(const PageContext& context)
    : SettingsPage(context, "tsCliche", "Header and footer"), fdmtHeader_(addList(linesOf("Header"))),
      fdmtFooter_(addList(linesOf("Footer"))),
      lbCntHeaderChanges_(makeLabel("lbCntHeaderChanges", QString::number(maxHeaderChanges))) {
    addGrowing(fdmtHeader_->makeView());
    add(row({actionButton("bbtnSetHeader", "Set header", [this] { setHeader(); }), stretch,
             makeLabel("lbHeaderChanges", "Remaining header changes:"), lbCntHeaderChanges_}));
    addGrowing(fdmtFooter_->makeView());
    add(row({actionButton("bbtnSetFooter", "Set footer", [this] { save(fdmtFooter_->writes()); })}));
}

void HeaderFooterPage::refresh() {
    reading("readHeaderFooter", [this] { readHeaderFooter(); });
}

void HeaderFooterPage::connectionChanged(bool connected) {
    SettingsPage::connectionChanged(connected);
    lbCntHeaderChanges_->setNum(maxHeaderChanges);
}

void HeaderFooterPage::readHeaderFooter() {
    for (NumberedList* lines : {fdmtHeader_, fdmtFooter_})
        if (!lines->read(link) && link.isLost())
            return;
    if (const Answer changes = link.readParameter("nHeaderChanges")) {
        lbCntHeaderChanges_->setText(QString::number(qint64{maxHeaderChanges} - toInteger(changes.value())));
        showReadFailure();
    }
}

void HeaderFooterPage::setHeader() {
    const QStringList lines = asWhole(fdmtHeader_->values());
    const QString question = errMsg.msgHeaderChanges + ' ' + lbCntHeaderChanges_->text() + ' ' +
                             errMsg.msgHeaderChanges1 + "\r\n" + errMsg.msgAreUsure;
    if (!confirm(question, DialogMode::DefaultNo))
        return;
    int number = 0;
    for (const QString& line : lines)
        if (!link.execute(Command::Header,
                          {writeHeader, QString::number(++number), isSentEmpty(line) ? " " : line}))
            return;
    saveWith(Command::Header, {writeHeader});
}

} // namespace vexo::front
