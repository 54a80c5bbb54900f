/*
 * Lists up to four tax residencies by country name in a review cell. Texts are set first by
 * position, then the inherited showListRows gets the rows and the full count.
 */
#include "app/Modules/FolioCreation/View/Cell/ReviewTaxReidencyTableViewCell.h"

#include "app/CustomViews/DarkContentLabel.h"
#include "app/CustomViews/LightContentLabel.h"
#include "platform/ui/StackView.h"

namespace plenwick {

void ReviewTaxReidencyTableViewCell::configureCellFor(std::optional<TaxResidencyDetailCellViewModel> const& viewModel)
{
    if (!viewModel)
        return;
    auto const& residencies = viewModel->addTaxResidencyModelArray;
    DarkContentLabel* const labels[] = { taxReidency1Label, taxReidency2Label, taxReidency3Label, taxReidency4Label };
    // Two residencies fill labels 0 and 1; labels 2 and 3 are blanked.
    for (std::size_t k = 0; k < 4; ++k)
        labels[k]->setText(k < residencies.size() ? residencies[k].countryName.value_or("") : "");
    showListRows({ taxReidency1View, taxReidency2View, taxReidency3View, taxReidency4View }, residencies.size(), taxResidencyTitleLabel1,
        "Tax Residency Country 1");
}

}
