// The "LeftMenu" storyboard: its scenes and their outlets.
#include "app/Storyboards/Storyboards.h"

#include "app/CustomViews/AppColors.h"
#include "app/CustomViews/BottomView.h"
#include "app/CustomViews/GridHeadingLabel.h"
#include "app/CustomViews/BlueButton.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/CustomViews/NavHeaderView.h"
#include "app/CustomViews/LightContentLabel.h"
#include "app/CustomViews/NavTitleLabel.h"
#include "app/CustomViews/TitleLabel.h"
#include "app/Modules/LeftMenu/View/FAQsViewController.h"
#include "app/Modules/LeftMenu/View/LearnViewController.h"
#include "app/Modules/LeftMenu/View/RUDDetailViewController.h"
#include "app/Modules/LeftMenu/View/RUDViewController.h"
#include "app/Modules/LeftMenu/View/SettingsViewController.h"
#include "app/Storyboards/MinimalScenes.h"
#include "app/Storyboards/WizardScene.h"
#include "platform/ui/ActivityIndicatorView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/SceneBuilder.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/TableView.h"
#include "platform/ui/WebView.h"

namespace plenwick {

namespace {

// Fills the "LeftMenu" storyboard: the layout functions build the menu's screens, and the make
// functions build the cells for three of their tables. A layout function places the views, stores
// them in the controller's outlets and, where there is a table, registers a cell factory under a
// reuse name. Each factory creates a cell, sizes it, fills its outlets, finishes the builder and
// then wakes the cell, in that order. Widths come from the root view's bounds at layout time, and
// the cells are built to that same width.
void layoutFAQs(FAQsViewController& vc, ui::SceneBuilder& b)
{
    b.root().setBackgroundColor(ui::Color::white());
    auto bounds = b.root().bounds();
    double width = bounds.width();
    auto* header = b.add<NavHeaderView>("headerView", { 0, 0, width, 88 });
    auto* back = b.add<ui::Button>("backButton", { 8, 44, 72, 44 }, header);
    back->setTitle("Back", ui::ControlState::Normal);
    back->setTitleColor(ui::Color::white(), ui::ControlState::Normal);
    back->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.backButtonTapped(); });
    // The 88 points left free on each side centre the title on the screen; centring it only in the
    // space beside the Back button would push it to the right.
    vc.headerLabel = b.add<NavTitleLabel>("headerLabel", { 88, 44, width - 176, 44 }, header);
    vc.headerLabel->setTextAlignment(ui::TextAlignment::Center);
    // The bottom bar is 74 high when shown; the screen sizes it and the page when it loads.
    double barTop = bounds.height() - FAQsViewController::bottomViewHeight;
    // The page fills what lies between the header and the bar: on a screen 812 high the bar starts
    // at 738 and the page is 650 high.
    vc.webView = b.add<ui::WebView>("webView", { 0, 88, width, barTop - 88 });
    // Centred over the page by subtracting half its own size of 40; with the page from 88 to 738
    // its top is 393. It is added after the web view so that it is drawn over it.
    vc.myActivityIndicator = b.add<ui::ActivityIndicatorView>("myActivityIndicator", { width / 2 - 20, 88 + (barTop - 88) / 2 - 20, 40, 40 });
    vc.myActivityIndicator->startAnimating();
    vc.bottomView = b.add<BottomView>("bottomView", { 0, barTop, width, FAQsViewController::bottomViewHeight });
    // The button's 48 points with 13 above and 13 below make up the bar's 74, so a change to the
    // bar's height would put it off centre.
    vc.chatButton = b.add<BlueButton>("chatButton", { 24, 13, width - 48, 48 }, vc.bottomView);
    vc.chatButton->setTitle("Chat with us", ui::ControlState::Normal);
}

// The subtitle wraps: the child-education row takes several lines.
std::shared_ptr<ui::TableViewCell> makeLearnCell(double width)
{
    auto cell = std::make_shared<LearnTableViewCell>(ui::Coder { "LearnTableViewCell" });
    cell->setFrame({ 0, 0, width, 50 });
    ui::SceneBuilder b(*cell, nullptr);
    // Labels go into the content view, not the cell itself, as is usual for table cells.
    cell->titleLabel = b.add<TitleLabel>("titleLabel", { 16, 8, width - 32, 20 }, cell->contentView());
    cell->descriptionLabel = b.add<LightContentLabel>("descriptionLabel", { 16, 30, width - 32, 16 }, cell->contentView());
    cell->descriptionLabel->setNumberOfLines(0);
    b.finish();
    // Runs after the outlets are set, so that any set-up the cell does on waking finds its labels
    // in place.
    cell->awakeFromNib();
    return cell;
}

