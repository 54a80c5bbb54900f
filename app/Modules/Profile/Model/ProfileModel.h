// ProfileModel.h - the investor's basic profile as "/basicProfile" sends it, and its parts.
#pragma once

#include "platform/json/DictFwd.h"

#include <optional>
#include <string>
#include <vector>

namespace plenwick {

/// Each field counts only when its key holds exactly the stated JSON type; nothing is converted.
struct ProfileAccDetailModel {
    std::optional<std::string> emailId;
    std::optional<std::string> userId;

    static ProfileAccDetailModel fromDict(Dict const& dictValues);
    bool operator==(ProfileAccDetailModel const&) const = default;
};

struct ProfileBasicInfoModel {
    std::optional<std::string> addressType;
    std::optional<std::string> dob;
    std::optional<std::string> kycStatus;
    std::optional<bool> kycVerified;
    std::optional<std::string> mobileNo;
    std::optional<std::string> name;
    std::optional<std::string> panNumber;
    std::optional<std::string> permanentAddress;
    std::optional<std::string> taxStatus;

    static ProfileBasicInfoModel fromDict(Dict const& dictValues);
    bool operator==(ProfileBasicInfoModel const&) const = default;
};

/// One tax residency outside India.
struct TaxDetailModel {
    std::optional<std::string> taxCountry;
    std::optional<std::string> taxIdentificationNumber;
    std::optional<std::string> taxIdentificationType;

    static TaxDetailModel fromDict(Dict const& dictValues);
    bool operator==(TaxDetailModel const&) const = default;
};

struct ProfileFatcaModel {
    std::optional<std::string> addressType;
    std::optional<std::string> countryOfBirth;
    std::optional<std::string> netWorth;
    std::optional<std::string> occupation;
    /// None unless every entry is an object of texts only: one bad entry drops the whole list.
    std::optional<std::vector<TaxDetailModel>> outSideIndiaTaxDetails;
    std::optional<std::string> placeOfBirth;
    std::optional<std::string> politicalStatus;
    std::optional<bool> taxOutsideIndia;

    static ProfileFatcaModel fromDict(Dict const& dictValues);
    bool operator==(ProfileFatcaModel const&) const = default;
};

/// The reply's "data"; always built, each part none unless its key holds an object.
struct ProfileModel {
    std::optional<ProfileAccDetailModel> accountDetail; // "accountDetails"
    std::optional<ProfileBasicInfoModel> basicInfo;
    std::optional<ProfileFatcaModel> fatca;
    std::optional<std::string> profileImageUrl;

    static ProfileModel fromDict(Dict const& dictValues);
    bool operator==(ProfileModel const&) const = default;
};

}
