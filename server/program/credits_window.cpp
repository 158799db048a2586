#include "server/program/credits_window.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace vexo {

Tfm_Credits::Tfm_Credits(QWidget* owner) : QDialog(owner, Qt::Tool) {
    setObjectName("fm_Credits");
    setWindowTitle("Credits");

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton("Close", QDialogButtonBox::RejectRole)->setObjectName("btn_Close");
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(new QLabel("Authors:\nThe VEXO project", this));
    layout->addSpacing(12);
    layout->addWidget(new QLabel(
        QString("This program uses Qt %1, whose source code\ncan be obtained from:").arg(qVersion()), this));
    layout->addWidget(linkLabel("Label9", QUrl("https://code.qt.io"), this));
    layout->addSpacing(12);
    layout->addWidget(buttons);
}

QLabel* linkLabel(const QString& objectName, const QUrl& address, QWidget* parent) {
    auto* label = new QLabel(
        QString("<a href=\"%1\">%2</a>")
            .arg(address.toString(QUrl::FullyEncoded).toHtmlEscaped(),
                 (address.isLocalFile() ? address.fileName() : address.toString()).toHtmlEscaped()),
        parent);
    label->setObjectName(objectName);
    label->setCursor(Qt::PointingHandCursor);
    label->setOpenExternalLinks(true);
    return label;
}

} // namespace vexo
