// AddTaxResidency.h - how the add/edit tax residency screen hands its entry back.
#pragma once

#include "app/Modules/FolioCreation/Model/AddTaxResidencyModel.h"

namespace plenwick {

/// Adopted by the tax residency page; told once, on Done, after the screen has closed.
class AddTaxResidency {
public:
    virtual ~AddTaxResidency();
    virtual void taxResidencyAdded(AddTaxResidencyModel const& addTaxResidencyModel) = 0;
};

}
