#include "platform/message_box.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace vexo {
namespace {

// Boxes may be asked for on any thread, while the presenter is changed on the main thread.
struct Presenter {
    std::mutex mutex;
    MessagePresenter present;
};

Presenter& installed() {
    static Presenter presenter;
    return presenter;
}

MessagePresenter currentPresenter() {
    const std::scoped_lock lock(installed().mutex);
    return installed().present;
}

MessagePresenter exchangePresenter(MessagePresenter next) {
    const std::scoped_lock lock(installed().mutex);
    return std::exchange(installed().present, std::move(next));
}

} // namespace

MessageBox::Answer showMessageBox(const MessageBox& box) {
    if (const MessagePresenter present = currentPresenter())
        return present(box);
    const QString line = box.caption.isEmpty() ? box.text : box.caption + ": " + box.text;
    std::fprintf(stderr, "%s\n", qUtf8Printable(line));
    return MessageBox::Answer::Nobody;
}

ScopedMessagePresenter::ScopedMessagePresenter(MessagePresenter presenter)
    : previous_(exchangePresenter(std::move(presenter))) {}

ScopedMessagePresenter::~ScopedMessagePresenter() {
    exchangePresenter(std::move(previous_));
}

} // namespace vexo
