#include "app/Modules/Dashboard/View/InvestmentOverviewCollectionViewCell.h"

#include "app/Modules/Dashboard/ViewModel/AumCellViewModel.h"
#include "platform/ui/Label.h"

namespace plenwick {

InvestmentOverviewCollectionViewCell::~InvestmentOverviewCollectionViewCell() = default;

void InvestmentOverviewCollectionViewCell::configureCell(AumCellViewModel const& aumVm)
{
    if (titleLabel) {
        titleLabel->setText("● " + aumClassName(aumVm.aumType()));
        titleLabel->setTextColor(color(aumVm.aumType()));
    }
    if (amountLabel)
        amountLabel->setText(rupeesFixedTwo(aumVm.aumModelObj.amount));
}

}
