#include "front/pages/parameters/rate_edit.h"

#include "front/language/messages.h"
#include "front/widgets/controls.h"
#include "platform/formats.h"

namespace vexo::front {

QLineEdit* makeRateEdit(const QString& name, const QString& text, const TErrorMessages& errMsg) {
    QLineEdit* edit = makeEdit(name, {.text = text, .alignRight = true, .width = narrowEditWidth});
    checkOnLeaving(edit, [&errMsg](const QString& typed) {
        const bool acceptable = typed.trimmed().isEmpty() || parseReal(typed).value_or(-1) >= 0;
        return acceptable ? QString() : errMsg.msgPositiveRealOnly;
    });
    return edit;
}

} // namespace vexo::front
