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

/// Groups that hold no text of the document.
constexpr const char* destinations[] = {"fonttbl", "colortbl", "stylesheet", "info",
                                        "pict",    "header",   "footer"};

bool isLetter(char byte) {
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z');
}

bool isDigit(char byte) {
    return byte >= '0' && byte <= '9';
}

/// Reads the control word at `at`, just past its backslash, and its delimiter.
QByteArrayView controlWord(QByteArrayView document, qsizetype& at) {
    const qsizetype start = at;
    while (at < document.size() && isLetter(document[at]))
        ++at;
    const QByteArrayView word = document.sliced(start, at - start);
    if (at < document.size() && document[at] == '-')
        ++at;
    while (at < document.size() && isDigit(document[at]))
        ++at;
    if (at < document.size() && document[at] == ' ')
        ++at;
    return word;
}

bool opensDestination(QByteArrayView document, qsizetype at) {
    if (document.sliced(at).startsWith("\\*"))
        return true;
    for (const char* destination : destinations)
        if (document.sliced(at).startsWith(QByteArray("\\") + destination))
            return true;
    return false;
}

qsizetype endOfGroup(QByteArrayView document, qsizetype at) {
    for (int depth = 0; at < document.size(); ++at) {
        if (document[at] == '\\')
            ++at;
        else if (document[at] == '{')
            ++depth;
        else if (document[at] == '}' && --depth == 0)
            return at + 1;
    }
    return at;
}

} // namespace

bool isRtf(QByteArrayView contents) {
    return contents.startsWith("{\\rtf");
}

QByteArray textOfRtf(QByteArrayView document) {
    QByteArray text;
    for (qsizetype at = 0; at < document.size();) {
        const char byte = document[at];
        if (byte == '{' && opensDestination(document, at + 1)) {
            at = endOfGroup(document, at);
        } else if (byte == '\\' && at + 1 < document.size()) {
            const char next = document[++at];
            if (next == '\'' && at + 2 < document.size()) {
                text.append(QByteArray::fromHex(document.sliced(at + 1, 2).toByteArray()).left(1));
                at += 3;
            } else if (isLetter(next)) {
                const QByteArrayView word = controlWord(document, at);
                if (word == "par" || word == "line")
                    text.append('\n');
                else if (word == "tab")
                    text.append('\t');
            } else {
                if (next == '\\' || next == '{' || next == '}')
                    text.append(next);
                ++at;
            }
        } else {
            if (byte != '{' && byte != '}' && byte != '\r' && byte != '\n')
                text.append(byte);
            ++at;
        }
    }
    return text;
}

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
