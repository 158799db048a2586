// Handing out the tax authority's files, command 128: a list of those in a range, then each by name.
#include "tests/simulator/commands/command.h"

#include <QXmlStreamWriter>

namespace vexo::sim {
namespace {

using Selection = std::function<bool(const TaxFile&)>;

Selection rangeIn(const Fields& in) {
    if (in.text(1).contains('-')) {
        const Period period = in.period(1);
        return [period](const TaxFile& file) { return !file.time.isValid() || period.contains(file.time); };
    }
    const int first = in.integer(1, 1, INT_MAX);
    const int last = in.integer(2, first, INT_MAX);
    return [=](const TaxFile& file) {
        return file.zNumber == 0 || (file.zNumber >= first && file.zNumber <= last);
    };
}

QByteArray listOf(const QList<TaxFile>& files, const Selection& selected) {
    QByteArray list;
    QXmlStreamWriter xml(&list);
    xml.writeStartDocument();
    xml.writeStartElement("list");
    xml.writeStartElement("dir");
    for (const TaxFile& file : files) {
        if (!selected(file))
            continue;
        xml.writeEmptyElement("file");
        xml.writeAttribute("name", file.name);
        xml.writeAttribute("saveas", file.saveAs);
    }
    xml.writeEndDocument();
    return list;
}

TaxArchive::Transfer listTransfer(const TaxArchive& archive, const Fields& in) {
    const QByteArray list = archive.listOverride ? *archive.listOverride : listOf(archive.files, rangeIn(in));
    return {.data = list, .size = list.size()};
}

TaxArchive::Transfer fileTransfer(const TaxArchive& archive, const QString& name) {
    for (const TaxFile& file : archive.files) {
        if (file.name == name)
            return {.data = archive.cutsEncodedText ? file.contents.toBase64() : file.contents,
                    .size = file.announcedSize.value_or(file.contents.size()),
                    .encoded = archive.cutsEncodedText};
    }
    throw Refusal{refusal::notFound};
}

/// The first answer of a transfer gives its size.
Reply nextPart(TaxArchive& archive) {
    if (!archive.transfer)
        throw Refusal{refusal::noMoreData};
    TaxArchive::Transfer& transfer = *archive.transfer;
    if (!std::exchange(transfer.announced, true))
        return {QString(), numberText(transfer.size)};

    const QByteArray part = transfer.data.mid(transfer.position, archive.partSize);
    require(!part.isEmpty(), refusal::noMoreData);
    transfer.position += part.size();
    return {QString::fromLatin1(transfer.encoded ? part : part.toBase64())};
}

Reply accessTaxFiles(DeviceState& device, const Fields& in) {
    TaxArchive& archive = device.taxArchive;
    if (in.integer(0, 0, 1) == 1)
        return nextPart(archive);
    archive.transfer = in.count() > 2 ? listTransfer(archive, in) : fileTransfer(archive, in.text(1));
    return {};
}

} // namespace

Commands taxFileCommands() {
    return {{128, accessTaxFiles}};
}

} // namespace vexo::sim
