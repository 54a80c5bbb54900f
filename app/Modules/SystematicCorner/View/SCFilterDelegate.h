// SCFilterDelegate.h - how the filter sheet hands its choice back.
#pragma once

#include "app/Modules/SystematicCorner/Model/SCFilterModel.h"

namespace plenwick {

/// Told only on Done, unless the sheet's `onApplyFilter` is set (as the plan list sets it).
class SCFilterDelegate {
public:
    virtual ~SCFilterDelegate();
    virtual void applyFilter(SCFilterModel const& filterModel) = 0;
};

}
