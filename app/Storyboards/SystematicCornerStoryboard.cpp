// The "SystematicCorner" storyboard: its scenes and their outlets.
#include "app/Storyboards/Storyboards.h"

#include "app/CustomViews/AppColors.h"
#include "app/CustomViews/BlueButton.h"
#include "app/CustomViews/CardHeadingLabel.h"
#include "app/CustomViews/CardView.h"
#include "app/CustomViews/DarkContentLabel.h"
#include "app/CustomViews/GridHeadingLabel.h"
#include "app/CustomViews/LightContentLabel.h"
#include "app/CustomViews/NavHeaderView.h"
#include "app/CustomViews/NavTitleLabel.h"
#include "app/CustomViews/PageHeadingLabel.h"
#include "app/CustomViews/WhiteButton.h"
#include "app/Modules/SystematicCorner/View/Cell/SCListTableCell.h"
#include "app/Modules/SystematicCorner/View/Cell/SystematicSummaryTableViewCell.h"
#include "app/Modules/SystematicCorner/View/SCListFilterViewController.h"
#include "app/Modules/SystematicCorner/View/SCListViewController.h"
#include "app/Modules/SystematicCorner/View/SCTransactionTypeListViewController.h"
#include "app/Modules/SystematicCorner/View/SystematicCancellationDetailsVC.h"
#include "app/Modules/Transactions/View/FilterRadioTableViewCell.h"
#include "app/Storyboards/AppStoryboard.h"
#include "app/Storyboards/MinimalScenes.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutConstraint.h"
#include "platform/ui/SceneBuilder.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/TableView.h"

namespace plenwick {

namespace {

ui::Button* headerButton(ui::SceneBuilder& b, ui::View* header, std::string name, std::string title, ui::Rect frame)
{
    auto* button = b.add<ui::Button>(std::move(name), frame, header);
    button->setTitle(std::move(title), ui::ControlState::Normal);
    button->setTitleColor(ui::Color::white(), ui::ControlState::Normal);
    return button;
}

template<class L = ui::Label>
L* label(ui::SceneBuilder& b, std::string name, std::string text, ui::Rect frame, ui::View* parent)
{
    auto* made = b.add<L>(std::move(name), frame, parent);
    made->setText(std::move(text));
    return made;
}

NavTitleLabel* header(ui::SceneBuilder& b, std::string const& title, ui::View** bar)
{
    b.root().setBackgroundColor(ui::Color::white());
    *bar = b.add<NavHeaderView>("headerView", { 0, 0, 375, 88 });
    auto* heading = label<NavTitleLabel>(b, "navigationTitleLabel", title, { 80, 44, 215, 44 }, *bar);
    heading->setTextAlignment(ui::TextAlignment::Center);
    return heading;
}

void layoutTypeList(SCTransactionTypeListViewController& vc, ui::SceneBuilder& b)
{
    ui::View* bar = nullptr;
    header(b, "Systematic Corner", &bar);
    headerButton(b, bar, "backButton", "Back", { 8, 44, 72, 44 })->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.backButtonTapped(); });
    vc.tableView = b.add<ui::TableView>("tableView", { 0, 88, 375, 724 });
    vc.tableView->rowHeight = 56;
}

