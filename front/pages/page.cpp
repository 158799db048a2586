#include "front/pages/page.h"

#include "front/core/dialogs.h"
#include "front/widgets/controls.h"

#include <QVBoxLayout>

namespace vexo::front {

Page::Page(const PageContext& context, const QString& name, const QString& caption)
    : dataM(context.dataM), link(dataM.link), actions(dataM.actions), errMsg(dataM.errMsg),
      profile(context.profile), body_(new QVBoxLayout(this)), title_(makeLabel({})) {
    setObjectName(name);
    setCaption(caption);
    title_->setProperty("role", "title");
    body_->setContentsMargins(20, 14, 20, 14);
    body_->setSpacing(10);
    body_->addWidget(title_);
    body_->addStretch(1);
}

QString Page::caption() const {
    return title_->text().replace("&", "&&");
}

void Page::setCaption(const QString& caption) {
    title_->setText(QString(caption).replace("&&", "&"));
}

Button* Page::actionButton(const QString& name, const QString& caption, std::function<void()> handler,
                           OnFailure onFailure) {
    return Button::forAction(actions, name, caption, std::move(handler), onFailure);
}

Button* Page::stopButton(const QString& name, const QString& caption) {
    return Button::forStop(actions, name, caption);
}

void Page::showInfo(const QString& text) {
    front::showInfo(window(), text);
}

void Page::addItem(const LayoutItem& item, int share) {
    // The space at the end keeps the contents at the top until something else wants the height.
    const int last = body_->count() - 1;
    const int spaceShare = share > 0 ? 0 : body_->stretch(last);
    delete body_->takeAt(last);
    addTo(body_, item, share);
    body_->addStretch(spaceShare);
}

} // namespace vexo::front
