// The "TabBar" storyboard: the signed-in stack, the tabs with their root screens, the side menu.
#include "app/Storyboards/Storyboards.h"

#include "app/CustomViews/AppColors.h"
#include "app/CustomViews/AppFonts.h"
#include "app/CustomViews/BalckTextButton.h"
#include "app/CustomViews/BluishTextButton.h"
#include "app/CustomViews/CardHeadingLabel.h"
#include "app/CustomViews/CardView.h"
#include "app/CustomViews/DarkContentLabel.h"
#include "app/CustomViews/LightContentLabel.h"
#include "app/CustomViews/NavHeaderView.h"
#include "app/CustomViews/NavTitleLabel.h"
#include "app/CustomViews/PageHeadingLabel.h"
#include "app/Modules/Dashboard/View/DashboardViewController.h"
#include "app/Modules/Home/View/HomeViewController.h"
#include "app/Modules/NavigationController/View/BaseNavigationViewController.h"
#include "app/Modules/NavigationController/View/TabbarNavigationViewController.h"
#include "app/Modules/Profile/View/Cells/ProfileBasicInfoTableViewCell.h"
#include "app/Modules/Profile/View/Cells/ProfileEditTableViewCell.h"
#include "app/Modules/Profile/View/ProfileViewController.h"
#include "app/Modules/Tabbar/View/LeftMenuTableViewCell.h"
#include "app/Modules/Tabbar/View/LeftMenuViewController.h"
#include "app/Modules/Tabbar/View/TabBarViewController.h"
#include "app/Modules/Transactions/View/TrancsactionTableViewCell.h"
#include "app/Modules/Transactions/View/TransactionsViewController.h"
#include "app/Storyboards/AppStoryboard.h"
#include "app/Storyboards/MinimalScenes.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/SceneBuilder.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/TabBar.h"
#include "platform/ui/TabBarItem.h"
#include "platform/ui/TableView.h"

#include <algorithm>
#include <functional>
#include <string>

