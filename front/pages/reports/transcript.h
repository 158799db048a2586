// Lines read from the device, and the memo that shows them. Files are written from the lines, because a
// text widget changes CRs and non-breaking spaces.
#pragma once

#include <QStringList>
#include <QTimer>

class QPlainTextEdit;

namespace vexo::front {

class Transcript {
public:
    /// The memo is for a layout to take over.
    explicit Transcript(const QString& memoName);

    QPlainTextEdit* memo() const { return memo_; }
    const QStringList& lines() const { return lines_; }
    bool isEmpty() const { return lines_.isEmpty(); }

    /// The memo follows a moment later, because painting it costs far more than reading a line.
    void append(const QString& line);
    /// Brings the memo up to date now.
    void flush();
    void clear();

private:
    QPlainTextEdit* memo_;
    QStringList lines_;
    qsizetype shownCount_ = 0;
    QTimer flushTimer_;
};

} // namespace vexo::front
