// The pages that hold one numbered list of names each.
#pragma once

#include "front/pages/parameters/settings_page.h"

namespace vexo::front {

class ListPage : public SettingsPage {
protected:
    ListPage(const PageContext& context, const QString& name, const QString& caption,
             const NumberedList::Description& description);

    void readList(const QString& routine);
    Button* readButton(const QString& name, const QString& caption, const QString& routine);
    Button* saveButton(const QString& name, const QString& caption);

    NumberedList& list;
};

class DepartmentsPage : public ListPage {
public:
    explicit DepartmentsPage(const PageContext& context);
};

class ItemGroupsPage : public ListPage {
public:
    explicit ItemGroupsPage(const PageContext& context);
};

class MeasureUnitsPage : public ListPage {
public:
    explicit MeasureUnitsPage(const PageContext& context);

    void refresh() override { readMunits(); }

    /// For use inside an action. Returns the names that were read, by the unit's number.
    QStringList readMunits();
};

/// A currency-exchange printer keeps its currencies in the department names.
class CurrenciesPage : public ListPage {
public:
    explicit CurrenciesPage(const PageContext& context);
};

} // namespace vexo::front
