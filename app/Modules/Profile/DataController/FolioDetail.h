// FolioDetail.h - one folio's details and the folio-level changes.
#pragma once

#include "app/Helper/Reply.h"
#include "app/Modules/FolioCreation/Model/PayoutMechanismModel.h"
#include "app/Modules/Profile/Model/CompleteFatcaModel.h"
#include "app/Modules/Profile/Model/ProfileFolioDetailModel.h"
#include "platform/json/DictFwd.h"
#include "platform/rx/Observable.h"

#include <string>
#include <vector>

namespace plenwick {

using FolioDetailReply = Reply<ProfileFolioDetailModel>;
using CompleteFatcaReply = Reply<CompleteFatcaModel>;
using PayoutMechanismReply = Reply<std::vector<PayoutMechanismModel>>;

/// Every operation yields one reply, then completes; none errors. The folio is named "folioNo"
/// by the KYC and FATCA lookups and "folioNumber" by everything else, as the server expects.
class FolioDetail {
public:
    virtual ~FolioDetail();
    /// The reply's "supplementaryKycFlag" as it came, any JSON type.
    virtual rx::Observable<Reply<Dict>> folioKyc(std::string const& folioNumber) = 0;
    /// The reply's data; its "fatcaStatus" is the status text.
    virtual rx::Observable<Reply<Dict>> folioFatca(std::string const& folioNumber) = 0;
    /// The PAN is not sent: the folio names the holder.
    virtual rx::Observable<Reply<Dict>> changeFolioEmail(std::string const& email, std::string const& pan,
        std::string const& folioNumber) = 0;
    virtual rx::Observable<Reply<Dict>> changeFolioMobile(std::string const& phone, std::string const& pan,
        std::string const& folioNumber) = 0;
    virtual rx::Observable<StatusReply> resetFolioVerifyOtp(std::string const& otp, std::string const& folioNumber) = 0;
    virtual rx::Observable<StatusReply> resetFolioRegenerateOtp(std::string const& folioNumber) = 0;
    virtual rx::Observable<CompleteFatcaReply> completeFatcaDetails(std::string const& folioNumber) = 0;
    virtual rx::Observable<StatusReply> updateKYC(Dict const& parameters) = 0;
    virtual rx::Observable<StatusReply> updateIFSCCode(Dict const& parameters) = 0;
    /// None unless "payoutMechanisms" is an array of objects only.
    virtual rx::Observable<PayoutMechanismReply> payoutMechanismList() = 0;
    virtual rx::Observable<StatusReply> updatePayoutMechanism(Dict const& parameters) = 0;
    virtual rx::Observable<FolioDetailReply> profileFolioDetails(std::string const& folioNumber) = 0;
};

}
