#include "front/pages/reports/transcript.h"

#include "front/widgets/controls.h"

#include <QPlainTextEdit>

namespace vexo::front {

Transcript::Transcript(const QString& memoName) : memo_(makeMemo(memoName)) {}

void Transcript::append(const QString& line) {
    lines_.append(line);
    // The memo takes an empty first line for no line at all.
    memo_->appendPlainText(line.isEmpty() && lines_.size() == 1 ? " " : line);
}

void Transcript::clear() {
    lines_.clear();
    memo_->clear();
}

} // namespace vexo::front
