// AddNominee.h - how the add/edit nominee screen hands its nominee back.
#pragma once

#include "app/Modules/FolioCreation/Model/NomineeDetailsModel.h"

namespace plenwick {

/// Adopted by the nominee page; told once, on Done, after the screen has closed.
class AddNominee {
public:
    virtual ~AddNominee();
    virtual void nomineeAdded(NomineeDetailsModel const& modelObj, int nomineePercentage) = 0;
};

}
