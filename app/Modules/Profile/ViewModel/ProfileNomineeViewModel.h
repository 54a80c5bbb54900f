// ProfileNomineeViewModel.h - one nominee of a folio, as its row shows it.
#pragma once

#include "app/Modules/Profile/Model/ProfileFolioDetailModel.h"

#include <string>

namespace plenwick {

struct ProfileNomineeViewModel {
    NomineeModel nomineeDetailsModel;

    /// "<index + 1>. <first name or NA>".
    std::string firstNameWithIndex(int index) const;
    /// The address, or "NA" when it is missing or empty.
    std::string nomineeAddress() const;
};

}
