/*
 * Keeps what is known of one folio and turns it into texts, colours and row lists. Three separate
 * requests fill it: the folio record, the FATCA status and the KYC flag. Each stores its part
 * first and then emits a status without payload, so a subscriber reads the new values through the
 * getters when the status arrives. A failed reply leaves the earlier values in place. Before a
 * part has arrived, its getters return their fallbacks.
 */
#include "app/Modules/Profile/ViewModel/FolioDetailViewModel.h"

#include "app/Modules/Profile/DataController/FolioDetail.h"
#include "platform/json/Dict.h"

namespace plenwick {

namespace {

// Shown for an absent FATCA or Aadhaar status; the other texts fall back to an empty string.
std::string const na = "NA";

// Wraps each entry in a row, in the same order. An absent list and an empty one both give no rows,
// so callers cannot tell them apart.
template<class Row, class Entry>
std::vector<Row> rowsOf(std::optional<std::vector<Entry>> const& entries)
{
    std::vector<Row> rows;
    if (entries) {
        rows.reserve(entries->size());
        for (auto const& entry : *entries)
            rows.push_back(Row { entry });
    }
    return rows;
}

// Drops the payload on purpose of the shared pattern here: the data is read from the view model,
// the status only says how the request went.
StatusReply statusOf(bool success, std::string const& message)
{
    return { success, message, std::nullopt };
}

}

// Points into the stored record, or is null without a record or a guardian. A later folioDetails
// reply replaces that record, so use the pointer at once and do not keep it.
GuardianDetailModel const* FolioDetailViewModel::guardian() const
{
    if (!profileFolioDetails || !profileFolioDetails->guardianDetailModel)
        return nullptr;
    return &*profileFolioDetails->guardianDetailModel;
}

// Empty until a flag has arrived. The match is exact: "Y" gives "Complete", while "N", "y" or an
// empty flag gives "Incomplete".
std::string FolioDetailViewModel::kycStatus() const
{
    if (!supplementaryKycFlag)
        return "";
    return *supplementaryKycFlag == "Y" ? "Complete" : "Incomplete";
}

ui::Color FolioDetailViewModel::kycStatusColor() const
{
    // An absent flag compares unequal to "Y", so the colour is already red while kycStatus is
    // still empty.
    if (supplementaryKycFlag == "Y")
        return ui::Color::rgb255(57, 181, 74);
    return ui::Color::rgb255(242, 22, 22);
}

std::string FolioDetailViewModel::fatcaString() const { return fatcaStatus.value_or(na); }

// "NA" covers both a record not yet loaded and a record without the status.
std::string FolioDetailViewModel::aadhaarStatus() const
{
    return profileFolioDetails ? profileFolioDetails->aadharStatus.value_or(na) : na;
}

std::vector<SchemeViewModel> FolioDetailViewModel::investmentsVMs() const
{
    return profileFolioDetails ? rowsOf<SchemeViewModel>(profileFolioDetails->investments) : std::vector<SchemeViewModel> {};
}

std::vector<ProfileNomineeViewModel> FolioDetailViewModel::nomineesVMs() const
{
    return profileFolioDetails ? rowsOf<ProfileNomineeViewModel>(profileFolioDetails->nominees)
                               : std::vector<ProfileNomineeViewModel> {};
}

std::vector<OTMViewModel> FolioDetailViewModel::otmVMs() const
{
    return profileFolioDetails ? rowsOf<OTMViewModel>(profileFolioDetails->otms) : std::vector<OTMViewModel> {};
}

std::vector<JointHolderViewModel> FolioDetailViewModel::jointHolderVMs() const
{
    return profileFolioDetails ? rowsOf<JointHolderViewModel>(profileFolioDetails->jointHolders)
                               : std::vector<JointHolderViewModel> {};
}

// The vector is new at each call, but its rows point to the record's own bank entries, so a change
// to an entry shows in rows handed out earlier.
std::vector<BankListCellViewModel> FolioDetailViewModel::payoutBankVMS() const
{
    return profileFolioDetails ? rowsOf<BankListCellViewModel>(profileFolioDetails->bankDetails)
                               : std::vector<BankListCellViewModel> {};
}

std::string FolioDetailViewModel::folioHoldingMode() const
{
    return profileFolioDetails ? profileFolioDetails->folioHoldingMode.value_or("") : "";
}

std::string FolioDetailViewModel::folioTaxStatus() const
{
    return profileFolioDetails ? profileFolioDetails->folioTaxStatus.value_or("") : "";
}

std::string FolioDetailViewModel::emailId() const
{
    return profileFolioDetails ? profileFolioDetails->emailId.value_or("") : "";
}

std::string FolioDetailViewModel::mobileNumber() const
{
    return profileFolioDetails ? profileFolioDetails->mobileNumber.value_or("") : "";
}

// Reads the record's own flag, not the presence of the guardian model that guardian() checks; the
// guardian texts can therefore be empty even when this is true.
bool FolioDetailViewModel::isGuardianDetailAvailable() const
{
    return profileFolioDetails && profileFolioDetails->isGuardianDetailAvailable;
}

// The guardian texts are empty in three cases alike: no record, no guardian in it, or no value for
// the field.
std::string FolioDetailViewModel::guardianDOB() const { return guardian() ? guardian()->guardianDOB.value_or("") : ""; }
std::string FolioDetailViewModel::guardianKYC() const { return guardian() ? guardian()->guardianKYC.value_or("") : ""; }
std::string FolioDetailViewModel::guardianName() const { return guardian() ? guardian()->guardianName.value_or("") : ""; }
std::string FolioDetailViewModel::guardianPan() const { return guardian() ? guardian()->guardianPan.value_or("") : ""; }

std::string FolioDetailViewModel::guardianRelation() const
{
    return guardian() ? guardian()->guardianRelation.value_or("") : "";
}

std::string FolioDetailViewModel::guardianAadhaarStatus() const
{
    return guardian() ? guardian()->aadharStatus.value_or(na) : na;
}

// Three outcomes: true, false, or none when the record or its value is absent. Callers must not
// take none for false without deciding so.
std::optional<bool> FolioDetailViewModel::cobmEnabled() const
{
    return profileFolioDetails ? profileFolioDetails->cobmEnabled : std::nullopt;
}

// Loads the record behind most getters. Unlike the two requests below, the stream is not shared
// here, so the storing step runs once for each subscription.
rx::Observable<StatusReply> FolioDetailViewModel::folioDetails(std::shared_ptr<FolioDetail> const& API,
    std::string const& folioNumber)
{
    return API->profileFolioDetails(folioNumber)
        .observeOn(rx::MainScheduler::instance)
        .map([weak = weak_from_this()](FolioDetailReply const& reply) {
            auto self = weak.lock();
            // A success without a payload also keeps the earlier record, so a successful status
            // alone does not prove that new details were stored.
            if (self && reply.success && reply.payload)
                self->profileFolioDetails = *reply.payload;
            return statusOf(reply.success, reply.message);
        });
}

rx::Observable<StatusReply> FolioDetailViewModel::folioFatcaDetails(std::shared_ptr<FolioDetail> const& API,
    std::string const& folioNumber)
{
    return API->folioFatca(folioNumber)
        .observeOn(rx::MainScheduler::instance)
        .map([weak = weak_from_this()](Reply<Dict> const& reply) {
            auto self = weak.lock();
            if (self && reply.success && reply.payload) {
                // A payload that yields no text under this key leaves the earlier status, and the
                // reply still counts as successful.
                if (auto text = dict::string(*reply.payload, "fatcaStatus"))
                    self->fatcaStatus = *text;
            }
            return statusOf(reply.success, reply.message);
        })
        .shareReplay(1);
}

rx::Observable<StatusReply> FolioDetailViewModel::folioKycDetails(std::shared_ptr<FolioDetail> const& API,
    std::string const& folioNumber)
{
    // The flag arrives as the payload itself, wrapped by the data controller as a JSON value.
    return API->folioKyc(folioNumber)
        .observeOn(rx::MainScheduler::instance)
        .map([weak = weak_from_this()](Reply<Dict> const& reply) {
            auto self = weak.lock();
            // The type is checked before the read because the payload can be another kind of JSON
            // value; in that case the flag keeps its earlier value.
            if (self && reply.success && reply.payload && reply.payload->is_string())
                self->supplementaryKycFlag = reply.payload->get<std::string>();
            return statusOf(reply.success, reply.message);
        })
        .shareReplay(1);
}

}
