#include "front/pages/settings/header_footer_page.h"

#include "front/widgets/controls.h"
#include "platform/formats.h"

#include <QTableView>

namespace vexo::front {
namespace {

constexpr int maxHeaderChanges = 16;
constexpr int maxLineLength = 64;
/// With a line it fills the device's buffer; alone it stores the buffer, which uses up one change.
constexpr const char* writeHeader = "W";

/// `part` is "Header" or "Footer". `maxLength` limits typing; 0 lets the page cut a line itself.
NumberedList::Description linesOf(const QString& part, int maxLength) {
    return {.table = "fdmt" + part,
            .grid = "dbg" + part,
            .parameter = part,
            .kind = NumberedList::Kind::FixedLines,
            .idLabel = "Row",
            .count = 10,
            .maxLength = maxLength};
}

} // namespace

HeaderFooterPage::HeaderFooterPage(const PageContext& context)
    : SettingsPage(context, "tsCliche", "Header and footer"), fdmtHeader_(addList(linesOf("Header", 0))),
      fdmtFooter_(addList(linesOf("Footer", maxLineLength))),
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
    paperColumns_ = 0;
}

void HeaderFooterPage::readHeaderFooter() {
    for (NumberedList* lines : {fdmtHeader_, fdmtFooter_})
        if (!lines->read(link) && link.isLost())
            return;
    if (!readHeaderChanges())
        return;
    const Answer columns = link.readParameter("PrintColumns");
    paperColumns_ = columns ? parseInteger(columns.value()).value_or(0) : 0;
    showReadFailure();
}

bool HeaderFooterPage::readHeaderChanges() {
    const Answer changes = link.readParameter("nHeaderChanges");
    if (changes)
        lbCntHeaderChanges_->setText(QString::number(qint64{maxHeaderChanges} - toInteger(changes.value())));
    return static_cast<bool>(changes);
}

void HeaderFooterPage::setHeader() {
    QStringList lines = asWhole(fdmtHeader_->values());
    const QString question = errMsg.msgHeaderChanges + ' ' + lbCntHeaderChanges_->text() + ' ' +
                             errMsg.msgHeaderChanges1 + "\r\n" + fitToDevice(lines) + errMsg.msgAreUsure;
    if (!confirm(question, DialogMode::DefaultNo))
        return;
    int number = 0;
    for (const QString& line : lines)
        if (!link.execute(Command::Header,
                          {writeHeader, QString::number(++number), isSentEmpty(line) ? " " : line}))
            return;
    // The device counts the change only now.
    if (saveWith(Command::Header, {writeHeader}))
        readHeaderChanges();
}

QString HeaderFooterPage::fitToDevice(QStringList& lines) const {
    QString said;
    for (qsizetype row = 0; row < lines.size(); ++row) {
        QString& line = lines[row];
        const QString number = QString::number(row + 1);
        if (line.size() > maxLineLength) {
            said += errMsg.msgHeaderLineCut.arg(number).arg(line.size()).arg(maxLineLength) + "\r\n";
            line.truncate(maxLineLength);
        }
        if (paperColumns_ > 0 && line.size() > paperColumns_)
            said += errMsg.msgHeaderLineWide.arg(number).arg(paperColumns_) + "\r\n";
    }
    return said;
}

} // namespace vexo::front
