#include "server/wrapper_code/wrapper_code.h"

#include "device/catalogue/command.h"
#include "device/command_numbers.h"
#include "platform/files.h"
#include "server/wrapper_code/wrapper.h"

namespace vexo {
namespace {

QStringList namesOf(const TIOParameters& parameters) {
    QStringList names;
    for (const TIOItem& parameter : parameters)
        names += parameter.Name;
    return names;
}

} // namespace

QStringList linePerName(const QString& pattern, const QStringList& names) {
    QStringList lines;
    for (const QString& name : names)
        lines += pattern.arg(name);
    return lines;
}

QStringList withCommentColumn(QStringList head) {
    qsizetype width = 0;
    for (const QString& line : head)
        width = std::max(width, line.size());
    for (QString& line : head)
        line = line.leftJustified(width + 1) + "//";
    return head;
}

QString wrapperCode(const TCommandsItem& command, const QString& name, automation::TCodeType language) {
    if (command.oParams.empty())
        return {};
    const bool readsVariable = command.Value() == cmd::deviceVariable && name.contains("Get_");
    const Wrapper wrapper{
        .command = name,
        .inputs = readsVariable ? QStringList() : namesOf(command.iParams),
        .outputs = namesOf(command.oParams),
    };
    switch (language) {
    case automation::TCodeType::Delphi:
        return joinLines(delphiLines(wrapper));
    case automation::TCodeType::CSharp:
        return joinLines(csharpLines(wrapper));
    }
    return {};
}

} // namespace vexo
