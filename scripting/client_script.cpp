#include "scripting/client_script.h"

#include "common/misc.h"
#include "device/secret_fields.h"
#include "platform/files.h"
#include "platform/formats.h"
#include "scripting/language/row_forms.h"
#include "scripting/language/row_text.h"

#include <algorithm>

namespace vexo {
namespace {

using enum TIdentType;

QStringView withoutFields(QStringView text, int count) {
    for (; count > 0; --count) {
        if (!takeUntil(text, ':'))
            return text.last(0);
    }
    return text;
}

/// The statement behind a line's conditions, branch keywords and comment marks: a row that was commented
/// out holds as good a password as any.
ScriptRow statementOf(QStringView line) {
    for (;;) {
        line = withoutLeadingBlanks(line);
        const ScriptRow row = identifyRow(line);
        if (line.startsWith(u"then:", Qt::CaseInsensitive) || line.startsWith(u"else:", Qt::CaseInsensitive))
            line = withoutFields(line, 1);
        else if (isComparison(row.kind))
            line = withoutFields(row.arguments, 3);
        else if (row.kind == it_Comments)
            line = row.arguments;
        else
            return row;
    }
}

/// The interpreter trims a command's data before it expands the data's symbols. A control character that a
/// symbol wrote at the start of the data therefore goes back into a symbol, which the trimming passes over.
QString keepControlsOpeningData(const QString& line) {
    const ScriptRow row = statementOf(line);
    const qsizetype comma = row.kind == it_FPCommand ? row.arguments.indexOf(',') : -1;
    if (comma < 0)
        return line;
    qsizetype end = row.arguments.data() - line.data() + comma + 1;
    QString kept = line.first(end);
    for (; end < line.size() && line.at(end) <= ' '; ++end) {
        const QChar character = line.at(end);
        kept += character == ' '
                    ? QString(character)
                    : QString("[\\%1]").arg(uint(character.unicode()), 2, 16, QChar('0')).toUpper();
    }
    return kept + line.sliced(end);
}

QString rewriteLine(QString line) {
    line = TFDMisc::prepare_InputForSpecialSymbols(line.replace('\t', "\\t"));
    const qsizetype comma = line.indexOf(',');
    if (comma >= 0 && parseInteger(QStringView(line).first(comma)) && !line.endsWith('\t'))
        line += '\t';
    line.replace('\t', "[\\t]").replace('\n', "[\\n]").replace('\r', "[\\r]");
    return keepControlsOpeningData(trimBlanks(line));
}

bool sendsSecretVariable(const QString& line) {
    ScriptRow row = statementOf(line);
    if (row.kind != it_FPCommandWitVar && row.kind != it_FPCommandWitVar2)
        return false;
    const auto numberText = takeUntil(row.arguments, row.kind == it_FPCommandWitVar ? ':' : '{');
    const auto number = parseInteger(withoutBlanks(numberText.value_or(QStringView())));
    return number && mayInvolveSecret(*number);
}

QString maskLine(const QString& line, bool maskValues) {
    const ScriptRow row = statementOf(line);
    if (row.kind == it_FPCommand || row.kind == it_FPCommandWitVar2) {
        QStringView data = row.arguments;
        const auto number = parseInteger(withoutBlanks(takeUntil(data, ',').value_or(QStringView())));
        if (number)
            return line.chopped(data.size()) +
                   maskRequest(*number, data.toString(), FieldSeparators::AsWritten);
    }
    const bool givesValue = row.kind == it_Var_Create || row.kind == it_Var_Modification ||
                            row.kind == it_Var_ConcatVarAndValue || row.kind == it_Var_Padding;
    if (!maskValues || !givesValue)
        return line;
    const qsizetype length = withoutFields(row.arguments, 1).size();
    return line.chopped(length) + QString(length, secretMask);
}

} // namespace

QString rewriteClientScript(const QString& script) {
    QStringList lines = splitLines(script);
    for (QString& line : lines)
        line = rewriteLine(line);
    return joinLines(lines);
}

QString maskClientScript(const QString& script) {
    const QStringList lines = splitLines(script);
    const bool maskValues = std::ranges::any_of(lines, sendsSecretVariable);
    // Masking keeps a line's length, so it is done in place and the client's line ends stay.
    QString masked = script;
    qsizetype start = 0;
    for (const QString& line : lines) {
        masked.replace(start, line.size(), maskLine(line, maskValues));
        start += line.size();
        start += QStringView(script).mid(start).startsWith(u"\r\n") ? 2 : 1;
    }
    return masked;
}

} // namespace vexo
