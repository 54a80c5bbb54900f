// The "Folio" storyboard: its scenes and their outlets.
#include "app/Storyboards/Storyboards.h"

#include "app/CustomViews/AppColors.h"
#include "app/CustomViews/BlueButton.h"
#include "app/CustomViews/PageHeadingLabel.h"
#include "app/CustomViews/TitleLabel.h"
#include "app/CustomViews/WhiteButton.h"
#include "app/Modules/FolioCreation/View/FolioCreationPageViewController.h"
#include "app/Modules/FolioCreation/View/FolioCreationViewController.h"
#include "app/Storyboards/MinimalScenes.h"
#include "app/Modules/MappedFolios/View/FolioTableViewCell.h"
#include "app/Modules/MappedFolios/View/MappedFoliosViewController.h"
#include "app/Modules/PageContainer/View/PageViewController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/SceneBuilder.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/TableView.h"

namespace plenwick {

namespace {

// The mapped folios' prototype row "FolioCell".
std::shared_ptr<ui::TableViewCell> makeFolioCell()
{
    auto cell = std::make_shared<FolioTableViewCell>(ui::Coder { "FolioCell" });
    cell->setFrame({ 0, 0, 375, 52 });
    ui::SceneBuilder b(*cell, nullptr);
    cell->folioLabel = b.add<TitleLabel>("folioLabel", { 24, 6, 327, 40 }, cell->contentView());
    b.finish();
    cell->awakeFromNib();
    return cell;
}

ui::Button* textButton(ui::SceneBuilder& b, std::string name, std::string title, ui::Rect frame, ui::Color color)
{
    auto* button = b.add<ui::Button>(std::move(name), frame);
    button->setTitle(std::move(title), ui::ControlState::Normal);
    button->setTitleColor(color, ui::ControlState::Normal);
    return button;
}

void layoutMappedFolios(MappedFoliosViewController& vc, ui::SceneBuilder& b)
{
    b.root().setBackgroundColor(ui::Color::white());
    vc.investorNameLabel = b.add<PageHeadingLabel>("investorNameLabel", { 24, 60, 327, 40 });
    auto* subtitle = b.add<ui::Label>("subtitleLabel", { 24, 104, 327, 40 });
    subtitle->setText("These folios are mapped to your user ID.");
    subtitle->setNumberOfLines(2);
    subtitle->setTextColor(AppColors::grey);
    vc.tableView = b.add<ui::TableView>("tableView", { 0, 160, 375, 520 });
    vc.tableView->rowHeight = 52;
    vc.tableView->allowsSelection = false;
    vc.tableView->registerCell("FolioCell", makeFolioCell);
    vc.logoutButton = textButton(b, "logoutButton", "Logout", { 24, 720, 150, 48 }, AppColors::blue);
    vc.logoutButton->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.logoutAction(); });
    // Next waits for a list: grey and deaf to touches until one arrives.
    vc.nextButton = textButton(b, "nextButton", "Next", { 201, 720, 150, 48 }, AppColors::grey);
    vc.nextButton->setUserInteractionEnabled(false);
    vc.nextButton->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.nextAction(); });
}

void layoutFolioCreation(FolioCreationViewController& vc, ui::SceneBuilder& b)
{
    b.root().setBackgroundColor(ui::Color::white());
    auto* heading = b.add<PageHeadingLabel>("titleLabel", { 24, 60, 327, 40 });
    heading->setText("Create a Folio");
    auto* subtitle = b.add<ui::Label>("subtitleLabel", { 24, 104, 327, 40 });
    subtitle->setText("Whom is the new folio for?");
    subtitle->setTextColor(AppColors::grey);
    vc.selfButton = b.add<WhiteButton>("selfButton", { 24, 170, 327, 48 });
    vc.selfButton->setTitle("Self", ui::ControlState::Normal);
    vc.selfButton->setSelected(true);
    vc.selfButton->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.selfButtonTapped(); });
    vc.minorButton = b.add<WhiteButton>("minorButton", { 24, 234, 327, 48 });
    vc.minorButton->setTitle("Minor", ui::ControlState::Normal);
    vc.minorButton->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.minorButtonTapped(); });
    auto* logout = textButton(b, "logoutButton", "Logout", { 24, 720, 327, 48 }, AppColors::blue);
    logout->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.logoutButtonTapped(); });
}

}

void registerFolioStoryboard()
{
    auto& board = ui::Storyboard::define("Folio");
    board.scene<PageViewController>("PageViewController").configure<PageViewController>([](PageViewController& pages) {
        pages.setTransitionStyle(ui::PageViewControllerTransitionStyle::Scroll);
        pages.setNavigationOrientation(ui::PageViewControllerNavigationOrientation::Horizontal);
    });
    board.scene<FolioCreationViewController>("FolioCreationViewController", layoutFolioCreation);
    board.scene<FolioCreationPageViewController>("FolioCreationPageViewController",
        [](FolioCreationPageViewController& vc, ui::SceneBuilder& b) { layoutMinimalScreen(vc, b, "New Folio"); });
    board.scene<MappedFoliosViewController>("MappedFoliosViewController", layoutMappedFolios);
}

}
