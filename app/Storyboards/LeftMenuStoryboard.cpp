// The "LeftMenu" storyboard: its scenes and their outlets.
#include "app/Storyboards/Storyboards.h"

#include "app/CustomViews/BottomView.h"
#include "app/CustomViews/BlueButton.h"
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
#include "platform/ui/ActivityIndicatorView.h"
#include "platform/ui/Button.h"
#include "platform/ui/SceneBuilder.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/TableView.h"
#include "platform/ui/WebView.h"

namespace plenwick {

namespace {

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
    vc.headerLabel = b.add<NavTitleLabel>("headerLabel", { 88, 44, width - 176, 44 }, header);
    vc.headerLabel->setTextAlignment(ui::TextAlignment::Center);
    // The bottom bar is 74 high when shown; the screen sizes it and the page when it loads.
    double barTop = bounds.height() - FAQsViewController::bottomViewHeight;
    vc.webView = b.add<ui::WebView>("webView", { 0, 88, width, barTop - 88 });
    vc.myActivityIndicator = b.add<ui::ActivityIndicatorView>("myActivityIndicator", { width / 2 - 20, 88 + (barTop - 88) / 2 - 20, 40, 40 });
    vc.myActivityIndicator->startAnimating();
    vc.bottomView = b.add<BottomView>("bottomView", { 0, barTop, width, FAQsViewController::bottomViewHeight });
    vc.chatButton = b.add<BlueButton>("chatButton", { 24, 13, width - 48, 48 }, vc.bottomView);
    vc.chatButton->setTitle("Chat with us", ui::ControlState::Normal);
}

// The subtitle wraps: the child-education row takes several lines.
std::shared_ptr<ui::TableViewCell> makeLearnCell(double width)
{
    auto cell = std::make_shared<LearnTableViewCell>(ui::Coder { "LearnTableViewCell" });
    cell->setFrame({ 0, 0, width, 50 });
    ui::SceneBuilder b(*cell, nullptr);
    cell->titleLabel = b.add<TitleLabel>("titleLabel", { 16, 8, width - 32, 20 }, cell->contentView());
    cell->descriptionLabel = b.add<LightContentLabel>("descriptionLabel", { 16, 30, width - 32, 16 }, cell->contentView());
    cell->descriptionLabel->setNumberOfLines(0);
    b.finish();
    cell->awakeFromNib();
    return cell;
}

void layoutLearn(LearnViewController& vc, ui::SceneBuilder& b)
{
    layoutMinimalScreen(vc, b, "Learn");
    auto bounds = b.root().bounds();
    vc.learnTableView = b.add<ui::TableView>("learnTableView", { 0, 88, bounds.width(), bounds.height() - 88 });
    double width = bounds.width();
    vc.learnTableView->registerCell("LearnTableViewCell", [width] { return makeLearnCell(width); });
}

std::shared_ptr<ui::TableViewCell> makeSettingsCell(double width)
{
    auto cell = std::make_shared<SettingsTableViewCell>(ui::Coder { "SettingsTableViewCell" });
    cell->setFrame({ 0, 0, width, 70 });
    ui::SceneBuilder b(*cell, nullptr);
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

}

void registerLeftMenuStoryboard()
{
    auto& board = ui::Storyboard::define("LeftMenu");
    board.scene<RUDViewController>("RUDViewController", [](ui::ViewController& vc, ui::SceneBuilder& b) { layoutMinimalScreen(vc, b, "RUD Details"); });
    board.scene<RUDDetailViewController>("RUDDetailViewController",
        [](ui::ViewController& vc, ui::SceneBuilder& b) { layoutMinimalScreen(vc, b, "Unclaimed Amounts"); });
    board.scene<LearnViewController>("LearnViewController", layoutLearn);
    board.scene<SettingsViewController>("SettingsViewController", layoutSettings);
    board.scene<FAQsViewController>("FAQsViewController", layoutFAQs);
}

}
