// How documents look on the simulated paper.
#pragma once

#include "tests/simulator/state/device_state.h"

namespace vexo::sim {

QString centred(const QString& text);
/// One line with `right` at the right margin.
QString columns(const QString& left, const QString& right);
QString amountLine(const QString& label, Money amount);
QString separatingLine(QChar symbol = '-');
QString vatLetter(int group);

/// The lines that every document begins with, and those that it ends with.
QStringList documentHead(const DeviceState& device);
QStringList documentFoot(const DeviceState& device, DocumentType type);

void printLines(DeviceState& device, const QStringList& lines);
/// Prints `body` between head and foot and enters it in the journal. A Z report is signed.
const Document& issueDocument(DeviceState& device, DocumentType type, const QString& title,
                              const QStringList& body);

} // namespace vexo::sim
