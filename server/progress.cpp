#include "server/progress.h"

#include "platform/automation/host.h"
#include "server/events.h"
#include "server/settings.h"

namespace vexo {
namespace {

constexpr int full = 100;

} // namespace

Progress::Progress(Events& events, Bar bar) : events_(events), bar_(bar) {
    if (bar_ != Bar::Second && events_.switches().active_OnFirstProgress_Init)
        events_.host_.OnFirstProgress_Init(0, full, 0);
    if (bar_ != Bar::First && events_.switches().active_OnSecondProgress_Init)
        events_.host_.OnSecondProgress_Init(0, full, 0);
}

Progress::~Progress() {
    if (bar_ != Bar::Second && events_.switches().active_OnFirstProgress_Complete)
        events_.host_.OnFirstProgress_Complete();
    if (bar_ != Bar::First && events_.switches().active_OnSecondProgress_Complete)
        events_.host_.OnSecondProgress_Complete();
}

void Progress::report(Bar bar, qint64 done, qint64 total) const {
    const int position = static_cast<int>(done * full / total);
    if (bar != Bar::Second && events_.switches().active_OnFirstProgress_Loop)
        events_.host_.OnFirstProgress_Loop(position);
    if (bar != Bar::First && events_.switches().active_OnSecondProgress_Loop)
        events_.host_.OnSecondProgress_Loop(position);
}

} // namespace vexo
