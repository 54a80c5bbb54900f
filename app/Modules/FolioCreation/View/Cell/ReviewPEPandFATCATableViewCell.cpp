/*
 * Writes the PEP declaration and the birth and address details into one review cell. The
 * declaration's wording is worked out by the view model, while the other three texts are read
 * directly from the FATCA model.
 */
#include "app/Modules/FolioCreation/View/Cell/ReviewPEPandFATCATableViewCell.h"

#include "app/CustomViews/DarkContentLabel.h"

namespace plenwick {

ReviewPEPandFATCATableViewCell::ReviewPEPandFATCATableViewCell() = default;
ReviewPEPandFATCATableViewCell::ReviewPEPandFATCATableViewCell(ui::Coder const& coder)
    : ui::TableViewCell(coder)
{
}
ReviewPEPandFATCATableViewCell::~ReviewPEPandFATCATableViewCell() = default;

void ReviewPEPandFATCATableViewCell::configureCellFor(std::optional<PepAndFatcaCellViewModel> const& viewModel)
{
    if (!viewModel)
        return;
    auto const& fatca = viewModel->fatcaDetailsModel;
    pepStatusLabel->setText(viewModel->pepStaus());
    // Absent values become empty text, which also wipes what an earlier call left.
    countryLabel->setText(fatca.birthCountryName.value_or(""));
    cityLabel->setText(fatca.birthPlaceName.value_or(""));
    addressTypeLabel->setText(fatca.addressType.value_or(""));
}

}
