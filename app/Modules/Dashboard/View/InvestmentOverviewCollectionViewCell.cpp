/*
 * Fills a tile with one asset class's coloured name and its amount; each call overwrites both
 * labels, so a reused cell keeps no text from its earlier class.
 */
#include "app/Modules/Dashboard/View/InvestmentOverviewCollectionViewCell.h"

#include "app/Modules/Dashboard/ViewModel/AumCellViewModel.h"
#include "platform/ui/Label.h"

namespace plenwick {

InvestmentOverviewCollectionViewCell::~InvestmentOverviewCollectionViewCell() = default;

void InvestmentOverviewCollectionViewCell::configureCell(AumCellViewModel const& aumVm)
{
    titleLabel->setText("● " + aumClassName(aumVm.aumType()));
    titleLabel->setTextColor(color(aumVm.aumType()));
    amountLabel->setText(rupeesFixedTwo(aumVm.aumModelObj.amount));
}

}
