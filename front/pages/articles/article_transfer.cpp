#include "front/pages/articles/article_transfer.h"

#include "front/core/action_runner.h"
#include "front/core/errors.h"
#include "front/link/device_link.h"
#include "front/pages/articles/article_commands.h"
#include "front/pages/articles/article_csv.h"
#include "front/pages/transfers/event_switches.h"
#include "platform/code_page.h"
#include "platform/files.h"

#include <QScopeGuard>

namespace vexo::front {
namespace {

constexpr int tickIntervalMs = 100;

/// Nothing shows the events of each frame, and over many articles they would take longer than the frames.
constexpr EventSwitches duringArticles{
    .sendCommand = false, .wait = false, .receiveAnswer = false, .statusChange = false, .error = false};

int countOf(const Rows& rows) {
    return static_cast<int>(rows.size());
}

bool isUnanswered(const Answer& answer) {
    return !answer && !answer.isRefusal();
}

void checkSendable(const Article& article) {
    try {
        for (const QString& text : {article.Bar1, article.Bar2, article.Bar3, article.Bar4, article.Name})
            checkText(keepingBrackets(text));
    } catch (const InputError& error) {
        throw InputError("PLU " + fieldText(article, ArticleField::PLU) + ": " + error.what());
    }
}

/// The exception ends in the log, so the status bar has to say why the loop has stopped.
[[noreturn]] void giveUp(DeviceLink& link, const QString& routine, const QString& plu, const Error& error) {
    const QString message = "PLU " + plu + ", " + error.what();
    link.showFailure(message);
    throw Error(exceptionText(routine, message));
}

} // namespace

ArticleTransfer::ArticleTransfer(ArticleTable& table, DeviceLink& link, ActionRunner& actions)
    : table_(table), link_(link), actions_(actions) {
    sinceTick_.start();
}

std::optional<PluRange> ArticleTransfer::findFirstAndLast() {
    PluRange range{.first = 1, .last = link_.MaxProgrammablePLU()};
    Answer answer;
    const ScopedEventSwitches quiet(link_.CSFP_ROU, duringArticles);
    try {
        answer = link_.execute(Command::Articles, {"F", {}});
        if (answer) {
            range.first = toInteger(answer.value());
            answer = link_.execute(Command::Articles, {"L", {}});
        }
        if (answer)
            range.last = toInteger(answer.value());
    } catch (const Error& error) {
        logError(QString("findFirstAndLast") + error.what());
    }
    if (isUnanswered(answer))
        return std::nullopt;
    return PluRange{.first = std::max(range.first, 1), .last = std::max(range.last, 0)};
}

void ArticleTransfer::ReadItems_inRange(PluRange range) {
    table_.clear();
    // The grid's work for an insertion grows with the table, so the rows reach it in batches.
    QList<Article> found;
    const auto showFound = [&] { table_.append(std::exchange(found, {})); };
    const auto showRest = qScopeGuard(showFound);
    const auto read = [&](int index) { return readItem(range.first + index, found); };
    const ScopedEventSwitches quiet(link_.CSFP_ROU, duringArticles);
    logged("ReadItems_inRange", [&] { repeat(range.last - range.first + 1, read, showFound); });
}

bool ArticleTransfer::readItem(int plu, QList<Article>& found) {
    const Answer answer = link_.execute(Command::Articles, {"R", QString::number(plu)});
    if (!answer)
        return answer.isRefusal();
    try {
        found.append(articleFromAnswer(plu, answer));
    } catch (const Error& error) {
        giveUp(link_, "ReadItem", QString::number(plu), error);
    }
    return true;
}

Sending ArticleTransfer::saveRows(const Rows& rows) {
    Sending sending{.total = countOf(rows)};
    for (const int row : rows) {
        checkSendable(table_.at(row));
        if (!actions_.keepGoing())
            return sending;
    }
    const ScopedEventSwitches quiet(link_.CSFP_ROU, duringArticles);
    repeat(sending.total, [&](int index) {
        const Article& article = table_.at(rows[index]);
        if (const Answer answer = SaveItem(article); !answer) {
            sending.stoppedAt = article;
            sending.failure = answer;
            return false;
        }
        ++sending.sent;
        return true;
    });
    return sending;
}

Answer ArticleTransfer::SaveItem(const Article& article) {
    if (article.VAT.isEmpty())
        giveUp(link_, "SaveItem", fieldText(article, ArticleField::PLU), Error("VAT: the field is empty"));
    return link_.execute(Command::Articles, programmingFields(article));
}

bool ArticleTransfer::DelAll() {
    if (!link_.execute(Command::Articles, {"D", "A", {}}))
        return false;
    table_.clear();
    return true;
}

bool ArticleTransfer::DelInRange(PluRange range) {
    if (!link_.execute(Command::Articles, {"D", QString::number(range.first), QString::number(range.last)}))
        return false;
    table_.remove(table_.rowsIn(range));
    return true;
}

bool ArticleTransfer::deleteRows(const Rows& rows) {
    Rows deleted;
    const auto removeDeleted = qScopeGuard([&] { table_.remove(deleted); });
    return repeat(countOf(rows), [&](int index) {
        if (!DeleteItem(table_.at(rows[index])))
            return false;
        deleted.append(rows[index]);
        return true;
    });
}

bool ArticleTransfer::DeleteItem(const Article& article) {
    return static_cast<bool>(
        link_.execute(Command::Articles, {"D", QString::number(article.PLU.value_or(0)), {}}));
}

bool ArticleTransfer::CreateCSV(const QString& fileName, const Rows& rows) {
    CsvFile file;
    const auto addLine = [&](int index) {
        file.add(table_.at(rows[index]));
        return true;
    };
    if (!repeat(countOf(rows), addLine))
        return false;
    if (const WriteResult written = replaceFile(fileName, file.contents()); !written)
        throw Error(written.error);
    return true;
}

bool ArticleTransfer::importFromCsv(const QString& fileName,
                                    const std::function<bool(const QStringList&)>& accept) {
    const std::optional<QByteArray> contents = readFile(fileName);
    if (!contents)
        throw Error("Can't read the file " + fileName);
    CsvImport file = parseArticlesCsv(
        *contents, [this](int done, int total) { return advance(done, total); }, deviceCodePage());
    if (!file.error.isEmpty())
        throw Error(file.error);
    if (file.stopped || (!file.changes.isEmpty() && !accept(file.changes)))
        return false;
    table_.assign(std::move(file.articles));
    OnProgress(1, 1);
    return true;
}

int ArticleTransfer::deviceCodePage() {
    // Every model so far has the ANSI code page, which is therefore also the guess before one is connected.
    return link_.model() == TDeviceModel::mc_Unknown ? ansiCodePage
                                                     : static_cast<int>(link_.CSFP_ROU.codePage());
}

bool ArticleTransfer::repeat(int total, const std::function<bool(int)>& step,
                             const std::function<void()>& onTick) {
    for (int index = 0; index < total; ++index)
        if (!step(index) || !advance(index + 1, total, onTick))
            return false;
    OnProgress(1, 1);
    return true;
}

bool ArticleTransfer::advance(int done, int total, const std::function<void()>& onTick) {
    if (sinceTick_.hasExpired(tickIntervalMs)) {
        if (onTick)
            onTick();
        OnProgress(done, total);
        // Counted from here, or a slow computer would do all this after every article.
        sinceTick_.start();
    }
    return actions_.keepGoing();
}

} // namespace vexo::front
