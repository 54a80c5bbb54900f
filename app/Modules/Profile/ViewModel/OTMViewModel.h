// OTMViewModel.h - one one-time mandate of a folio, as its row shows it.
#pragma once

#include "app/Modules/Profile/Model/ProfileFolioDetailModel.h"

#include <string>

namespace plenwick {

struct OTMViewModel {
    OTMModel otmModel;

    /// "<index + 1>. <bank name or NA>".
    std::string firstNameWithIndex(int index) const;
    /// "₹ " and the whole amount in plain digits, or "NA" when it is missing.
    std::string maxAmount() const;
};

}
