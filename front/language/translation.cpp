#include "front/core/errors.h"
#include "front/language/language_file.h"
#include "front/language/language_support.h"
#include "front/language/translatables.h"
#include "front/link/fields.h"

#include <QWidget>

namespace vexo::front {
namespace {

const Translatable* find(const QList<Translatable>& targets, const QString& name) {
    for (const Translatable& target : targets)
        if (target.name.compare(name, Qt::CaseInsensitive) == 0)
            return &target;
    return nullptr;
}

void translateControl(const Translatable& control, const QDomElement& element, const QString& language) {
    if (StringToCaseSelect(attributeOf(element, "vcl_class"), {control.kind}) < 0)
        return;
    if (control.setText) {
        control.setText(attributeOf(element, language));
        return;
    }
    QList<ListItem> items;
    forCountedChildren(element, [&](const QDomElement& item) {
        items.append({.text = attributeOf(item, language),
                      .root = item.attribute("ownerID") == element.attribute("ID")});
    });
    if (!items.isEmpty())
        control.setItems(items);
}

void doForm(const QList<Translatable>& controls, const QDomElement& section, const QString& language) {
    forCountedChildren(section, [&](const QDomElement& element) {
        try {
            if (const Translatable* control = find(controls, element.tagName()))
                translateControl(*control, element, language);
        } catch (const Error&) {
            // One damaged element costs only its own translation.
        }
    });
}

void TranslateDB(const QList<Translatable>& fields, const QDomElement& section, const QString& language) {
    forCountedChildren(section, [&](const QDomElement& element) {
        if (const Translatable* field = find(fields, element.tagName()))
            field->setText(attributeOf(element, language));
    });
}

/// Messages go by their position, whatever the elements are called.
void TranslateResourses(const QList<Translatable>& messages, const QDomElement& section,
                        const QString& language) {
    auto message = messages.begin();
    forCountedChildren(section, [&](const QDomElement& element) {
        if (message != messages.end())
            (message++)->setText(attributeOf(element, language));
    });
}

} // namespace

void TLangSupport::translateFromXmlFile(const QString& Language, const QDomDocument& document) {
    logged("translateFromXmlFile", [&] {
        for (const QDomElement& section : sectionsOf(document)) {
            const auto is = [](const QString& text, const QString& name) {
                return StringToCaseSelect(text, {name}) == 0;
            };
            if (is(section.tagName(), "FORM") && is(section.attribute("Name"), form_.objectName()))
                prefixed("TranslateForm:doForm:", [&] { doForm(controlsOf(form_), section, Language); });
            else if (is(section.tagName(), "DataModule"))
                prefixed("TranslateDB:", [&] { TranslateDB(fieldsOf(tableOwners_), section, Language); });
            else if (is(section.tagName(), "RESOURCE"))
                prefixed("TranslateResourses:",
                         [&] { TranslateResourses(messagesOf(errMsg_), section, Language); });
        }
    });
}

} // namespace vexo::front
