/*
 * Fills the card of one holding. Captions are styled once, when the nib wakes, and the values are
 * written each time a row is configured. Both steps go through helpers that pass over an outlet
 * with no label, so a layout may leave some of them out.
 */
#include "app/Modules/MyFolio/View/HoldingTableCell.h"

#include "app/CustomViews/AppFonts.h"
#include "app/CustomViews/CardHeadingLabel.h"
#include "app/CustomViews/GridHeadingLabel.h"
#include "app/Helper/Extension/DoubleText.h"
#include "app/Helper/Extension/RoundTo.h"
#include "app/Modules/MyFolio/ViewModel/MyFolioDetailCellViewModel.h"
#include "platform/ui/Label.h"

namespace plenwick {

HoldingTableCell::~HoldingTableCell() = default;

static void styleCaption(ui::Label* label, ui::Color color, double size)
{
    if (!label)
        return;
    label->setTextColor(color);
    label->setFont(AppFonts::regular(size));
}

static void setText(ui::Label* label, std::string text)
{
    if (label)
        label->setText(std::move(text));
}

void HoldingTableCell::awakeFromNib()
{
    ui::TableViewCell::awakeFromNib();
    auto blue = ui::Color::rgb255(36, 133, 189);
    auto grey = ui::Color::white(115.0 / 255, 1);
    styleCaption(costValueHeadingLabel, blue, 14);
    styleCaption(marketValueHeadingLabel, blue, 14);
    for (auto* caption : { closingUnitsHeadingLabel.get(), navLabelHeadingLabel.get(), avgNavHeadingLabel.get(), xirrHeadingLabel.get(), asOnDateHeadingLabel.get() })
        styleCaption(caption, grey, 12);
}

void HoldingTableCell::configCell(MyFolioDetailCellViewModel const& cellViewModel)
{
    // Takes the place of a missing holding, so that the labels are still written and a reused cell
    // keeps no text of its former row. It is declared ahead of `holding`, which may refer to it
    // until the call ends.
    PortfolioModel const none;
    auto const& holding = cellViewModel.modelObj ? *cellViewModel.modelObj : none;
    setText(schemeNameLabel, holding.schemeName.value_or(""));
    setText(costValueLabel, cellViewModel.costValue());
    setText(marketValueLabel, cellViewModel.marketValue());
    // A missing figure becomes 0 before rounding, so the card shows it just as it shows a real 0.
    // The NAV texts below are not rounded.
    setText(closingUnitsLabel, doubleText(roundTo(holding.closingUnits.value_or(0), 2)));
    setText(navLabel, holding.nav.value_or("0.0"));
    setText(avgNavLabel, holding.avgNav.value_or("0.0"));
    setText(xirrLabel, doubleText(roundTo(holding.xirr.value_or(0), 2)));
    setText(asOnDateLabel, holding.asOn.value_or(""));
}

}
