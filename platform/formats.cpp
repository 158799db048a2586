#include "platform/formats.h"

#include <QRegularExpression>

#include <mutex>
#include <utility>

namespace vexo {

namespace {

struct SharedFormats {
    std::mutex mutex;
    FormatSettings settings;
};

SharedFormats& shared() {
    static SharedFormats formats;
    return formats;
}

} // namespace

FormatSettings formatSettings() {
    const std::scoped_lock lock(shared().mutex);
    return shared().settings;
}

void updateFormatSettings(const std::function<void(FormatSettings&)>& change) {
    const std::scoped_lock lock(shared().mutex);
    change(shared().settings);
}

void setFormatSettings(const FormatSettings& settings) {
    updateFormatSettings([&](FormatSettings& formats) { formats = settings; });
}

std::optional<qint64> parseInteger64(QStringView text) {
    while (text.startsWith(' '))
        text = text.sliced(1);
    bool fits = false;
    const qint64 value = text.toLongLong(&fits);
    // Qt would pass over white space of any kind at both ends.
    if (!fits || text.front().isSpace() || !text.back().isDigit())
        return std::nullopt;
    return value;
}

std::optional<int> parseInteger(QStringView text) {
    const std::optional<qint64> value = parseInteger64(text);
    if (!value || !std::in_range<int>(*value))
        return std::nullopt;
    return int(*value);
}

std::optional<double> parseReal(QStringView text) {
    static const QRegularExpression number(R"(\A[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?\z)");
    const QChar separator = formatSettings().DecimalSeparator;
    if (separator != '.' && text.contains('.'))
        return std::nullopt;
    const QString plain = text.trimmed().toString().replace(separator, '.');
    bool fits = false;
    const double value = plain.toDouble(&fits);
    if (!fits || !number.match(plain).hasMatch())
        return std::nullopt;
    return value;
}

QString formatReal(double value) {
    const QStringList parts = QString::number(value == 0 ? 0 : value, 'g', 15).split('e');
    const QString digits = QString(parts[0]).replace('.', formatSettings().DecimalSeparator);
    return parts.size() == 1 ? digits : digits + 'E' + QString::number(parts[1].toInt());
}

} // namespace vexo
