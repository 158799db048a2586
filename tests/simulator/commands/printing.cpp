#include "tests/simulator/commands/printing.h"

#include "tests/simulator/commands/fields.h"

namespace vexo::sim {
namespace {

constexpr qsizetype paperWidth = 42;

QStringList centredLinesOf(const DeviceState& device, const QString& parameter) {
    QStringList lines;
    for (int i = 0; i < headerLineCount; ++i) {
        if (const QString line = device.parameters.text(parameter, i).trimmed(); !line.isEmpty())
            lines += centred(line);
    }
    return lines;
}

} // namespace

QString centred(const QString& text) {
    return text.rightJustified((paperWidth + text.size()) / 2);
}

QString columns(const QString& left, const QString& right) {
    return left.leftJustified(paperWidth - right.size() - 1) + ' ' + right;
}

QString amountLine(const QString& label, Money amount) {
    return columns(label, moneyText(amount));
}

QString separatingLine(QChar symbol) {
    return QString(paperWidth, symbol);
}

QString vatLetter(int group) {
    return QChar('A' + group - 1);
}

QStringList documentHead(const DeviceState& device) {
    return centredLinesOf(device, "Header")
           << centred(device.parameters.text("TAXnumber")) << separatingLine();
}

QStringList documentFoot(const DeviceState& device, DocumentType type) {
    const bool isSale = type == DocumentType::Fiscal || type == DocumentType::Invoice;
    QStringList lines{separatingLine()};
    if (isSale)
        lines += centredLinesOf(device, "Footer");
    lines += columns("DOC " + QString::number(device.journal.lastNumber() + 1), dateTimeText(device.now()));
    lines += columns(device.parameters.text("IDnumber"), device.parameters.text("FMnumber"));
    lines += centred(isSale || type == DocumentType::ZReport ? "BON FISCAL" : "BON NEFISCAL");
    return lines;
}

void printLines(DeviceState& device, const QStringList& lines) {
    for (const QString& line : lines)
        device.print(line);
}

const Document& issueDocument(DeviceState& device, DocumentType type, const QString& title,
                              const QStringList& body) {
    QStringList lines = documentHead(device) << centred(title) << body << documentFoot(device, type);
    if (type == DocumentType::ZReport)
        lines = withSignature(lines);
    printLines(device, lines);
    return device.addDocument(type, lines);
}

} // namespace vexo::sim
