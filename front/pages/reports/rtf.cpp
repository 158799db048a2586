#include "front/pages/reports/rtf.h"

#include "platform/code_page.h"

namespace vexo::front {
namespace {

constexpr const char* opening = R"({\rtf1\ansi\ansicpg1250\deff0)"
                                R"({\fonttbl{\f0\fmodern\fprq1\fcharset238 Courier New;}})"
                                "\r\n"
                                R"(\pard\f0\fs20)"
                                "\r\n";

void appendEscaped(QByteArray& document, char byte) {
    if (byte == '\\' || byte == '{' || byte == '}')
        document.append('\\').append(byte);
    else if (byte == '\t')
        document.append("\\tab ");
    else if (byte >= ' ' && byte <= '~')
        document.append(byte);
    else
        document.append("\\'").append(QByteArray(1, byte).toHex());
}

} // namespace

QByteArray toRtf(const QStringList& lines) {
    QByteArray document = opening;
    for (const QString& line : lines) {
        for (const char byte : encodeText(line))
            appendEscaped(document, byte);
        document.append("\\par\r\n");
    }
    return document.append("}\r\n");
}

} // namespace vexo::front
