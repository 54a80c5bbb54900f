/*
 * Shows the side menu and carries out the chosen row. The rows are built once, when the view
 * loads, and dataSource then holds both their order and their selection marks. A tap marks the
 * row, runs its action, which also closes the menu, and reloads the table so that the icons follow
 * the marks. Screens are created from storyboards and pushed on the shell's stack; the web pages
 * share one screen, set up differently for each.
 */
#include "app/Modules/Tabbar/View/LeftMenuViewController.h"

#include "app/Helper/ServiceAddresses.h"
#include "app/Modules/LeftMenu/View/FAQsViewController.h"
#include "app/Modules/LeftMenu/View/LearnViewController.h"
#include "app/Modules/LeftMenu/View/RUDViewController.h"
#include "app/Modules/NavigationController/View/BaseNavigationViewController.h"
#include "app/Modules/Statements/View/StatementTypeListViewController.h"
#include "app/Modules/Tabbar/View/LeftMenuTableViewCell.h"
#include "app/Modules/Tabbar/ViewModel/LeftMenuViewModel.h"
#include "app/Shell/ShellServices.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/services/SideMenuController.h"
#include "platform/ui/ActivityViewController.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"

namespace plenwick {

LeftMenuViewController::LeftMenuViewController() = default;
LeftMenuViewController::~LeftMenuViewController() = default;

void LeftMenuViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    // The rows are in place before the table gets its data source, so its first query already sees
    // the full count.
    dataSource = LeftMenuViewModel().leftMenuDataArray();
    tableView->dataSource = selfAs<ui::TableViewDataSource>();
    tableView->delegate = selfAs<ui::TableViewDelegate>();
}

void LeftMenuViewController::viewWillAppear(bool animated)
{
    ui::ViewController::viewWillAppear(animated);
    tableView->reloadData();
}

int LeftMenuViewController::numberOfRowsInSection(ui::TableView&, int)
{
    return static_cast<int>(dataSource.size());
}

// The icon depends on the row's mark, so a changed mark shows only after a reload.
std::shared_ptr<ui::TableViewCell> LeftMenuViewController::cellForRowAt(ui::TableView& table, ui::IndexPath indexPath)
{
    auto cell = table.dequeue<LeftMenuTableViewCell>("LeftMenuTableViewCell", indexPath);
    // A cell that can't be dequeued, or a row outside the list, gives a blank plain cell, since
    // the table must be handed a cell in every case. The sign is tested before the cast, as -1
    // would become a huge size_t.
    if (!cell || indexPath.row < 0 || static_cast<size_t>(indexPath.row) >= dataSource.size())
        return std::make_shared<ui::TableViewCell>();
    auto const& row = dataSource[static_cast<size_t>(indexPath.row)];
    auto imageName = row.isSelected.value_or(false) ? selectedImageName(row.leftMenuItem) : deSelectedImageName(row.leftMenuItem);
    cell->iconImageView->setImage(ui::Image::named(std::string(imageName)));
    cell->titleLable->setText(std::string(row.title()));
    return cell;
}

// The item is copied out of the row before anything runs, so the action doesn't depend on
// dataSource staying unchanged. The reload comes last, after the new marks are set.
void LeftMenuViewController::didSelectRowAt(ui::TableView& table, ui::IndexPath indexPath)
{
    if (indexPath.row >= 0 && static_cast<size_t>(indexPath.row) < dataSource.size()) {
        auto item = dataSource[static_cast<size_t>(indexPath.row)].leftMenuItem;
        makeItemsSelected(item);
        menuOptionSelected(item);
    }
    table.reloadData();
}

void LeftMenuViewController::makeItemsSelected(LeftMenuItem selectedMenuType)
{
    // Writes every row, which clears the previous choice in the same pass. With five rows,
    // choosing Help & Support leaves only row 2 marked.
    for (auto& row : dataSource)
        row.isSelected = row.leftMenuItem == selectedMenuType;
}

// A screen that can't be created is skipped without a message, and the menu still closes because
// the closing call follows the switch for every item.
void LeftMenuViewController::menuOptionSelected(LeftMenuItem option)
{
    switch (option) {
    case LeftMenuItem::rudDetails:
        if (auto screen = instantiate<RUDViewController>(AppStoryboard::leftMenu))
            setRootController(screen);
        break;
    case LeftMenuItem::accountStatement:
        if (auto screen = instantiate<StatementTypeListViewController>(AppStoryboard::statements))
            setRootController(screen);
        break;
    case LeftMenuItem::learn:
        if (auto screen = instantiate<LearnViewController>(AppStoryboard::leftMenu))
            setRootController(screen);
        break;
    case LeftMenuItem::aboutUs:
        openWebPage("About Us", true, groupWebSiteAddress() + "/about-us/corporate/overview");
        break;
    case LeftMenuItem::helpAndSupport:
        openWebPage("Help & Support", false, groupWebSiteAddress() + "/contact-us/get-in-touch");
        break;
    case LeftMenuItem::fAQs:
        // The FAQs entry is the one that passes no address; the other two pages append a path to
        // the group's web site address.
        openWebPage("FAQs", true, std::nullopt);
        break;
    case LeftMenuItem::shareApp:
        shareApp();
        break;
    case LeftMenuItem::logout:
        logout();
        break;
    }
    closeSideMenu();
}

void LeftMenuViewController::setRootController(std::shared_ptr<ui::ViewController> controller)
{
    pushOnShellStack(std::move(controller));
}

void LeftMenuViewController::openWebPage(std::string const& headerTitle, bool isHideBottomView, std::optional<std::string> urlString)
{
    auto screen = instantiate<FAQsViewController>(AppStoryboard::leftMenu);
    if (!screen)
        return;
    // The screen gets its settings before it is pushed, so they are in place by the time it
    // appears.
    screen->isHideBottomView = isHideBottomView;
    screen->headerTitle = headerTitle;
    screen->urlString = std::move(urlString);
    setRootController(screen);
}

void LeftMenuViewController::shareApp()
{
    auto address = appStorePageAddress();
    // An address that doesn't form a URL ends the action here, before a sheet is built around it.
    if (!formsURL(address))
        return;
    auto sheet = std::make_shared<ui::ActivityViewController>(
        std::vector<ui::ActivityItem> { ui::ActivityItem::ofText("Check out the app"), ui::ActivityItem::ofURL(address) });
    sheet->excludedActivityTypes = { ui::ActivityType::AirDrop, ui::ActivityType::AddToReadingList };
    // Where the sheet is shown as a popover, it needs a view to be anchored to.
    sheet->popoverPresentationController()->sourceView = view();
    present(sheet, true);
}

}
