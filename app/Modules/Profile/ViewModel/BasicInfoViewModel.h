// BasicInfoViewModel.h - the display values of the profile's basic information.
#pragma once

#include <string>

namespace plenwick {

struct ProfileBasicInfoModel;

/// Absent values show empty, but the date of birth shows "--/---/----" and the KYC status is
/// always in parentheses ("()" without one).
struct BasicInfoViewModel {
    explicit BasicInfoViewModel(ProfileBasicInfoModel const& modelObj);

    std::string addressType;
    std::string dob;
    std::string kycStatus;
    bool kycVerified = false;
    std::string mobileNo;
    std::string name;
    std::string panNumber;
    std::string permanentAddress;
    std::string taxStatus;
};

}
