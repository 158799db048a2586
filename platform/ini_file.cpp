#include "platform/ini_file.h"

#include "platform/code_page.h"
#include "platform/formats.h"

namespace vexo {
namespace {

constexpr QByteArrayView byteOrderMark = "\xEF\xBB\xBF";

/// Whether `line`, up to the first `terminator`, is `name`.
bool isNamed(QStringView line, QChar terminator, const QString& name) {
    const qsizetype end = line.indexOf(terminator);
    return end >= 0 && line.first(end).trimmed().compare(name, Qt::CaseInsensitive) == 0;
}

} // namespace

IniFile::IniFile(const QString& text) : lines_(splitLines(text)) {}

IniFile IniFile::load(const QString& path) {
    return parse(readFile(path).value_or(QByteArray()));
}

IniFile IniFile::parse(const QByteArray& bytes) {
    if (bytes.startsWith(byteOrderMark))
        return IniFile(QString::fromUtf8(bytes.sliced(byteOrderMark.size())));
    return IniFile(decodeText(bytes));
}

WriteResult IniFile::save(const QString& path) const {
    const QString contents = text();
    const QByteArray ansi = encodeText(contents);
    // Values include paths, and a path with one letter replaced names another file.
    if (decodeText(ansi) != contents)
        return replaceFile(path, byteOrderMark.toByteArray() + contents.toUtf8());
    return replaceFile(path, ansi);
}

QString IniFile::text() const {
    return joinLines(lines_);
}

IniFile::Place IniFile::find(const QString& section, const QString& key) const {
    Place place;
    for (qsizetype index = 0; index < lines_.size(); ++index) {
        const QStringView line = QStringView(lines_[index]).trimmed();
        const bool inSection = place.sectionEnd >= 0;
        if (line.startsWith('[')) {
            if (inSection)
                break;
            if (isNamed(line.sliced(1), ']', section))
                place.sectionEnd = index + 1;
        } else if (inSection && !line.isEmpty()) {
            place.sectionEnd = index + 1;
            if (place.keyLine < 0 && isNamed(line, '=', key))
                place.keyLine = index;
        }
    }
    return place;
}

std::optional<QString> IniFile::value(const QString& section, const QString& key) const {
    const Place place = find(section, key);
    if (place.keyLine < 0)
        return std::nullopt;
    const QString& line = lines_[place.keyLine];
    return line.sliced(line.indexOf('=') + 1).trimmed();
}

QString IniFile::readString(const QString& section, const QString& key, const QString& fallback) const {
    return value(section, key).value_or(fallback);
}

int IniFile::readInteger(const QString& section, const QString& key, int fallback) const {
    return parseInteger(readString(section, key)).value_or(fallback);
}

bool IniFile::readBool(const QString& section, const QString& key, bool fallback) const {
    return readInteger(section, key, fallback ? 1 : 0) != 0;
}

void IniFile::writeString(const QString& section, const QString& key, const QString& value) {
    const QString line = key + '=' + splitLines(value).join(' ');
    const Place place = find(section, key);
    if (place.keyLine >= 0)
        lines_[place.keyLine] = line;
    else if (place.sectionEnd >= 0)
        lines_.insert(place.sectionEnd, line);
    else
        lines_ << '[' + section + ']' << line;
}

void IniFile::writeInteger(const QString& section, const QString& key, qint64 value) {
    writeString(section, key, QString::number(value));
}

void IniFile::writeBool(const QString& section, const QString& key, bool value) {
    writeInteger(section, key, value ? 1 : 0);
}

} // namespace vexo
