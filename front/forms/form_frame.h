// What the two forms have in common: the tree, the pages it chooses from, "Refresh data" and the status bar.
#pragma once

#include "front/link/model_traits.h"

#include <QMainWindow>

class QLabel;
class QStackedWidget;
class QTreeWidget;

namespace vexo::front {

class ConnectPage;
class Page;
class TdataM;
struct Node;

class FormFrame : public QMainWindow {
public:
    /// Null when the form has no page of that name.
    Page* page(const QString& name) const;
    Page* activePage() const;
    ConnectPage& connectPage() const;

    /// The text of the status bar's message panel.
    QString statusText() const;

    /// Enables or disables the form and tells its pages.
    void showConnectionState(bool connected);
    /// Shows and reads the first page of a device that was just connected. Call it inside an action.
    void openFirstPage();

protected:
    FormFrame(TdataM& dataM, Profile profile, const QString& name);

    /// Also widens the tree for captions that a translation has made longer.
    void expandTree();

    TdataM& dataM;

private:
    void buildTree();
    void buildPages();
    void buildMenu();
    void buildStatusBar();

    const Node* selectedNode() const;
    void showPage(const QString& name);
    void navigate_ToSelectedPage();
    void refreshSelectedPage();
    void showStatus(const QString& text);
    /// The tree is greyed out during every action, as it takes no input then.
    void enableTree(bool busy);

    const Profile profile_;
    QTreeWidget* tvMain_;
    QStackedWidget* pcMain_;
    QList<Page*> pages_;
    QAction* mmRefresh_;
    QLabel* messagePanel_;
    bool connected_ = false;
    /// The tree had the focus, or should have had it, when an action greyed it out.
    bool treeFocusPending_ = false;
};

} // namespace vexo::front
