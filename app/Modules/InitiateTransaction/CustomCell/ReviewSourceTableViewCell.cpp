/*
 * Fills the same two labels, folio number and scheme name, from either of two view model types.
 * Each overload reads its own model's sourceSchemeModel, shows absent values as empty text and
 * changes nothing without a view model.
 */
#include "app/Modules/InitiateTransaction/CustomCell/ReviewSourceTableViewCell.h"

#include "app/CustomViews/DarkContentLabel.h"
#include "app/CustomViews/GridHeadingLabel.h"
#include "app/CustomViews/LightContentLabel.h"

namespace plenwick {

void ReviewSourceTableViewCell::configureCellFor(std::optional<SourceSchemeViewModel> const& viewModel)
{
    if (!viewModel)
        return;
    folioNumberLabel->setText(viewModel->sourceSchemeModel.folioNumber.value_or(""));
    sourceSchemLabel->setText(viewModel->sourceSchemeModel.schemeName.value_or(""));
}

void ReviewSourceTableViewCell::configureCellFor(std::optional<InstantRedeemSchemeCellVM> const& viewModel)
{
    if (!viewModel)
        return;
    folioNumberLabel->setText(viewModel->sourceSchemeModel.folioNumber.value_or(""));
    sourceSchemLabel->setText(viewModel->sourceSchemeModel.schemeName.value_or(""));
}

}