namespace plenwick {

namespace {

// The side menu's prototype row "LeftMenuTableViewCell".
std::shared_ptr<ui::TableViewCell> makeLeftMenuCell()
{
    auto cell = std::make_shared<LeftMenuTableViewCell>(ui::Coder { "LeftMenuTableViewCell" });
    // The size repeats the side menu's table, 270 wide with rows of 48, so a change there has to
    // be made here as well.
    cell->setFrame({ 0, 0, 270, 48 });
    // The cell and the table are both clear, which lets the dark blue of the menu's root show
    // through the rows.
    cell->setBackgroundColor(ui::Color::clear());
    cell->selectionStyle = ui::TableViewCellSelectionStyle::None;
    ui::SceneBuilder b(*cell, nullptr);
    cell->selectedHighlightView = b.add<ui::View>("selectedHighlightView", { 0, 8, 4, 32 }, cell->contentView());
    cell->selectedHighlightView->setBackgroundColor(AppColors::turquoise);
    // The turquoise bar on the left edge marks the selected row. It starts hidden so that a fresh
    // cell does not look selected.
    cell->selectedHighlightView->setHidden(true);
    cell->iconImageView = b.add<ui::ImageView>("iconImageView", { 20, 12, 24, 24 }, cell->contentView());
    cell->titleLable = b.add<ui::Label>("titleLable", { 60, 4, 196, 40 }, cell->contentView());
    b.finish();
    // Comes after the outlets are assigned and the builder is finished, because setup done on
    // waking may use them. The other cell factories below keep the same order.
    cell->awakeFromNib();
    return cell;
}

void layoutLeftMenu(LeftMenuViewController& vc, ui::SceneBuilder& b)
{
    b.root().setBackgroundColor(AppColors::darkBlue);
    auto* brand = b.add<ui::Label>("brandLabel", { 20, 60, 230, 40 });
    brand->setText("Plenwick Investors");
    brand->setFont(AppFonts::medium(18));
    brand->setTextColor(ui::Color::white());
    // The menu has a fixed size that does not follow the root's bounds: 270 wide, and from 120
    // down to 760.
    vc.tableView = b.add<ui::TableView>("tableView", { 0, 120, 270, 640 });
    vc.tableView->setBackgroundColor(ui::Color::clear());
    vc.tableView->separatorStyle = ui::TableViewCellSeparatorStyle::None;
    vc.tableView->rowHeight = 48;
    vc.tableView->registerCell("LeftMenuTableViewCell", makeLeftMenuCell);
}

// The dark header every tab's root screen starts with: the menu button and the title.
void tabHeader(ui::SceneBuilder& b, std::string const& title, std::function<void()> menu)
{
    // Builds the header from plain arguments, with the menu action as a function, so it needs to
    // know nothing of the controller's type. The names "headerView" and "titleLabel" are looked up
    // again by alertsButton and layoutTransactions, so renaming a view here means changing those
    // lookups too.
    b.root().setBackgroundColor(ui::Color::white());
    double width = b.root().bounds().width();
    auto* header = b.add<NavHeaderView>("headerView", { 0, 0, width, 88 });
    auto* menuButton = b.add<ui::Button>("menuButton", { 8, 44, 64, 44 }, header);
    menuButton->setImage(ui::Image::named("ic_menu"), ui::ControlState::Normal);
    // `menu` is a by-value parameter that is not used again, so it can be moved into the button.
    menuButton->addTarget(ui::ControlEvent::TouchUpInside, std::move(menu));
    // The same 88 points are left free on both sides, which centres the title on the screen: at a
    // width of 390 it spans 88 to 302.
    auto* heading = b.add<NavTitleLabel>("titleLabel", { 88, 44, width - 176, 44 }, header);
    heading->setText(title);
    heading->setTextAlignment(ui::TextAlignment::Center);
}

// The header's bell that opens the alerts, in a slot `width` wide, its right edge `inset` from the phone's.
void alertsButton(ui::SceneBuilder& b, std::function<void()> tapped, double width = 80, double inset = 8)
{
    // The parent is found by name, so tabHeader must already have run on the same builder. With
    // the default width and inset on a screen 390 wide, the button spans 302 to 382.
    auto* notifications = b.add<ui::Button>("notificationsButton",
        { b.root().bounds().width() - inset - width, 44, width, 44 }, b.find("headerView"));
    notifications->setImage(ui::Image::named("ic_notifications"), ui::ControlState::Normal);
    notifications->addTarget(ui::ControlEvent::TouchUpInside, std::move(tapped));
}

// Builds the home screen: header, name and a grid of six tiles. Each tile is a card that holds an
// icon and, above it, a button of the card's full size that carries the title and takes the tap.
void layoutHome(HomeViewController& vc, ui::SceneBuilder& b)
{
    tabHeader(b, "Home", [&vc] { vc.menuTapped(); });
    alertsButton(b, [&vc] { vc.notificationsButtonTapped(); });
    double width = b.root().bounds().width();
    vc.nameLabel = b.add<ui::Label>("nameLabel", { 16, 104, width - 32, 56 });
    vc.nameLabel->setNumberOfLines(2);

    // Two columns of three rows between the name and the floating transact button over the tab
    // bar; lower on a short phone.
    double tileWidth = (width - 48) / 2;
    // The subtraction removes the tab bar, 72 for the floating button, the 184 above the grid, two
    // gaps of 16 between the rows and 8 spare; the rest is split into three rows. If 360 points
    // are left a tile is 120 high, while 450 would give 150 and is capped at 132.
    double tileHeight = std::min(132.0, (b.root().bounds().height() - ui::TabBar::height - 72 - 184 - 2 * 16 - 8) / 3);
    static char const* const titles[HomeViewController::numberOfTiles]
        = { "Holdings", "My Folios", "Systematic Corner", "Statements", "Favourites", "Saved Items" };
    // The three arrays are read with the same index, so an entry must move in all of them at once.
    // Their length comes from the controller: too many entries do not compile, but too few leave
    // null pointers at the end, which must not reach std::string.
    static char const* const names[HomeViewController::numberOfTiles]
        = { "holdingsTile", "myFoliosTile", "systematicCornerTile", "statementsTile", "favouritesTile", "savedItemsTile" };
    static char const* const icons[HomeViewController::numberOfTiles] = { "ic_tileHoldings", "ic_tileMyFolios",
        "ic_tileSystematicCorner", "ic_tileStatements", "ic_tileFavourites", "ic_tileSavedItems" };
    // The icon over the title, the pair centred in the tile; a smaller icon on a short phone.
    double iconSide = std::clamp(tileHeight - 44, 24.0, 36.0);
    double titleHeight = 20;
    // Centres the icon, a gap of 6 and the title as one block, at least 4 points from the top. A
    // tile of 132 gets an icon of 36 at 35 and its title at 77; a tile of 60 gets an icon of 24 at
    // 5 and its title at 35.
    double iconTop = std::max(4.0, (tileHeight - iconSide - 6 - titleHeight) / 2);
    double titleTop = iconTop + iconSide + 6;
    for (int index = 0; index < HomeViewController::numberOfTiles; ++index) {
        double x = index % 2 == 0 ? 16 : 32 + tileWidth;
        // Integer division gives the row and the remainder gives the column. With a width of 390
        // and tiles 132 high, index 3 is in the right column of the second row, at x = 203 and y =
        // 332.
        double y = 184 + (index / 2) * (tileHeight + 16);
        auto* card = b.add<CardView>(std::string(names[index]) + "Card", { x, y, tileWidth, tileHeight });
        auto* icon = b.add<ui::ImageView>(std::string(names[index]) + "Icon", { (tileWidth - iconSide) / 2, iconTop, iconSide, iconSide }, card);
        icon->setImage(ui::Image::named(icons[index]));
        icon->setContentMode(ui::ContentMode::ScaleAspectFit);
        // Added after the icon, so it lies over it and the whole card responds to a tap.
        auto* tile = b.add<ui::Button>(names[index], { 0, 0, tileWidth, tileHeight }, card);
        // The controller receives only the tapped button, and the tag tells it which tile that
        // was. Reordering the arrays therefore changes which tag belongs to which title.
        tile->tag = index;
        tile->setTitle(titles[index], ui::ControlState::Normal);
        tile->setTitleColor(AppColors::darkBlue, ui::ControlState::Normal);
        tile->titleLabel()->setFont(AppFonts::medium(14));
        // The insets push the button's title below the icon and leave it exactly titleHeight. In a
        // tile of 132 the top inset is 77 and the bottom one 35, which leaves 20.
        tile->contentEdgeInsets = { titleTop, 4, tileHeight - titleTop - titleHeight, 4 };
        // `tile` is captured by value because the local pointer is gone by the time of the tap;
        // `vc` is a reference to the controller itself.
        tile->addTarget(ui::ControlEvent::TouchUpInside, [&vc, tile] { vc.homeWidgetTapped(*tile); });
    }
}

// The profile's prototype rows, as wide as the table: a title over its value, and an edit entry.
std::shared_ptr<ui::TableViewCell> makeProfileBasicInfoCell(double width)
{
    // The width comes from the caller, so the labels fit the profile's table, with 16 points free
    // on each side. The title takes 4 to 22 and the value 24 to 46 of the 50-point row.
    auto cell = std::make_shared<ProfileBasicInfoTableViewCell>(ui::Coder { "ProfileBasicInfoTableViewCell" });
    cell->setFrame({ 0, 0, width, 50 });
    cell->selectionStyle = ui::TableViewCellSelectionStyle::None;
    ui::SceneBuilder b(*cell, nullptr);
    cell->titleLabel = b.add<LightContentLabel>("titleLabel", { 16, 4, width - 32, 18 }, cell->contentView());
    cell->descLabel = b.add<DarkContentLabel>("descLabel", { 16, 24, width - 32, 22 }, cell->contentView());
    b.finish();
    cell->awakeFromNib();
    return cell;
}

std::shared_ptr<ui::TableViewCell> makeProfileEditCell(double width)
{
    auto cell = std::make_shared<ProfileEditTableViewCell>(ui::Coder { "ProfileEditTableViewCell" });
    cell->setFrame({ 0, 0, width, 50 });
    cell->selectionStyle = ui::TableViewCellSelectionStyle::None;
    ui::SceneBuilder b(*cell, nullptr);
    cell->editButton = b.add<BluishTextButton>("editButton", { 8, 8, 240, 34 }, cell->contentView());
    // A plain pointer avoids a cycle: the button is part of the cell, and a shared pointer in its
    // handler would keep the cell alive for good.
    auto* raw = cell.get();
    // The button is read from the outlet at the time of the tap, so the outlet must still be set
    // then.
    cell->editButton->addTarget(ui::ControlEvent::TouchUpInside, [raw] { raw->editButtonTapped(*raw->editButton); });
    b.finish();
    cell->awakeFromNib();
    return cell;
}

// Lays out the profile from top to bottom: header, photo with the personal details beside it, then
// the table. The row of tab buttons is built through the same builder but afterwards detached, to
// be used as a section header.
void layoutProfile(ProfileViewController& vc, ui::SceneBuilder& b)
{
    auto bounds = b.root().bounds();
    tabHeader(b, "Profile", [&vc] { vc.menuTapped(); });
    alertsButton(b, [&vc] { vc.notificationsButtonTapped(); });

    vc.imageView = b.add<ui::ImageView>("imageView", { 16, 100, 72, 72 });
    vc.imageView->setImage(ui::Image::named("ic_profileDefault"));
    // Half of the 72-point side, which makes the photo round. Clipping has to be on as well, or
    // the image would still show its square corners.
    vc.imageView->layer().cornerRadius = 36;
    vc.imageView->setClipsToBounds(true);
    auto* editImage = b.add<BluishTextButton>("editImageButton", { 16, 174, 72, 24 });
    editImage->setTitle("Change", ui::ControlState::Normal);
    editImage->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.editImageTapped(); });
    // The text starts at 100, so taking off 116 leaves a right margin of 16.
    double textWidth = bounds.width() - 116;
    vc.nameLabel = b.add<CardHeadingLabel>("nameLabel", { 100, 100, textWidth, 24 });
    vc.panLabel = b.add<DarkContentLabel>("panLabel", { 100, 126, textWidth, 22 });
    vc.dobLabel = b.add<DarkContentLabel>("dobLabel", { 100, 150, textWidth, 22 });
    vc.kycStatusLabel = b.add<LightContentLabel>("kycStatusLabel", { 100, 174, textWidth, 22 });
    // The status label and the table below both start hidden, and this layout does not show them
    // again.
    vc.kycStatusLabel->setHidden(true);

