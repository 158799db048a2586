#include "scripting/language/row_text.h"

#include "common/misc.h"
#include "platform/formats.h"

#include <limits>

namespace vexo {
namespace {

struct Symbol {
    QStringView name;
    QStringView value;
};

constexpr Symbol escapes[] = {{u"\\t", u"\t"}, {u"\\n", u"\n"}, {u"\\r", u"\r"}};

constexpr Symbol bracketSymbols[] = {
    {u"LF", u"\n"}, {u"\\N", u"\n"}, {u"TAB", u"\t"},        {u"HT", u"\t"},           {u"\\T", u"\t"},
    {u"CR", u"\r"}, {u"\\R", u"\r"}, {u"NEW LINE", u"\r\n"}, {u"LINE BREAK", u"\r\n"},
};

QString bracketSymbolValue(QStringView name) {
    for (const Symbol& symbol : bracketSymbols) {
        if (name.compare(symbol.name, Qt::CaseInsensitive) == 0)
            return symbol.value.toString();
    }
    if (name.size() != 3)
        return name.toString();
    const int code = name.front() == '\\' ? TFDMisc::hexToByte(name.mid(1).toLatin1()) : 0;
    return code >= 1 && code <= ' ' ? QString(QChar(code)) : QString();
}

} // namespace

std::optional<QStringView> takeUntil(QStringView& text, QChar separator) {
    const qsizetype end = text.indexOf(separator);
    if (end < 0)
        return std::nullopt;
    const QStringView taken = text.first(end);
    text = text.mid(end + 1);
    return taken;
}

std::optional<quint16> parseCommandNumber(QStringView text) {
    const auto number = parseInteger(text);
    if (!number || *number < 0 || *number > std::numeric_limits<quint16>::max())
        return std::nullopt;
    return quint16(*number);
}

std::optional<QString> replace_SpecialSymbols(QStringView text) {
    text = withoutBlanks(text);
    QString result;
    while (const auto plain = takeUntil(text, '[')) {
        const auto name = takeUntil(text, ']');
        // The "]" of a later symbol closes nothing; taken for the end, it would swallow a field's TAB.
        if (!name || name->contains(u"[\\"))
            return std::nullopt;
        result += *plain;
        result += bracketSymbolValue(*name);
    }
    result += text;
    for (const Symbol& escape : escapes)
        result.replace(escape.name.toString(), escape.value.toString(), Qt::CaseInsensitive);
    return result;
}

} // namespace vexo
