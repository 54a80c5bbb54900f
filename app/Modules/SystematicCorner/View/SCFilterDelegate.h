// SCFilterDelegate.h - how the filter sheet hands its choice back.
#pragma once

#include "app/Modules/SystematicCorner/Model/SCFilterModel.h"

namespace plenwick {

/// Adopted by the plan list; told only on Done.
class SCFilterDelegate {
public:
    virtual ~SCFilterDelegate();
    virtual void applyFilter(SCFilterModel const& filterModel) = 0;
};

}