    double top = 204;
    // The height stops the table at the upper edge of the tab bar, which stays visible over this
    // screen.
    vc.tableView = b.add<ui::TableView>("tableView", { 0, top, bounds.width(), bounds.height() - top - ui::TabBar::height });
    keepClearOfFloatingButton(*vc.tableView);
    vc.tableView->setHidden(true);
    vc.tableView->separatorStyle = ui::TableViewCellSeparatorStyle::None;
    // Copied into the factories by value, because they are called after this function has returned
    // and its locals are gone.
    double cellWidth = bounds.width();
    vc.tableView->registerCell("ProfileBasicInfoTableViewCell", [cellWidth] { return makeProfileBasicInfoCell(cellWidth); });
    vc.tableView->registerCell("ProfileEditTableViewCell", [cellWidth] { return makeProfileEditCell(cellWidth); });
    vc.tableView->registerCell("MyFolioTableViewCell", [cellWidth] { return makeMyFolioTableViewCell(cellWidth); });

    // The tab buttons head the table as its section header.
    auto* tabs = b.add<ui::View>("sectionHeaderView", { 0, 0, bounds.width(), 32 });
    tabs->setBackgroundColor(ui::Color::white());
    double half = bounds.width() / 2;
    // Each button fills half the width and the first 30 points of the 32-point header; the last 2
    // are left for the line that marks the chosen tab.
    vc.basicInfoButton = b.add<BalckTextButton>("basicInfoButton", { 0, 0, half, 30 }, tabs);
    vc.basicInfoButton->setTitle("Basic Info", ui::ControlState::Normal);
    vc.basicInfoButton->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.basicInfoTapped(vc.basicInfoButton); });
    vc.folioDetailButton = b.add<BalckTextButton>("folioDetailButton", { half, 0, half, 30 }, tabs);
    vc.folioDetailButton->setTitle("Folio Details", ui::ControlState::Normal);
    vc.folioDetailButton->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.folioDetailsTapped(vc.folioDetailButton); });
    vc.basicInfoSelected = b.add<ui::View>("basicInfoSelected", { 0, 30, half, 2 }, tabs);
    vc.basicInfoSelected->setBackgroundColor(AppColors::blue);
    vc.folioDetailSelected = b.add<ui::View>("folioDetailSelected", { half, 30, half, 2 }, tabs);
    vc.folioDetailSelected->setBackgroundColor(AppColors::blue);
    // Both marker lines exist from the start, and transparency decides which one is seen. Basic
    // Info is therefore the tab marked at first.
    vc.folioDetailSelected->setAlpha(0);
    // The shared pointer must be taken before the view is removed. The parent may hold the last
    // reference, and removal would then destroy the view and leave `tabs` dangling.
    vc.sectionHeaderView = tabs->shared_from_this();
    tabs->removeFromSuperview();
    // An empty view without content or size, so the footer outlet is not null.
    vc.fatcaFooterView = std::make_shared<ui::View>();
}

