// Putting controls together: titled groups with a column of labels, rows and columns. The tab order is
// the order in which things are added.
#pragma once

#include <QGroupBox>

class QBoxLayout;
class QFormLayout;

namespace vexo::front {

/// A widget, a layout or, when default-constructed, stretching space.
struct LayoutItem {
    LayoutItem() = default;
    LayoutItem(QWidget* widget) : widget(widget) {}
    LayoutItem(QLayout* layout) : layout(layout) {}

    QWidget* widget = nullptr;
    QLayout* layout = nullptr;
};

inline const LayoutItem stretch;

/// Side by side and packed to the left, unless the list has a `stretch` of its own.
QLayout* row(std::initializer_list<LayoutItem> items);
/// Side by side in equal shares of the width.
QLayout* columns(std::initializer_list<LayoutItem> items);
/// One below the other.
QLayout* stack(std::initializer_list<LayoutItem> items);
/// Side by side in equal shares of the width where it allows, else on further lines.
QLayout* wrappingColumns(std::initializer_list<LayoutItem> items);
/// Side by side and packed to the left where the width allows, else on further lines.
QLayout* wrappingRow(std::initializer_list<LayoutItem> items);

void addTo(QBoxLayout* box, const LayoutItem& item, int share = 0);

class Group : public QGroupBox {
public:
    explicit Group(const QString& name, const QString& title = {});

    /// A row with a label, which is greyed out whenever the control is. An edit's label has no name and is
    /// translated with the edit; any other is named `labelName` or, without one, "lb_" and the control's
    /// name.
    template <typename Control>
    Control* add(const QString& caption, Control* control, const QString& labelName = {}) {
        addRow(caption, {control}, labelName);
        return control;
    }

    /// A row over the whole width, such as a check box, a grid or a `row` of buttons.
    template <typename Content>
    Content* add(Content* content) {
        addSpanning(content);
        return content;
    }

    /// One label for several controls side by side; it belongs to the first.
    void addRow(const QString& caption, std::initializer_list<QWidget*> controls,
                const QString& labelName = {});

    /// Gives the edits and lists added so far one width, where their own would make a ragged edge.
    void evenOutFields();

private:
    void addSpanning(const LayoutItem& item);

    QFormLayout* form_;
};

} // namespace vexo::front
