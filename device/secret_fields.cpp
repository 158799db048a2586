#include "device/secret_fields.h"

#include "device/command_numbers.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <limits>

namespace vexo {
namespace {

constexpr int toTheEnd = std::numeric_limits<int>::max();

/// Fields count from 0; the default range is empty.
struct FieldRange {
    int first = 0;
    int last = -1;

    bool contains(int field) const { return field >= first && field <= last; }
};

struct SecretFields {
    int command;
    /// The row holds only when the request's first field is one of `secretParameters`.
    bool byParameterName = false;
    FieldRange request;
    FieldRange answer;
};

constexpr std::array<SecretFields, 4> secretFields{{
    {.command = cmd::openFiscalReceipt, .request = {1, 1}},
    {.command = cmd::setOperatorPassword, .request = {1, toTheEnd}},
    {.command = cmd::serviceOperations, .request = {1, toTheEnd}},
    {.command = cmd::deviceVariable, .byParameterName = true, .request = {2, 2}, .answer = {1, 1}},
}};

constexpr std::array secretParameters{"OperPasw", "WLAN_AP_Password", "APN_Pass", "SimPin", "BthPinCode"};

const QRegularExpression& separatorPattern(FieldSeparators separators) {
    static const QRegularExpression tabs("\t");
    static const QRegularExpression asWritten(R"(\[(?:TAB|HT|\\t|\\09)\]|\\t|\t)",
                                              QRegularExpression::CaseInsensitiveOption);
    return separators == FieldSeparators::Tabs ? tabs : asWritten;
}

const SecretFields* rowOf(int command) {
    const auto row = std::ranges::find(secretFields, command, &SecretFields::command);
    return row == secretFields.end() ? nullptr : &*row;
}

bool namesSecretParameter(const QString& request, FieldSeparators separators) {
    const QString name = request.left(request.indexOf(separatorPattern(separators))).trimmed();
    return std::ranges::any_of(secretParameters, [&](const char* secret) {
        return name.compare(QLatin1String(secret), Qt::CaseInsensitive) == 0;
    });
}

QString masked(const QString& data, FieldRange range, FieldSeparators separators) {
    QString result = data;
    auto ends = separatorPattern(separators).globalMatch(data);
    qsizetype start = 0;
    for (int field = 0; start < data.size(); ++field) {
        const QRegularExpressionMatch separator = ends.hasNext() ? ends.next() : QRegularExpressionMatch();
        const qsizetype end = separator.hasMatch() ? separator.capturedStart() : data.size();
        if (range.contains(field))
            std::fill(result.begin() + start, result.begin() + end, QLatin1Char(secretMask));
        start = end + separator.capturedLength();
    }
    return result;
}

} // namespace

bool involvesSecret(int command, const QString& request, FieldSeparators separators) {
    const SecretFields* row = rowOf(command);
    return row && (!row->byParameterName || namesSecretParameter(request, separators));
}

bool mayInvolveSecret(int command) {
    return rowOf(command) != nullptr;
}

QString maskRequest(int command, const QString& request, FieldSeparators separators) {
    return involvesSecret(command, request, separators) ? masked(request, rowOf(command)->request, separators)
                                                        : request;
}

QString maskAnswer(int command, const QString& request, const QString& answer) {
    return involvesSecret(command, request, FieldSeparators::AsWritten) ? maskAnswer(command, answer)
                                                                        : answer;
}

QString maskAnswer(int command, const QString& answer) {
    const SecretFields* row = rowOf(command);
    return row ? masked(answer, row->answer, FieldSeparators::Tabs) : answer;
}

} // namespace vexo
