#include "platform/text.h"

namespace vexo {

QString trimBlanks(QStringView text) {
    return withoutBlanks(text).toString();
}

QStringView withoutLeadingBlanks(QStringView text) {
    while (!text.isEmpty() && text.front() <= ' ')
        text = text.mid(1);
    return text;
}

QStringView withoutTrailingBlanks(QStringView text) {
    while (!text.isEmpty() && text.back() <= ' ')
        text.chop(1);
    return text;
}

QStringView withoutBlanks(QStringView text) {
    return withoutTrailingBlanks(withoutLeadingBlanks(text));
}

} // namespace vexo
