#include "front/pages/reports/transcript.h"

#include "front/widgets/controls.h"

#include <QPlainTextEdit>

namespace vexo::front {
namespace {

constexpr int flushDelayMs = 100;

} // namespace

Transcript::Transcript(const QString& memoName) : memo_(makeMemo(memoName)) {
    flushTimer_.setSingleShot(true);
    flushTimer_.callOnTimeout([this] { flush(); });
}

void Transcript::append(const QString& line) {
    lines_.append(line);
    if (!flushTimer_.isActive())
        flushTimer_.start(flushDelayMs);
}

void Transcript::flush() {
    if (shownCount_ < lines_.size())
        memo_->appendPlainText(lines_.sliced(shownCount_).join('\n'));
    shownCount_ = lines_.size();
}

void Transcript::clear() {
    lines_.clear();
    shownCount_ = 0;
    memo_->clear();
}

} // namespace vexo::front
