// The "STP" storyboard: its scenes and their outlets.
#include "app/Storyboards/Storyboards.h"

#include "app/CustomViews/AppFonts.h"
#include "app/CustomViews/NavHeaderView.h"
#include "app/CustomViews/NavTitleLabel.h"
#include "app/CustomViews/TitleLabel.h"
#include "app/Modules/InitiateTransaction/STP/View/CalendarCollectionViewCell.h"
#include "app/Modules/InitiateTransaction/STP/View/CustomCalendarViewController.h"
#include "app/Modules/InitiateTransaction/STP/View/MakeSTPViewController.h"
#include "app/Storyboards/MinimalScenes.h"
#include "platform/ui/Button.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/Label.h"
#include "platform/ui/SceneBuilder.h"
#include "platform/ui/Storyboard.h"

namespace plenwick {

namespace {

// The month grid's prototype cell "CalendarCell".
std::shared_ptr<ui::CollectionViewCell> makeCalendarCell()
{
    auto cell = std::make_shared<CalendarCollectionViewCell>(ui::Coder { "CalendarCell" });
    cell->setFrame({ 0, 0, 108, 46 });
    ui::SceneBuilder b(*cell, nullptr);
    cell->bgView = b.add<ui::View>("bgView", { 0, 0, 108, 46 }, cell->contentView());
    cell->titleLabel = b.add<TitleLabel>("titleLabel", { 4, 0, 100, 46 }, cell->contentView());
    cell->titleLabel->setTextAlignment(ui::TextAlignment::Center);
    b.finish();
    cell->awakeFromNib();
    return cell;
}

void layoutCustomCalendar(CustomCalendarViewController& vc, ui::SceneBuilder& b)
{
    b.root().setBackgroundColor(ui::Color::white());
    auto* header = b.add<NavHeaderView>("headerView", { 0, 0, 375, 88 });
    vc.headerLabel = b.add<NavTitleLabel>("headerLabel", { 16, 44, 259, 44 }, header);
    auto* cancel = b.add<ui::Button>("cancelButton", { 283, 44, 84, 44 }, header);
    cancel->setTitle("Cancel", ui::ControlState::Normal);
    cancel->setTitleColor(ui::Color::white(), ui::ControlState::Normal);
    cancel->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.cancelAction(); });

    vc.previousButton = b.add<ui::Button>("previousButton", { 32, 112, 44, 44 });
    vc.previousButton->setTitle("<", ui::ControlState::Normal);
    vc.previousButton->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.previousAction(); });
    vc.yearLabel = b.add<ui::Label>("yearLabel", { 84, 112, 207, 44 });
    vc.yearLabel->setTextAlignment(ui::TextAlignment::Center);
    vc.yearLabel->setFont(AppFonts::medium(18));
    vc.nextButton = b.add<ui::Button>("nextButton", { 299, 112, 44, 44 });
    vc.nextButton->setTitle(">", ui::ControlState::Normal);
    vc.nextButton->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.nextAction(); });
    for (auto* arrow : { vc.previousButton, vc.nextButton }) {
        arrow->setTitleColor(ui::Color::rgb255(22, 59, 131), ui::ControlState::Normal);
        arrow->setTitleColor(ui::Color::white(200.0 / 255, 1), ui::ControlState::Disabled);
    }

    vc.collectionView = b.add<ui::CollectionView>("collectionView", { 0, 172, 375, 240 });
    auto& layout = vc.collectionView->collectionViewLayout();
    layout.sectionInset = { 10, 15, 10, 15 };
    layout.minimumInteritemSpacing = 5;
    layout.minimumLineSpacing = 10;
    vc.collectionView->registerCell("CalendarCell", makeCalendarCell);
    // The scene's connections: the screen is the grid's data source and delegate.
    auto self = std::dynamic_pointer_cast<CustomCalendarViewController>(vc.shared_from_this());
    vc.collectionView->dataSource = self;
    vc.collectionView->delegate = self;
}

}

void registerSTPStoryboard()
{
    auto& board = ui::Storyboard::define("STP");
    board.scene<CustomCalendarViewController>("CustomCalendarViewController", layoutCustomCalendar);
    board.scene<MakeSTPViewController>("MakeSTPViewController", [](MakeSTPViewController& vc, ui::SceneBuilder& b) {
        auto outlets = layoutFlowEntry(b, "Systematic Transfer Plan", [&vc] { vc.cancelAction(); }, [&vc] { vc.homeAction(); });
        vc.titleLabel = outlets.titleLabel;
        vc.holdingLabel = outlets.holdingLabel;
    });
}

}
