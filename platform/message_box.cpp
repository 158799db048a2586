#include "platform/message_box.h"

#include <cstdio>
#include <utility>

namespace vexo {
namespace {

MessagePresenter& currentPresenter() {
    static MessagePresenter presenter;
    return presenter;
}

} // namespace

MessageBox::Answer showMessageBox(const MessageBox& box) {
    if (currentPresenter())
        return currentPresenter()(box);
    const QString line = box.caption.isEmpty() ? box.text : box.caption + ": " + box.text;
    std::fprintf(stderr, "%s\n", qUtf8Printable(line));
    return MessageBox::Answer::Nobody;
}

ScopedMessagePresenter::ScopedMessagePresenter(MessagePresenter presenter)
    : previous_(std::exchange(currentPresenter(), std::move(presenter))) {}

ScopedMessagePresenter::~ScopedMessagePresenter() {
    currentPresenter() = std::move(previous_);
}

} // namespace vexo
