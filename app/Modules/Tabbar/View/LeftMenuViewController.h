// LeftMenuViewController.h - the side menu of the drawer.
#pragma once

#include "app/Helper/ToastMessage.h"
#include "app/Modules/Tabbar/Model/LeftMenuModel.h"
#include "app/Shell/Logout.h"
#include "platform/rx/DisposeBag.h"
#include "platform/ui/Outlet.h"
#include "platform/ui/TableView.h"
#include "platform/ui/ViewController.h"

#include <memory>
#include <vector>

namespace plenwick {

/// The services that are not on the tabs. Every root gets a new menu, whose rows are fixed when
/// its view loads: eight while signed in, five otherwise. A chosen row opens its screen on the
/// current stack (signed in: above the tabs), the share sheet or the logout confirmation, and
/// closes the menu.
class LeftMenuViewController : public ui::ViewController,
                               public ui::TableViewDataSource,
                               public ui::TableViewDelegate,
                               public Logout,
                               public ToastMessage {
public:
    LeftMenuViewController();
    ~LeftMenuViewController() override;

    ui::Outlet<ui::TableView> tableView { this, "tableView" };
    std::vector<LeftMenuModel> dataSource;

    void viewDidLoad() override;
    /// Reloads the rows.
    void viewWillAppear(bool animated) override;

    int numberOfRowsInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAt(ui::TableView& tableView, ui::IndexPath indexPath) override;
    void didSelectRowAt(ui::TableView& tableView, ui::IndexPath indexPath) override;

    /// Marks the rows of that item selected and every other row not.
    void makeItemsSelected(LeftMenuItem selectedMenuType);
    /// Runs the item's action, then closes the drawer's menu.
    void menuOptionSelected(LeftMenuItem option);
    /// Pushes on the signed-in stack, else on the signed-out one; nothing without either.
    void setRootController(std::shared_ptr<ui::ViewController> controller);

    rx::DisposeBag disposeBag;

protected:
    rx::DisposeBag& logoutDisposeBag() override { return disposeBag; }

private:
    void openWebPage(std::string const& headerTitle, bool isHideBottomView, std::optional<std::string> urlString);
    void shareApp();
};

}
