// A page of the configuration tool. One class serves both forms and asks its profile where they differ.
#pragma once

#include "front/core/data_module.h"
#include "front/widgets/button.h"
#include "front/widgets/layouts.h"

#include <QWidget>

class QLabel;
class QVBoxLayout;

namespace vexo::front {

struct PageContext {
    TdataM& dataM;
    Profile profile;
};

class Page : public QWidget {
public:
    /// In the caption "&&" stands for "&".
    Page(const PageContext& context, const QString& name, const QString& caption);

    QString caption() const;
    void setCaption(const QString& caption);

    /// Reads the page from the device. It runs inside an action, when the page's node is chosen and on
    /// "Refresh data".
    virtual void refresh() {}

    /// A connection has begun or ended, so what the page has read is no longer about the device at hand.
    virtual void connectionChanged(bool /*connected*/) {}

protected:
    /// Appends a widget or a layout to the page and returns it.
    template <typename Content>
    Content* add(Content* content) {
        addItem(content, 0);
        return content;
    }

    /// The same for a grid or a memo, or what holds one: it takes the spare height.
    template <typename Content>
    Content* addGrowing(Content* content) {
        addItem(content, 1);
        return content;
    }

    /// See `Button::forAction` and `Button::forStop`.
    Button* actionButton(const QString& name, const QString& caption, std::function<void()> handler,
                         OnFailure onFailure = OnFailure::Log);
    Button* stopButton(const QString& name, const QString& caption);

    /// Another page of the same form; null when the form has none. Not for use in a constructor.
    template <typename Other>
    Other* sibling() const {
        for (QWidget* widget : window()->findChildren<QWidget*>())
            if (auto* page = dynamic_cast<Other*>(widget))
                return page;
        return nullptr;
    }

    bool isCurrencyForm() const { return profile == Profile::CurrencyExchange; }
    void showInfo(const QString& text);

    TdataM& dataM;
    DeviceLink& link;
    ActionRunner& actions;
    const TErrorMessages& errMsg;
    const Profile profile;

private:
    void addItem(const LayoutItem& item, int share);

    QVBoxLayout* body_;
    QLabel* title_;
};

} // namespace vexo::front