// Works for a controller of any type that has menuTapped(). The dashboard and transactions screens
// use it, while home and profile call tabHeader directly.
template<class Screen>
void layoutTabRoot(Screen& vc, ui::SceneBuilder& b, std::string const& title)
{
    tabHeader(b, title, [&vc] { vc.menuTapped(); });
}

void layoutTransactions(TransactionsViewController& vc, ui::SceneBuilder& b)
{
    // Has to come first, because the lookups of "headerView" and "titleLabel" below depend on the
    // views it creates.
    layoutTabRoot(vc, b, "Transactions");
    double width = b.root().bounds().width();
    auto* bar = b.find("headerView");
    // The title between the menu and the two buttons on the right, at any width.
    if (auto* title = b.find("titleLabel"))
        title->setFrame({ 72, 44, width - 188, 44 });
    // The pieces of the header meet edge to edge. At a width of 390 the title spans 72 to 274,
    // this button 274 to 330 and the bell 330 to 386, so widening one means moving its neighbours.
    auto* filter = b.add<ui::Button>("filterButton", { width - 116, 44, 56, 44 }, bar);
    filter->setTitle("Filter", ui::ControlState::Normal);
    filter->setTitleColor(ui::Color::white(), ui::ControlState::Normal);
    filter->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.filterTapped(); });
    // A slot of 56 and an inset of 4 replace the defaults here, since the bell shares the right
    // side with the filter button.
    alertsButton(b, [&vc] { vc.notificationsButtonTapped(); }, 56, 4);
    auto* caption = b.add<PageHeadingLabel>("countCaption", { 16, 96, 130, 24 });
    caption->setText("Transactions: ");
    // Begins where the caption ends, at 146, so the two labels read as one line, and stops 16
    // points before the right edge.
    vc.countLabel = b.add<PageHeadingLabel>("countLabel", { 146, 96, width - 162, 24 });
    // The tab bar stays over the tab's root.
    vc.tableView = b.add<ui::TableView>("tableView", { 0, 124, width, b.root().bounds().height() - 124 - ui::TabBar::height });
    keepClearOfFloatingButton(*vc.tableView);
    vc.tableView->registerCell("TrancsactionTableViewCell", []() -> std::shared_ptr<ui::TableViewCell> {
        // When getView has no cell to give, a directly constructed one takes its place, so the
        // factory still returns a cell.
        if (auto cell = getView<TrancsactionTableViewCell>())
            return cell;
        return std::make_shared<TrancsactionTableViewCell>();
    });
}

