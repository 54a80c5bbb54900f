/*
 * Holds the tax-residency entries and reports whether one is left. Removing, editing and appending
 * work on a copy and hand it to the setter, the one place that replaces the list and calls the
 * listener. The constructor fills the list without telling anyone.
 */
#include "app/Modules/FolioCreation/ViewModel/TaxResidencyViewModel.h"

namespace plenwick {

void TaxResidencyViewModel::setAddTaxResidencyModels(std::vector<AddTaxResidencyModel> models)
{
    addTaxResidencyModels_ = std::move(models);
    if (taxResidencyValueUpdated)
        taxResidencyValueUpdated(!addTaxResidencyModels_.empty());
}

void TaxResidencyViewModel::removeAddTaxResidencyModel(int withIndex)
{
    if (withIndex < 0 || static_cast<size_t>(withIndex) >= addTaxResidencyModels_.size())
        return;
    auto models = addTaxResidencyModels_;
    models.erase(models.begin() + withIndex);
    setAddTaxResidencyModels(std::move(models));
}

void TaxResidencyViewModel::updateTaxResidencyModel(bool isEditTaxResidency, int indexToEditedResidency,
    AddTaxResidencyModel addTaxResidencyModel)
{
    auto models = addTaxResidencyModels_;
    if (!isEditTaxResidency) {
        models.push_back(std::move(addTaxResidencyModel));
    } else {
        // Returns before the setter, so a refused edit does not call the listener either.
        if (indexToEditedResidency < 0 || static_cast<size_t>(indexToEditedResidency) >= models.size())
            return;
        models[static_cast<size_t>(indexToEditedResidency)] = std::move(addTaxResidencyModel);
    }
    setAddTaxResidencyModels(std::move(models));
}

}
