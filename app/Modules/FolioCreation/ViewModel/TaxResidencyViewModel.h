// TaxResidencyViewModel.h - the tax-residency page's entries.
#pragma once

#include "app/Modules/FolioCreation/Model/AddTaxResidencyModel.h"

#include <functional>
#include <vector>

namespace plenwick {

/// Every change of the entries is told to `taxResidencyValueUpdated`: true while one exists.
class TaxResidencyViewModel {
public:
    explicit TaxResidencyViewModel(std::vector<AddTaxResidencyModel> models = {})
        : addTaxResidencyModels_(std::move(models))
    {
    }

    std::function<void(bool)> taxResidencyValueUpdated;

    std::vector<AddTaxResidencyModel> const& addTaxResidencyModels() const { return addTaxResidencyModels_; }
    void setAddTaxResidencyModels(std::vector<AddTaxResidencyModel> models);

    /// A row outside the list changes nothing.
    void removeAddTaxResidencyModel(int withIndex);
    /// Replaces the entry at the row when editing (a row outside the list changes nothing),
    /// else appends.
    void updateTaxResidencyModel(bool isEditTaxResidency, int indexToEditedResidency, AddTaxResidencyModel addTaxResidencyModel);

private:
    std::vector<AddTaxResidencyModel> addTaxResidencyModels_;
};

}
