// Moves articles between the table and the device or a file. It knows no widgets: the page asks the user
// and announces the outcome.
#pragma once

#include "front/link/answer.h"
#include "front/pages/articles/article_table.h"

#include <QElapsedTimer>

#include <functional>

namespace vexo::front {

class ActionRunner;
class DeviceLink;

/// How far a send of rows went.
struct Sending {
    int sent = 0;
    int total = 0;
    /// Of the row at which a failed call stopped the send; nothing when it ran its course or was stopped.
    std::optional<Article> stoppedAt;
    /// Of that row's call.
    Answer failure;

    bool isComplete() const { return sent == total; }
};

/// For use inside an action. A Boolean result is true when all was done; it is false after Stop, and after a
/// failed call, whose message the link has shown.
class ArticleTransfer {
public:
    ArticleTransfer(ArticleTable& table, DeviceLink& link, ActionRunner& actions);

    /// Called about ten times a second, and at the end of a loop that has run its course.
    std::function<void(int done, int total)> OnProgress;

    /// What the device won't tell is taken from the model's limits. Nothing when it does not answer.
    std::optional<PluRange> findFirstAndLast();
    /// Replaces the table. Only a number that the device itself refuses is taken for a gap.
    void ReadItems_inRange(PluRange range);
    /// Throws `InputError`, with nothing sent, when a text of any of the rows can't be sent.
    Sending saveRows(const Rows& rows);

    bool DelAll();
    bool DelInRange(PluRange range);
    /// One by one. Each row that the device has deleted leaves the table, however the loop ends.
    bool deleteRows(const Rows& rows);

    /// Both throw `Error` and then, as after Stop, have changed nothing.
    bool CreateCSV(const QString& fileName, const Rows& rows);
    /// A file whose articles the device would get otherwise than written replaces the table only when
    /// `accept`, given what would change, agrees.
    bool importFromCsv(const QString& fileName, const std::function<bool(const QStringList&)>& accept);

private:
    /// Runs the step for 0 to `total` - 1, until it fails or the user stops it.
    bool repeat(int total, const std::function<bool(int)>& step, const std::function<void()>& onTick = {});
    bool advance(int done, int total, const std::function<void()>& onTick = {});
    bool readItem(int plu, QList<Article>& found);
    Answer SaveItem(const Article& article);
    int deviceCodePage();
    bool DeleteItem(const Article& article);

    ArticleTable& table_;
    DeviceLink& link_;
    ActionRunner& actions_;
    QElapsedTimer sinceTick_;
};

} // namespace vexo::front
