// ProfileFolioDetailModel.h - one folio's details as "/profile/folio/details" sends them, and
// the entries of its lists.
#pragma once

#include "app/Modules/InitiateTransaction/Common/Model/SchemeModel.h"
#include "platform/json/DictFwd.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace plenwick {

// Texts count only as JSON strings; flags as booleans or the numbers 1 and 0; integers as
// whole numbers (25.0 is 25, 25.5 is none). Anything else leaves the field empty.

/// One payout bank. Shared by reference: the folio record, its rows and the IFSC update hold
/// the same entry, so a new IFSC code written by one is seen by all.
class BankListModel {
public:
    static std::shared_ptr<BankListModel> fromDict(Dict const& dictValues);

    std::optional<std::string> accountNumber;
    std::optional<std::string> accountType;
    std::optional<std::string> bankName;
    std::optional<std::string> branchCity;
    std::optional<bool> defaultBank;
    /// The one field that changes after building (an accepted IFSC update).
    std::optional<std::string> ifscCode;
    std::optional<std::string> payoutMethod;
    std::optional<std::string> micrNumber;
    std::optional<std::string> branchName;
};

struct NomineeModel {
    std::optional<std::string> nomineeAddress; // "address1"
    std::optional<std::string> firstName;
    std::optional<std::string> relation;
    std::optional<std::int64_t> percentage;

    static NomineeModel fromDict(Dict const& dictValues);
    bool operator==(NomineeModel const&) const = default;
};

struct JointHolderModel {
    std::optional<std::string> aadharStatus;
    std::optional<std::string> firstName;
    std::optional<std::string> kycstatus;
    std::optional<std::string> panNumber;

    static JointHolderModel fromDict(Dict const& dictValues);
    bool operator==(JointHolderModel const&) const = default;
};

/// One one-time mandate; its dates stay the server's texts.
struct OTMModel {
    std::optional<std::string> bankName;
    std::optional<std::string> accountType;
    std::optional<std::string> accountNumber;
    std::optional<std::string> registrationDate;
    std::optional<std::string> startDate;
    std::optional<std::string> expiredDate;
    std::optional<std::int64_t> maxAmount;
    std::optional<std::string> umrNumber;

    static OTMModel fromDict(Dict const& dictValues);
    bool operator==(OTMModel const&) const = default;
};

/// The guardian of a minor's folio; the reply's keys are short ("dob", "kyc", "name"...).
struct GuardianDetailModel {
    std::optional<std::string> guardianDOB;
    std::optional<std::string> guardianKYC;
    std::optional<std::string> guardianName;
    std::optional<std::string> guardianPan;
    std::optional<std::string> guardianRelation;
    std::optional<std::string> aadharStatus;

    static GuardianDetailModel fromDict(Dict const& dictValues);
    bool operator==(GuardianDetailModel const&) const = default;
};

/// Always built. A list is taken whole or not at all: one element that is no object leaves it
/// none, and an empty array is an empty list. E-mail and mobile are read from "contactDetails"
/// only.
struct ProfileFolioDetailModel {
    std::optional<std::vector<std::shared_ptr<BankListModel>>> bankDetails;
    std::optional<std::vector<SchemeModel>> investments;
    std::optional<std::vector<NomineeModel>> nominees;
    std::optional<std::vector<OTMModel>> otms; // "otm"
    std::optional<std::vector<JointHolderModel>> jointHolders;
    std::optional<GuardianDetailModel> guardianDetailModel;
    std::optional<std::string> folioHoldingMode;
    std::optional<std::string> folioTaxStatus;
    std::optional<std::string> emailId;
    std::optional<std::string> mobileNumber;
    /// True when "guardianDetails" is an object with at least one key.
    bool isGuardianDetailAvailable = false;
    std::optional<bool> cobmEnabled;
    std::optional<bool> prospectFolio;
    std::optional<std::string> aadharStatus;

    static ProfileFolioDetailModel fromDict(Dict const& dictValues);
};

}
