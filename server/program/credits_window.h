// The window that names the engine's authors and the libraries it uses.
#pragma once

#include <QDialog>

class QLabel;

namespace vexo {

class Tfm_Credits : public QDialog {
public:
    explicit Tfm_Credits(QWidget* owner);
};

/// A label that shows the address and opens it when clicked.
QLabel* linkLabel(const QString& objectName, const QUrl& address, QWidget* parent);

} // namespace vexo
