// AccountDetailsViewModel.h - the display values of the profile's account details.
#pragma once

#include <string>

namespace plenwick {

/// Each empty when the reply has none.
struct AccountDetailsViewModel {
    std::string emailId;
    std::string userId;
};

}