/// A plan in 120 points: the scheme, two lines of three figures, and the action strip.
std::shared_ptr<ui::TableViewCell> makePlanCell()
{
    auto cell = std::make_shared<SCListTableCell>(ui::Coder { "SCListTableCell" });
    cell->setFrame({ 0, 0, 375, 120 });
    ui::SceneBuilder b(*cell, nullptr);
    auto* card = b.add<CardView>("cardView", { 6, 3, 363, 114 }, cell->contentView());
    cell->schemeNameLabel = b.add<CardHeadingLabel>("schemeNameLabel", { 8, 4, 347, 20 }, card);
    double columns[] = { 8, 125, 245 };
    cell->folioHeadingLabel = label(b, "folioHeadingLabel", "Folio No.", { columns[0], 25, 110, 16 }, card);
    cell->folioValueLabel = b.add<GridHeadingLabel>("folioValueLabel", { columns[0], 41, 110, 16 }, card);
    cell->amountsHeadingLabel = label(b, "amountsHeadingLabel", "Amount", { columns[1], 25, 110, 16 }, card);
    cell->amountsValueLabel = b.add<GridHeadingLabel>("amountsValueLabel", { columns[1], 41, 115, 16 }, card);
    cell->statusHeadingLabel = label(b, "statusHeadingLabel", "Status", { columns[2], 25, 110, 16 }, card);
    cell->statusValueLabel = b.add<GridHeadingLabel>("statusValueLabel", { columns[2], 41, 110, 16 }, card);
    cell->startDateHeadingLabel = label(b, "startDateHeadingLabel", "Start Date", { columns[0], 59, 110, 14 }, card);
    cell->startDateLabel = b.add<DarkContentLabel>("startDateLabel", { columns[0], 73, 110, 16 }, card);
    cell->endDateHeadingLabel = label(b, "endDateHeadingLabel", "End Date", { columns[1], 59, 110, 14 }, card);
    cell->endDateLabel = b.add<DarkContentLabel>("endDateLabel", { columns[1], 73, 110, 16 }, card);
    cell->frequencyHeadingLabel = label(b, "frequencyHeadingLabel", "Frequency", { columns[2], 59, 110, 14 }, card);
    cell->frequencyLabel = b.add<DarkContentLabel>("frequencyLabel", { columns[2], 73, 110, 16 }, card);

    auto* strip = b.add<ui::View>("actionStrip", { 0, 90, 363, 24 }, card);
    auto height = std::make_shared<ui::LayoutConstraint>(strip, ui::LayoutAttribute::Height, ui::LayoutRelation::Equal, nullptr,
        ui::LayoutAttribute::NotAnAttribute, 1, 40);
    cell->transactViewHeightConstraint = height.get();
    strip->addConstraint(std::move(height));
    auto* raw = cell.get();
    cell->transactView = b.add<ui::View>("transactView", { 8, 0, 170, 24 }, strip);
    cell->transactLabel = b.add<CardHeadingLabel>("transactLabel", { 0, 0, 170, 24 }, cell->transactView);
    cell->transactLabel->setTextAlignment(ui::TextAlignment::Center);
    cell->transactButton = b.add<ui::Button>("transactButton", { 0, 0, 170, 24 }, cell->transactView);
    cell->transactButton->addTarget(ui::ControlEvent::TouchUpInside, [raw] { raw->transactButtonTapped(); });
    cell->topUpView = b.add<ui::View>("topUpView", { 185, 0, 170, 24 }, strip);
    cell->topUpButton = b.add<ui::Button>("topUpButton", { 0, 0, 170, 24 }, cell->topUpView);
    cell->topUpButton->setTitle("Top Up", ui::ControlState::Normal);
    cell->topUpButton->setTitleColor(AppColors::blue, ui::ControlState::Normal);
    cell->topUpButton->addTarget(ui::ControlEvent::TouchUpInside, [raw] { raw->topUpButtonClicked(); });
    b.finish();
    cell->awakeFromNib();
    return cell;
}

void layoutPlanList(SCListViewController& vc, ui::SceneBuilder& b)
{
    ui::View* bar = nullptr;
    vc.navigationTitleLabel = header(b, "", &bar);
    headerButton(b, bar, "backButton", "Back", { 8, 44, 72, 44 })->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.backButtonTapped(); });
    headerButton(b, bar, "filterButton", "Filter", { 295, 44, 72, 44 })->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.filterTapped(); });
    vc.registrationLabel = b.add<PageHeadingLabel>("registrationLabel", { 16, 96, 250, 24 });
    vc.totalTransactionCountLabel = b.add<PageHeadingLabel>("totalTransactionCountLabel", { 266, 96, 93, 24 });
    vc.totalTransactionCountLabel->setHidden(true);
    vc.tableView = b.add<ui::TableView>("tableView", { 0, 124, 375, 688 });
    vc.tableView->registerCell("SCListTableCell", makePlanCell);
}