void layoutLearn(LearnViewController& vc, ui::SceneBuilder& b)
{
    layoutMinimalScreen(vc, b, "Learn");
    auto bounds = b.root().bounds();
    vc.learnTableView = b.add<ui::TableView>("learnTableView", { 0, 88, bounds.width(), bounds.height() - 88 });
    double width = bounds.width();
    // The factory takes the width by value because the table can call it long after this function
    // has returned; a reference to the local would dangle by then.
    vc.learnTableView->registerCell("LearnTableViewCell", [width] { return makeLearnCell(width); });
}

std::shared_ptr<ui::TableViewCell> makeSettingsCell(double width)
{
    auto cell = std::make_shared<SettingsTableViewCell>(ui::Coder { "SettingsTableViewCell" });
    cell->setFrame({ 0, 0, width, 70 });
    ui::SceneBuilder b(*cell, nullptr);
    // The top of 25 centres a title 20 high in a row of 70: (70 - 20) / 2. Change the row height
    // and this has to follow.
    cell->titleLabel = b.add<TitleLabel>("titleLabel", { 16, 25, width - 32, 20 }, cell->contentView());
    b.finish();
    cell->awakeFromNib();
    return cell;
}

void layoutSettings(SettingsViewController& vc, ui::SceneBuilder& b)
{
    layoutMinimalScreen(vc, b, "Settings");
    auto bounds = b.root().bounds();
    vc.settingsTableView = b.add<ui::TableView>("settingsTableView", { 0, 88, bounds.width(), bounds.height() - 88 });
    double width = bounds.width();
    vc.settingsTableView->registerCell("SettingsTableViewCell", [width] { return makeSettingsCell(width); });
}

// Two columns of three captioned values: folio, date, type on the left; amount, RUD number,
// remarks on the right.
std::shared_ptr<ui::TableViewCell> makeRUDCell(double width)
{
    auto cell = std::make_shared<RUDTableViewCell>(ui::Coder { "RUDTableViewCell" });
    // The table sizes its rows by the screen's estimate, 120.
    cell->setFrame({ 0, 0, width, 120 });
    ui::SceneBuilder b(*cell, nullptr);
    auto* content = cell->contentView();
    // The 48 points are two side margins and one gap between the columns, 16 each. A width of 375
    // gives columns of 163.5.
    double column = (width - 48) / 2;
    // Each entry points at the outlets themselves, not at labels, because the outlets are still
    // empty here and the loop below fills them through these pointers.
    struct Pair {
        ui::Outlet<ui::Label>* caption;
        ui::Outlet<GridHeadingLabel>* value;
        char const* title;
        int index;
    } pairs[] = { { &cell->folioNumberHeadingLabel, &cell->folioNumberValueLabel, "Folio Number", 0 },
        { &cell->amountHeadingLabel, &cell->amountValueLabel, "Amount", 1 }, { &cell->dateHeadingLabel, &cell->dateValueLabel, "Date", 2 },
        { &cell->rudNoheadinhLabel, &cell->rudValueLabel, "RUD No.", 3 }, { &cell->typeHeadingLabel, &cell->typeLabel, "Type", 4 },
        { &cell->remarkheadingLabel, &cell->reamarkLabel, "Remarks", 5 } };
    for (auto const& pair : pairs) {
        // The index runs across and then down: its remainder picks the column and its whole half
        // the row. With columns of 163.5, index 3 (RUD No.) lands at x = 16 + 179.5 = 195.5 and y
        // = 4 + 38 = 42.
        double x = 16 + (pair.index % 2) * (column + 16);
        // The division is between integers, so 2 and 3 share a row. A row is a caption of 16, a
        // value of 20 and 2 points of air; the last one starts at 80 and ends at 116, inside the
        // cell's 120. A fourth row would need a taller cell.
        double y = 4 + (pair.index / 2) * 38;
        *pair.caption = b.add<ui::Label>(std::string(pair.title) + " caption", { x, y, column, 16 }, content);
        (*pair.caption)->setText(pair.title);
        *pair.value = b.add<GridHeadingLabel>(std::string(pair.title) + " value", { x, y + 16, column, 20 }, content);
    }
    b.finish();
    cell->awakeFromNib();
    return cell;
}

