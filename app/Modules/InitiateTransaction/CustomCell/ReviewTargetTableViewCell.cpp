/*
 * Fills the target scheme row from one of three view model types, with one method for each. All
 * three set the scheme name, the investment option and the dividend row's visibility, so none of
 * these carries over when a cell is configured again by another method.
 */
#include "app/Modules/InitiateTransaction/CustomCell/ReviewTargetTableViewCell.h"

#include "app/CustomViews/DarkContentLabel.h"
#include "app/CustomViews/LightContentLabel.h"
#include "app/Helper/Extension/SpellOut.h"
#include "platform/store/LocalizationTable.h"
#include "platform/ui/StackView.h"

namespace plenwick {

void ReviewTargetTableViewCell::configureCell(std::optional<TargetSchemeCellViewModel> const& viewModel)
{
    if (!viewModel)
        return;
    auto const& model = viewModel->targetSchemeModel;
    targetSchemeLabel->setText(model.schemeName.value_or(""));
    invesmentOptionLabel->setText(capitalized(model.investmentOption.value_or("")));
    dividentOptionView->setHidden(!viewModel->isDividend());
    // The text is written even when the row was just hidden, so it always matches the current
    // model.
    dividentOptionLabel->setText(viewModel->dividendOptionText());
}

void ReviewTargetTableViewCell::configureCellForSTP(std::optional<STPTargetSchemeCellViewModel> const& viewModel)
{
    if (!viewModel)
        return;
    auto const& model = viewModel->targetSchemeModel;
    targetSchemeLabel->setText(model.schemeName.value_or(""));
    invesmentOptionLabel->setText(model.investmentOption.value_or(""));
    dividentOptionView->setHidden(!viewModel->isDividend());
    dividentOptionLabel->setText(viewModel->dividendOptionText());
}

void ReviewTargetTableViewCell::configureCellForFlexIndex(std::optional<PurchaseSchemeCellViewModel> const& viewModel)
{
    if (!viewModel)
        return;
    targetSchemeLabel->setText(viewModel->schemeModel.schemeName.value_or(""));
    // The model's own investment option is not read here.
    invesmentOptionLabel->setText(store::localizedString("Growth"));
    // The dividend label keeps its earlier text under the hidden row; the other two methods
    // rewrite it whenever they show the row.
    dividentOptionView->setHidden(true);
}

}
