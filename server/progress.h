// The progress events of a long operation: Init when this is created and Complete when it ends, so that no
// way out leaves a client's gauge hanging.
#pragma once

#include <QtGlobal>

namespace vexo {

class Events;

class Progress {
public:
    /// The first bar is the outer loop's and the second the inner one's. `Both` fires the first's event
    /// first.
    enum class Bar { First, Second, Both };

    Progress(Events& events, Bar bar);
    ~Progress();
    Q_DISABLE_COPY_MOVE(Progress)

    /// Fires Loop with the percentage, its fraction cut off. `total` is above 0.
    void report(qint64 done, qint64 total) const { report(bar_, done, total); }
    /// Moves only one of `Both`.
    void report(Bar bar, qint64 done, qint64 total) const;

private:
    Events& events_;
    Bar bar_;
};

} // namespace vexo