// The folio, the scheme (each with room for its warning below) and the submit button.
void layoutRUD(RUDViewController& vc, ui::SceneBuilder& b)
{
    layoutMinimalScreen(vc, b, "Unclaimed Amounts");
    double inner = b.root().bounds().width() - 48;
    vc.folioNumberTextField = b.add<CustomTextField>("folioNumberTextField", { 24, 112, inner, 40 });
    vc.folioNumberTextField->setPlaceholder("Folio Number");
    // Each field keeps its warning's room: nothing below moves as a warning comes and goes.
    vc.schemeNameTextField = b.add<CustomTextField>("schemeNameTextField", { 24, nextFieldTop(*vc.folioNumberTextField), inner, 40 });
    vc.schemeNameTextField->setPlaceholder("Scheme Name");
    // Starts below the room kept for the scheme's warning, so a warning cannot cover the button.
    auto* submit = b.add<BlueButton>("submitButton", { 24, belowWarningRoom(*vc.schemeNameTextField), inner, 48 });
    submit->setTitle("Submit", ui::ControlState::Normal);
    submit->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.doneButtonAction(); });
}

void layoutRUDDetail(RUDDetailViewController& vc, ui::SceneBuilder& b)
{
    layoutMinimalScreen(vc, b, "Unclaimed Amounts");
    auto bounds = b.root().bounds();
    double width = bounds.width();
    // The index is multiplied by a floating-point width before the halving, so nothing is rounded:
    // on 375 points the second tab starts at 187.5. The index is also kept as the button's tag,
    // which tells the two tabs apart.
    auto tab = [&](char const* name, char const* title, int index) {
        auto* button = b.add<ui::Button>(name, { index * width / 2, 88, width / 2, 44 });
        button->setTitle(title, ui::ControlState::Normal);
        button->setTitleColor(AppColors::darkBlue, ui::ControlState::Normal);
        button->tag = index;
        return button;
    };
    vc.dividendButton = tab("dividendButton", "Dividends", 0);
    // The first look must agree in three places: this button selected, its underline visible and
    // the other underline transparent.
    vc.dividendButton->setSelected(true);
    vc.redemptionButton = tab("redemptionButton", "Redemptions", 1);
    // The underlines cover the last 2 points of the tabs, from 130 to 132, where the list begins.
    // They are added after the buttons so that they lie over them.
    vc.dividendSelectedView = b.add<ui::View>("dividendSelectedView", { 0, 130, width / 2, 2 });
    vc.dividendSelectedView->setBackgroundColor(AppColors::darkBlue);
    vc.redemptionSelectedView = b.add<ui::View>("redemptionSelectedView", { width / 2, 130, width / 2, 2 });
    vc.redemptionSelectedView->setBackgroundColor(AppColors::darkBlue);
    // Transparent rather than hidden: the underline keeps its place, and the alpha can be animated
    // when the tab changes.
    vc.redemptionSelectedView->setAlpha(0);
    vc.tableView = addListAboveTabBar(b, "tableView", 132);
    vc.tableView->registerCell("RUDTableViewCell", [width] { return makeRUDCell(width); });
}

}

// The identifiers are plain strings, so a misspelt one is not caught when compiling. No initial
// scene is set here; a screen is reached by its identifier.
void registerLeftMenuStoryboard()
{
    auto& board = ui::Storyboard::define("LeftMenu");
    board.scene<RUDViewController>("RUDViewController", layoutRUD);
    board.scene<RUDDetailViewController>("RUDDetailViewController", layoutRUDDetail);
    board.scene<LearnViewController>("LearnViewController", layoutLearn);
    board.scene<SettingsViewController>("SettingsViewController", layoutSettings);
    board.scene<FAQsViewController>("FAQsViewController", layoutFAQs);
}

}