// One tab: its stack (bar hidden: the screens draw their own headers) and its item.
void tab(ui::Storyboard& board, std::string const& identifier, std::string const& root, std::string title, std::string image)
{
    // The stack and its root are linked by identifier only, so `root` must match the name of a
    // registered scene exactly. The title and image name are copied into the configure step, which
    // therefore does not depend on the arguments of this call staying alive.
    board.scene<TabbarNavigationViewController>(identifier)
        .rootViewController(root)
        .configure<TabbarNavigationViewController>([title, image](TabbarNavigationViewController& stack) {
            stack.setNavigationBarHidden(true);
            // The image for the selected state is found by adding "Selected" to the name:
            // "ic_tab_home" needs a companion called "ic_tab_homeSelected".
            stack.tabBarItem() = ui::TabBarItem(title, ui::Image::named(image), ui::Image::named(image + "Selected"));
        });
}

}

// Registers the chain from the signed-in stack through the tab bar to each tab's stack and root
// screen. The links are strings that may name scenes registered further down, so a misspelt one is
// not caught by the compiler.
void registerTabBarStoryboard()
{
    auto& board = ui::Storyboard::define("TabBar");
    board.scene<LeftMenuViewController>("LeftMenuViewController", layoutLeftMenu);
    board.scene<BaseNavigationViewController>("BaseNavigationViewController")
        .rootViewController("TabBarViewController")
        .configure<BaseNavigationViewController>([](BaseNavigationViewController& stack) { stack.setNavigationBarHidden(true); });
    // Other screens rely on the home tab at index 0 and the transactions tab at index 2.
    board.scene<TabBarViewController>("TabBarViewController")
        .viewControllers({ "HomeNavigationController", "DashboardNavigationController", "TransactionsNavigationController",
            "ProfileNavigationController" });
    // The order of these calls does not set the order of the tabs; the list given to the tab bar
    // scene above does.
    tab(board, "HomeNavigationController", "HomeViewController", "Home", "ic_tab_home");
    tab(board, "DashboardNavigationController", "DashboardViewController", "Dashboard", "ic_tab_dashboard");
    tab(board, "TransactionsNavigationController", "TransactionsViewController", "Transactions", "ic_tab_transactions");
    tab(board, "ProfileNavigationController", "ProfileViewController", "Profile", "ic_tab_profile");
    board.scene<HomeViewController>("HomeViewController", layoutHome);
    board.scene<DashboardViewController>("DashboardViewController",
        [](DashboardViewController& vc, ui::SceneBuilder& b) {
            layoutTabRoot(vc, b, "Dashboard");
            // Must follow layoutTabRoot, since the bell is placed in the header made there.
            alertsButton(b, [&vc] { vc.notificationsButtonTapped(); });
            auto bounds = b.root().bounds();
            // The pages fill what the header and the tab bar leave, the dots just above the bar.
            double dotsTop = bounds.height() - ui::TabBar::height - 37;
            // The pages start under the header and end 4 points above the dots, which are 30 high
            // and end 7 points above the tab bar. If the tab bar begins at 800, dotsTop is 763,
            // the pages span 88 to 759 and the dots 763 to 793.
            vc.pageControllerView = b.add<ui::View>("pageControllerView", { 0, 88, bounds.width(), dotsTop - 92 });
            vc.pageControl = b.add<ui::PageControl>("pageControl", { (bounds.width() - 100) / 2, dotsTop, 100, 30 });
            vc.pageControl->pageIndicatorTintColor = AppColors::grey;
            vc.pageControl->currentPageIndicatorTintColor = AppColors::darkBlue;
        });
    board.scene<TransactionsViewController>("TransactionsViewController", layoutTransactions);
    board.scene<ProfileViewController>("ProfileViewController", layoutProfile);
}

}
