#include "front/pages/settings/keys_page.h"

#include "front/widgets/controls.h"

#include <QTableView>

namespace vexo::front {
namespace {

struct KeyControls {
    Group* group;
    Binding percentage;
    Binding sum;
    Binding forbidden;
};

Binding hundredths(Group* group, const QString& name, const QString& caption) {
    return asScaled(group->add(caption, makeEdit(name, {.maxLength = 9, .alignRight = true})), 2,
                    Rounding::TowardZero);
}

/// `kind` is "Surcharge" or "Discount".
KeyControls makeKey(const QString& kind, const QString& boxName) {
    auto* group = new Group("grpb" + kind);
    return {.group = group,
            .percentage = hundredths(group, "led" + kind + "Value", kind + " in %:"),
            .sum = hundredths(group, "led" + kind + "Sum", kind + " in sum:"),
            .forbidden = asFlag(group->add(makeCheckBox(boxName, kind + " forbidden")))};
}

} // namespace

KeysPage::KeysPage(const PageContext& context)
    : SettingsPage(context, "tsKeys", "Keys"), mtKeys_(addList({.table = "mtKeys",
                                                                .grid = "dbgKeys",
                                                                .parameter = "KTxx_PluCode",
                                                                .kind = NumberedList::Kind::PluCodes,
                                                                .idLabel = "KT Key",
                                                                .maxLength = 5})) {
    const KeyControls surcharge = makeKey("Surcharge", "chbSurchEnabled");
    const KeyControls discount = makeKey("Discount", "chbDiscEnabled");
    add(columns({surcharge.group, discount.group}));
    addGrowing(mtKeys_->makeView());
    add(row(
        {actionButton("bbtnSaveKeys", "Save configuration", [this] { saveSettings(mtKeys_->writes()); })}));

    settings.add({
        {.name = "KeyNDB_value", .binding = surcharge.sum},
        {.name = "KeyNDB_percentage", .binding = surcharge.percentage},
        {.name = "KeyOTS_value", .binding = discount.sum},
        {.name = "KeyOTS_percentage", .binding = discount.percentage},
        {.name = "KeyNDB_forbidden", .binding = surcharge.forbidden},
        {.name = "KeyOTS_forbidden", .binding = discount.forbidden},
    });
}

void KeysPage::refresh() {
    mtKeys_->setCount(link.MaxProgrammableKeys());
    reading("readKeys", [this] {
        if (settings.read())
            mtKeys_->read(link);
    });
}

} // namespace vexo::front
