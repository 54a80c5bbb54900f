// FolioDetailViewModel.h - what the server said about one folio, and what the folio screens show of it.
#pragma once

#include "app/Helper/Reply.h"
#include "app/Modules/InitiateTransaction/Common/Model/SchemeViewModel.h"
#include "app/Modules/Profile/Model/ProfileFolioDetailModel.h"
#include "app/Modules/Profile/ViewModel/BankListCellViewModel.h"
#include "app/Modules/Profile/ViewModel/JointHolderViewModel.h"
#include "app/Modules/Profile/ViewModel/OTMViewModel.h"
#include "app/Modules/Profile/ViewModel/ProfileNomineeViewModel.h"
#include "platform/rx/ActivityIndicator.h"
#include "platform/rx/Observable.h"
#include "platform/ui/Color.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace plenwick {

class FolioDetail;

/// Keeps the folio's details record, its supplementary-KYC flag and its FATCA status text, each
/// replaced by the next successful reply that carries one and never cleared. Everything else is
/// read from them on demand: missing values read "" or "NA", lists read empty.
class FolioDetailViewModel : public std::enable_shared_from_this<FolioDetailViewModel> {
public:
    /// The requests out, for the overlay.
    rx::ActivityIndicator activity;
    std::optional<ProfileFolioDetailModel> profileFolioDetails;
    std::optional<std::string> supplementaryKycFlag;
    std::optional<std::string> fatcaStatus;

    /// "" before a flag; "Complete" for exactly "Y"; "Incomplete" otherwise.
    std::string kycStatus() const;
    /// Green for exactly "Y", red otherwise.
    ui::Color kycStatusColor() const;
    std::string fatcaString() const;
    std::string aadhaarStatus() const;
    std::vector<SchemeViewModel> investmentsVMs() const;
    std::vector<ProfileNomineeViewModel> nomineesVMs() const;
    std::vector<OTMViewModel> otmVMs() const;
    std::vector<JointHolderViewModel> jointHolderVMs() const;
    /// The rows hold the record's own bank entries.
    std::vector<BankListCellViewModel> payoutBankVMS() const;
    std::string folioHoldingMode() const;
    std::string folioTaxStatus() const;
    std::string emailId() const;
    std::string mobileNumber() const;
    bool isGuardianDetailAvailable() const;
    std::string guardianDOB() const;
    std::string guardianKYC() const;
    std::string guardianName() const;
    std::string guardianPan() const;
    std::string guardianRelation() const;
    std::string guardianAadhaarStatus() const;
    std::optional<bool> cobmEnabled() const;

    /// Each yields the reply's status and message on the main thread, storing its payload when
    /// it is of the expected kind. A subscription sends its own request.
    rx::Observable<StatusReply> folioDetails(std::shared_ptr<FolioDetail> const& API, std::string const& folioNumber);
    /// Shared: a subscriber while one runs gets its reply without a second request.
    rx::Observable<StatusReply> folioFatcaDetails(std::shared_ptr<FolioDetail> const& API, std::string const& folioNumber);
    /// Shared like the FATCA lookup.
    rx::Observable<StatusReply> folioKycDetails(std::shared_ptr<FolioDetail> const& API, std::string const& folioNumber);

private:
    GuardianDetailModel const* guardian() const;
};

}
