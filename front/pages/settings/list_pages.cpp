#include "front/pages/settings/list_pages.h"

#include <QTableView>

namespace vexo::front {

ListPage::ListPage(const PageContext& context, const QString& name, const QString& caption,
                   const NumberedList::Description& description)
    : SettingsPage(context, name, caption), list(*addList(description)) {
    addGrowing(list.makeView());
}

void ListPage::readList(const QString& routine) {
    reading(routine, [this] { list.read(link); });
}

Button* ListPage::readButton(const QString& name, const QString& caption, const QString& routine) {
    return actionButton(name, caption, [this, routine] { readList(routine); });
}

Button* ListPage::saveButton(const QString& name, const QString& caption) {
    return actionButton(name, caption, [this] { save(list.writes()); });
}

DepartmentsPage::DepartmentsPage(const PageContext& context)
    : ListPage(context, "tsDepartment", "Departments",
               {.table = "mtDepartment",
                .grid = "dbgDepartment",
                .parameter = "Dept_name",
                .idLabel = "Department",
                .textLabel = "Name",
                .count = 99,
                .maxLength = 32}) {
    add(row({readButton("bbtnReadDept", "Read from device", "readDepartment"),
             saveButton("bbtnSaveDept", "Save to device")}));
}

ItemGroupsPage::ItemGroupsPage(const PageContext& context)
    : ListPage(context, "tsItemGrps", "Item groups",
               {.table = "mtItemGrps",
                .grid = "dbgItemGrps",
                .parameter = "ItemGroups_name",
                .idLabel = "Group",
                .textLabel = "Name",
                .count = 99,
                .maxLength = 32}) {
    add(row({readButton("bbtnReadStock", "Read groups", "readItemGrp"),
             saveButton("bbtnSaveStock", "Save groups")}));
}

MeasureUnitsPage::MeasureUnitsPage(const PageContext& context)
    : ListPage(context, "tsMUnits", "Measure units",
               {.table = "mtMUnits",
                .grid = "dbgMeasure",
                .parameter = "Unit_name",
                .idLabel = "Unit",
                .textLabel = "Name",
                .count = 20,
                .firstId = 0,
                .maxLength = 6}) {
    add(row({saveButton("bbtnSaveMunits", "Save to device")}));
}

QStringList MeasureUnitsPage::readMunits() {
    readList("readMunits");
    return list.texts();
}

CurrenciesPage::CurrenciesPage(const PageContext& context)
    : ListPage(context, "ts_Currencies", "Currencies",
               {.table = "fdmt_Currencies",
                .grid = "dbg_Currencies",
                .parameter = "Dept_name",
                .idLabel = "Row",
                .textLabel = "Name",
                .count = 200,
                .maxLength = 3}) {
    add(row({readButton("bbtnReadCurrency", "Read from device", "read_Currencies")}));
}

} // namespace vexo::front
