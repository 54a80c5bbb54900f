// JointHolderViewModel.h - one joint holder of a folio, as its row shows it.
#pragma once

#include "app/Modules/Profile/Model/ProfileFolioDetailModel.h"

#include <string>

namespace plenwick {

struct JointHolderViewModel {
    JointHolderModel jointHolderModel;

    /// "<index + 1>. <first name or NA>".
    std::string firstNameWithIndex(int index) const;
    /// The Aadhaar status, or "NA" when it is missing or empty.
    std::string aadharStatus() const;
    /// A ten-character PAN masked as "XXXX", its characters 6 to 10 and "X"; any other length
    /// gives ""; none gives "NA".
    std::string pan() const;
};

}
