#include "app/Modules/FolioCreation/View/Cell/ReviewTaxReidencyTableViewCell.h"

#include "app/CustomViews/DarkContentLabel.h"
#include "app/CustomViews/LightContentLabel.h"
#include "platform/ui/StackView.h"

namespace plenwick {

ReviewTaxReidencyTableViewCell::ReviewTaxReidencyTableViewCell() = default;
ReviewTaxReidencyTableViewCell::ReviewTaxReidencyTableViewCell(ui::Coder const& coder)
    : ui::TableViewCell(coder)
{
}
ReviewTaxReidencyTableViewCell::~ReviewTaxReidencyTableViewCell() = default;

void ReviewTaxReidencyTableViewCell::configureCellFor(std::optional<TaxResidencyDetailCellViewModel> const& viewModel)
{
    if (!viewModel)
        return;
    auto const& residencies = viewModel->addTaxResidencyModelArray;
    DarkContentLabel* const labels[] = { taxReidency1Label, taxReidency2Label, taxReidency3Label, taxReidency4Label };
    ui::StackView* const rows[] = { taxReidency1View, taxReidency2View, taxReidency3View, taxReidency4View };
    for (std::size_t k = 0; k < 4; ++k) {
        labels[k]->setText(k < residencies.size() ? residencies[k].countryName.value_or("") : "");
        // The first row stays: it reads "NA" when there is no residency.
        rows[k]->setHidden(k > 0 && k >= residencies.size());
    }
    taxResidencyTitleLabel1->setText(residencies.empty() ? "NA" : "Tax Residency Country 1");
}

}
