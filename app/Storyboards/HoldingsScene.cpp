/*
 * Lays out the holdings screen and the card used for each holding in its list. Both functions
 * create views at fixed offsets through the scene builder and store them in the outlets of the
 * controller or cell, leaving the figures blank to be filled in later. The screen measures itself
 * from the scene's root, while the cell is told its width and height by the caller. Taps on the
 * header buttons go straight to the controller.
 */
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
#include "app/Storyboards/SceneParts.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/SceneBuilder.h"
#include "platform/ui/TableView.h"

#include <algorithm>
#include <string>

namespace plenwick {

// Stacks four bands with no layout pass afterwards: the header to 88, the totals to 160, the count
// line from 164 to 188 and the table from 192 to the bottom. A change to one band's height means
// moving all those below it.
void layoutHoldings(HoldingsViewController& vc, ui::SceneBuilder& b)
{
    b.root().setBackgroundColor(ui::Color::white());
    auto phone = b.root().bounds();
    double width = phone.width();
    auto* header = b.add<NavHeaderView>("headerView", { 0, 0, width, 88 });
    scenes::barButton(b, header, "backButton", "Back", { 8, 44, 72, 44 })->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.backTapped(); });
    scenes::barButton(b, header, "filterButton", "Filter", { width - 80, 44, 72, 44 })
        ->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.filterButtonTapped(); });
    vc.navigationTitleLabel = b.add<NavTitleLabel>("navigationTitleLabel", { 80, 44, width - 160, 44 }, header);
    vc.navigationTitleLabel->setTextAlignment(ui::TextAlignment::Center);

    vc.constantDataView = b.add<NavHeaderView>("constantDataView", { 0, 88, width, 72 });
    // The 45 points are the two margins of 16 and a gap of 13. At a width of 375 half is 165, so
    // the columns span 16 to 181 and 194 to 359.
    double half = (width - 45) / 2;
    vc.totalCostValueLabel = scenes::textLabel(b, "totalCostValueLabel", "Cost Value", { 16, 6, half, 20 }, vc.constantDataView);
    vc.totalCostValueRupeesLabel = b.add<ui::Label>("totalCostValueRupeesLabel", { 16, 28, half, 32 }, vc.constantDataView);
    vc.totalMarketValueLabel = scenes::textLabel(b, "totalMarketValueLabel", "Market Value", { 29 + half, 6, half, 20 }, vc.constantDataView);
    vc.totalMarketValueRupeesLabel = b.add<ui::Label>("totalMarketValueRupeesLabel", { 29 + half, 28, half, 32 }, vc.constantDataView);
    for (auto* label : { vc.totalCostValueLabel.get(), vc.totalCostValueRupeesLabel.get(), vc.totalMarketValueLabel.get(), vc.totalMarketValueRupeesLabel.get() })
        label->setTextColor(ui::Color::white());

    // The count starts more than a space after the caption's text, which takes about 74 of its 80 points.
    scenes::textLabel(b, "totalTransactionsCaption", "Schemes:", { 16, 164, 80, 24 }, nullptr)->setTextColor(AppColors::grey);
    vc.totalTransactionsLabel = b.add<PageHeadingLabel>("totalTransactionsLabel", { 104, 164, width - 120, 24 });
    // Only the number starts hidden, its caption stays in view. Code that sets the count also has
    // to show the label.
    vc.totalTransactionsLabel->setHidden(true);
    vc.tableView = b.add<ui::TableView>("tableView", { 0, 192, width, phone.height() - 192 });
}

// Every row's place follows from the height passed in, so a cell whose height changes has to be
// laid out for the new one. The gap is never negative: below 140 points the rows keep their
// tightest spacing and are not squeezed further.
void layoutHoldingCell(HoldingTableCell& cell, ui::SceneBuilder& b, double width, double height)
{
    // The scheme's name takes two lines where one does not hold it; the rows of figures spread
    // over a cell taller than the 140 points they need with the name, the columns over the card.
    double gap = std::max(0.0, (height - 140) / 4);
    cell.setFrame({ 0, 0, width, height });
    double inner = width - 28; // the card's content
    // The card is 12 points narrower than the cell and its content keeps 8 from each side, which
    // together make the 28 taken off for inner. The views below are placed relative to the card.
    auto* card = b.add<CardView>("cardView", { 6, 3, width - 12, height - 6 }, cell.contentView());
    cell.schemeNameLabel = b.add<CardHeadingLabel>("schemeNameLabel", { 8, 4, inner, 40 }, card);
    cell.schemeNameLabel->setNumberOfLines(2);
    double top = 44;
    double half = (inner - 7) / 2;
    // Each caption and value as high as its line, so that a value never touches its caption.
    cell.costValueHeadingLabel = scenes::textLabel(b, "costValueHeadingLabel", "Cost Value", { 8, top + 1 * gap, half, 17 }, card);
    cell.costValueLabel = b.add<GridHeadingLabel>("costValueLabel", { 8, top + 17 + 1 * gap, half, 17 }, card);
    cell.marketValueHeadingLabel = scenes::textLabel(b, "marketValueHeadingLabel", "Market Value", { 15 + half, top + 1 * gap, half, 17 }, card);
    cell.marketValueLabel = b.add<GridHeadingLabel>("marketValueLabel", { 15 + half, top + 17 + 1 * gap, half, 17 }, card);
    // Three columns with gaps of 7 and 10 between them, which make the 17. At a width of 375 inner
    // is 347 and third is 110, so the columns start at 8, 125 and 245, and the last ends at 355, 8
    // short of the card's edge.
    double third = (inner - 17) / 3;
    double second = 8 + third + 7;
    double last = second + third + 10;
    cell.closingUnitsHeadingLabel = scenes::textLabel(b, "closingUnitsHeadingLabel", "Units", { 8, top + 34 + 2 * gap, third, 15 }, card);
    cell.closingUnitsLabel = b.add<GridHeadingLabel>("closingUnitsLabel", { 8, top + 49 + 2 * gap, third, 17 }, card);
    cell.navLabelHeadingLabel = scenes::textLabel(b, "navLabelHeadingLabel", "NAV", { second, top + 34 + 2 * gap, third, 15 }, card);
    cell.navLabel = b.add<GridHeadingLabel>("navLabel", { second, top + 49 + 2 * gap, third, 17 }, card);
    cell.avgNavHeadingLabel = scenes::textLabel(b, "avgNavHeadingLabel", "Avg NAV", { last, top + 34 + 2 * gap, third, 15 }, card);
    cell.avgNavLabel = b.add<GridHeadingLabel>("avgNavLabel", { last, top + 49 + 2 * gap, third, 17 }, card);
    // The last row carries three gaps. At a height of 180 the gap is 10, so it starts at 142 and
    // ends at 159 in a card 174 high: the fourth gap and 5 spare points remain below.
    cell.xirrHeadingLabel = scenes::textLabel(b, "xirrHeadingLabel", "XIRR", { 8, top + 68 + 3 * gap, 40, 17 }, card);
    cell.xirrLabel = b.add<GridHeadingLabel>("xirrLabel", { 48, top + 68 + 3 * gap, third - 40, 17 }, card);
    cell.asOnDateHeadingLabel = scenes::textLabel(b, "asOnDateHeadingLabel", "As on", { second, top + 68 + 3 * gap, 44, 17 }, card);
    // At 90 points the date may run past its column, as the third column is empty in this row.
    cell.asOnDateLabel = b.add<GridHeadingLabel>("asOnDateLabel", { second + 44, top + 68 + 3 * gap, 90, 17 }, card);
}

}
