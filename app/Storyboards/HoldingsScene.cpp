#include "app/Storyboards/HoldingsScene.h"

#include "app/CustomViews/AppColors.h"
#include "app/CustomViews/CardHeadingLabel.h"
#include "app/CustomViews/CardView.h"
#include "app/CustomViews/GridHeadingLabel.h"
#include "app/CustomViews/NavHeaderView.h"
#include "app/CustomViews/NavTitleLabel.h"
#include "app/CustomViews/PageHeadingLabel.h"
#include "app/Modules/MyFolio/View/HoldingTableCell.h"
#include "app/Modules/MyFolio/View/HoldingsViewController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/SceneBuilder.h"
#include "platform/ui/TableView.h"

#include <algorithm>
#include <string>

namespace plenwick {

namespace {

ui::Button* headerButton(ui::SceneBuilder& b, ui::View* parent, std::string name, std::string title, ui::Rect frame)
{
    auto* button = b.add<ui::Button>(std::move(name), frame, parent);
    button->setTitle(std::move(title), ui::ControlState::Normal);
    button->setTitleColor(ui::Color::white(), ui::ControlState::Normal);
    return button;
}

ui::Label* caption(ui::SceneBuilder& b, std::string name, std::string text, ui::Rect frame, ui::View* parent)
{
    auto* label = b.add<ui::Label>(std::move(name), frame, parent);
    label->setText(std::move(text));
    return label;
}

}

void layoutHoldings(HoldingsViewController& vc, ui::SceneBuilder& b)
{
    b.root().setBackgroundColor(ui::Color::white());
    auto* header = b.add<NavHeaderView>("headerView", { 0, 0, 375, 88 });
    headerButton(b, header, "backButton", "Back", { 8, 44, 72, 44 })->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.backTapped(); });
    headerButton(b, header, "filterButton", "Filter", { 295, 44, 72, 44 })
        ->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.filterButtonTapped(); });
    vc.navigationTitleLabel = b.add<NavTitleLabel>("navigationTitleLabel", { 80, 44, 215, 44 }, header);
    vc.navigationTitleLabel->setTextAlignment(ui::TextAlignment::Center);

    vc.constantDataView = b.add<NavHeaderView>("constantDataView", { 0, 88, 375, 72 });
    vc.totalCostValueLabel = caption(b, "totalCostValueLabel", "Cost Value", { 16, 6, 165, 20 }, vc.constantDataView);
    vc.totalCostValueRupeesLabel = b.add<ui::Label>("totalCostValueRupeesLabel", { 16, 28, 165, 32 }, vc.constantDataView);
    vc.totalMarketValueLabel = caption(b, "totalMarketValueLabel", "Market Value", { 194, 6, 165, 20 }, vc.constantDataView);
    vc.totalMarketValueRupeesLabel = b.add<ui::Label>("totalMarketValueRupeesLabel", { 194, 28, 165, 32 }, vc.constantDataView);
    for (auto* label : { vc.totalCostValueLabel, vc.totalCostValueRupeesLabel, vc.totalMarketValueLabel, vc.totalMarketValueRupeesLabel })
        label->setTextColor(ui::Color::white());

    caption(b, "totalTransactionsCaption", "Schemes:", { 16, 164, 76, 24 }, nullptr)->setTextColor(AppColors::grey);
    vc.totalTransactionsLabel = b.add<PageHeadingLabel>("totalTransactionsLabel", { 92, 164, 267, 24 });
    vc.totalTransactionsLabel->setHidden(true);
    vc.tableView = b.add<ui::TableView>("tableView", { 0, 192, 375, 620 });
}

void layoutHoldingCell(HoldingTableCell& cell, ui::SceneBuilder& b, double height)
{
    // The rows of figures spread over a cell taller than the 120 points they need.
    double gap = std::max(0.0, (height - 120) / 4);
    cell.setFrame({ 0, 0, 375, height });
    auto* card = b.add<CardView>("cardView", { 6, 3, 363, height - 6 }, cell.contentView());
    cell.schemeNameLabel = b.add<CardHeadingLabel>("schemeNameLabel", { 8, 4, 347, 20 }, card);
    cell.costValueHeadingLabel = caption(b, "costValueHeadingLabel", "Cost Value", { 8, 24 + 1 * gap, 170, 16 }, card);
    cell.costValueLabel = b.add<GridHeadingLabel>("costValueLabel", { 8, 40 + 1 * gap, 170, 16 }, card);
    cell.marketValueHeadingLabel = caption(b, "marketValueHeadingLabel", "Market Value", { 185, 24 + 1 * gap, 170, 16 }, card);
    cell.marketValueLabel = b.add<GridHeadingLabel>("marketValueLabel", { 185, 40 + 1 * gap, 170, 16 }, card);
    cell.closingUnitsHeadingLabel = caption(b, "closingUnitsHeadingLabel", "Units", { 8, 58 + 2 * gap, 110, 14 }, card);
    cell.closingUnitsLabel = b.add<GridHeadingLabel>("closingUnitsLabel", { 8, 72 + 2 * gap, 110, 16 }, card);
    cell.navLabelHeadingLabel = caption(b, "navLabelHeadingLabel", "NAV", { 125, 58 + 2 * gap, 110, 14 }, card);
    cell.navLabel = b.add<GridHeadingLabel>("navLabel", { 125, 72 + 2 * gap, 110, 16 }, card);
    cell.avgNavHeadingLabel = caption(b, "avgNavHeadingLabel", "Avg NAV", { 245, 58 + 2 * gap, 110, 14 }, card);
    cell.avgNavLabel = b.add<GridHeadingLabel>("avgNavLabel", { 245, 72 + 2 * gap, 110, 16 }, card);
    cell.xirrHeadingLabel = caption(b, "xirrHeadingLabel", "XIRR", { 8, 92 + 3 * gap, 40, 16 }, card);
    cell.xirrLabel = b.add<GridHeadingLabel>("xirrLabel", { 48, 92 + 3 * gap, 70, 16 }, card);
    cell.asOnDateHeadingLabel = caption(b, "asOnDateHeadingLabel", "As on", { 125, 92 + 3 * gap, 44, 16 }, card);
    cell.asOnDateLabel = b.add<GridHeadingLabel>("asOnDateLabel", { 169, 92 + 3 * gap, 90, 16 }, card);
}

}
