#include "scripting/language/script_run.h"

#include "common/misc.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "scripting/language/row_text.h"
#include "scripting/script_engine.h"

#include <algorithm>

namespace vexo {
namespace {

QString keyOf(QStringView name) {
    return name.toString().toLower();
}

template <typename Value>
Value* findByName(std::unordered_map<QString, Value>& map, QStringView name) {
    const auto found = map.find(keyOf(name));
    return found == map.end() ? nullptr : &found->second;
}

} // namespace

QStringView takeField(QStringView& arguments, QChar separator) {
    return required(takeUntil(arguments, separator), err::scriptSyntax);
}

ScriptRun::ScriptRun(TScriptEngine& interpreter, const QString& script)
    : engine(interpreter), rows_(splitLines(script)) {
    for (int index = 0; index < rowCount(); ++index) {
        QStringView text = withoutTrailingBlanks(row(index));
        if (text.startsWith(':') || text.startsWith(u"goto:", Qt::CaseInsensitive)) {
            takeUntil(text, ':');
            cycleEnds_[keyOf(text)].append(index);
        }
    }
}

QStringView ScriptRun::row(int index) const {
    return index >= 0 && index < rowCount() ? withoutLeadingBlanks(rows_[index]) : QStringView();
}

void ScriptRun::continueAt(int index) {
    engine.currentIndex = index - 1;
}

std::optional<int> ScriptRun::findCycleEnd(QStringView label) const {
    const QList<int> ends = cycleEnds_.value(keyOf(withoutTrailingBlanks(label)));
    const auto next = std::upper_bound(ends.begin(), ends.end(), engine.currentIndex);
    return next == ends.end() ? std::nullopt : std::optional(*next);
}

TMyVar* ScriptRun::find_Variable(QStringView name) {
    return findByName(variables_, name);
}

TMyVar& ScriptRun::variable(QStringView name) {
    TMyVar* found = find_Variable(name);
    require(found != nullptr, err::scriptSyntax);
    return *found;
}

TMyVar& ScriptRun::variable(QStringView name, TValueTypes type) {
    TMyVar& found = variable(name);
    require(found.ValueType == type, err::scriptSyntax);
    return found;
}

void ScriptRun::addVariable(QStringView name, const TMyVar& variable) {
    variables_.try_emplace(keyOf(name), variable);
}

TLabelSupportWhileCycle* ScriptRun::findLabel(QStringView name) {
    return findByName(labels_, name);
}

void ScriptRun::setLabel(QStringView name, const TLabelSupportWhileCycle& label) {
    labels_[keyOf(name)] = label;
}

bool ScriptRun::ask(const QString& question, bool yesByDefault) const {
    const MessageBox::Answer answer = showMessageBox({
        .text = question,
        .caption = engine.misc->myMessagesCaption,
        .icon = MessageBox::Icon::Question,
        .buttons = yesByDefault ? MessageBox::Buttons::YesNoDefaultYes : MessageBox::Buttons::YesNoDefaultNo,
    });
    if (answer == MessageBox::Answer::Nobody)
        throw RowFailure{.code = err::notSupported, .fatal = true};
    return answer == MessageBox::Answer::Yes;
}

} // namespace vexo