void layoutFilter(SCListFilterViewController& vc, ui::SceneBuilder& b)
{
    ui::View* bar = nullptr;
    header(b, "Filter", &bar);
    headerButton(b, bar, "closeButton", "Close", { 295, 44, 72, 44 })->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.dissmissTapped(); });
    vc.tableView = b.add<ui::TableView>("tableView", { 0, 88, 375, 620 });
    vc.tableView->rowHeight = 48;
    vc.tableView->separatorStyle = ui::TableViewCellSeparatorStyle::None;
    vc.tableView->registerCell("FilterRadioTableViewCell", []() -> std::shared_ptr<ui::TableViewCell> {
        if (auto cell = getView<FilterRadioTableViewCell>())
            return cell;
        return std::make_shared<FilterRadioTableViewCell>();
    });
    auto* done = b.add<BlueButton>("doneButton", { 24, 730, 327, 48 });
    done->setTitle("Done", ui::ControlState::Normal);
    done->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.doneTapped(); });
}

std::shared_ptr<ui::TableViewCell> makeSummaryCell()
{
    auto cell = std::make_shared<SystematicSummaryTableViewCell>(ui::Coder { "SystematicSummaryTableViewCell" });
    cell->setFrame({ 0, 0, 375, 60 });
    ui::SceneBuilder b(*cell, nullptr);
    cell->titleLabel = b.add<LightContentLabel>("titleLabel", { 16, 6, 343, 20 }, cell->contentView());
    cell->detailLabel = b.add<DarkContentLabel>("detailLabel", { 16, 28, 343, 24 }, cell->contentView());
    b.finish();
    cell->awakeFromNib();
    return cell;
}

void layoutCancellation(SystematicCancellationDetailsVC& vc, ui::SceneBuilder& b)
{
    ui::View* bar = nullptr;
    vc.navTitleLabel = header(b, "", &bar);
    vc.noticeView = std::make_shared<ui::View>(ui::Rect { 0, 0, 375, 56 });
    auto notice = std::make_shared<DarkContentLabel>(ui::Rect { 16, 8, 343, 40 });
    notice->setNumberOfLines(2);
    notice->setText("Please check the details below. Confirm cancels the registration.");
    vc.noticeView->addSubview(notice);
    vc.tableView = b.add<ui::TableView>("tableView", { 0, 88, 375, 640 });
    vc.tableView->separatorStyle = ui::TableViewCellSeparatorStyle::None;
    vc.tableView->registerCell("SystematicSummaryTableViewCell", makeSummaryCell);
    auto* cancel = b.add<WhiteButton>("cancelButton", { 24, 740, 155, 48 });
    cancel->setTitle("Cancel", ui::ControlState::Normal);
    cancel->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.cancelAction(); });
    auto* confirm = b.add<BlueButton>("confirmButton", { 196, 740, 155, 48 });
    confirm->setTitle("Confirm", ui::ControlState::Normal);
    confirm->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.confirmAction(); });
}

}

void registerSystematicCornerStoryboard()
{
    auto& board = ui::Storyboard::define("SystematicCorner");
    board.scene<SCTransactionTypeListViewController>("SCTransactionTypeListViewController", layoutTypeList);
    board.scene<SCListViewController>("SCListViewController", layoutPlanList);
    board.scene<SCListFilterViewController>("SCListFilterViewController", layoutFilter);
    board.scene<SystematicCancellationDetailsVC>("SystematicCancellationDetailsVC", layoutCancellation);
}

}
