// SIPTopUpSystematicReviewViewModel.h - the top-up of a running SIP as its review shows and
// sends it.
#pragma once

#include "app/Modules/InitiateTransaction/SIP/DataController/MakeSIPTransactionAPI.h"
#include "platform/json/DictFwd.h"
#include "platform/rx/ActivityIndicator.h"

#include <memory>
#include <string>
#include <utility>

namespace plenwick {

class OTMSIPTopUpViewModel;
class SIPDataController;
class SIPTopUpViewModel;
class SystematicCornerSIPViewModel;

/// Works on the top-up screen's live view models: nothing is copied.
class SIPTopUpSystematicReviewViewModel {
public:
    /// The requests out, for the overlay.
    rx::ActivityIndicator activity;
    SIPTopUpSystematicReviewViewModel(std::shared_ptr<SystematicCornerSIPViewModel> scViewModel,
        std::shared_ptr<SIPTopUpViewModel> sipTopUpViewModel, std::shared_ptr<OTMSIPTopUpViewModel> otmViewModel);

    std::shared_ptr<SystematicCornerSIPViewModel> systematicCornerSIPViewModel;
    std::shared_ptr<SIPTopUpViewModel> sipTopUpViewModel;
    std::shared_ptr<OTMSIPTopUpViewModel> otmViewModel;
    /// The review's key: a retry of one body is sent under one key, a changed body under another.
    std::string approvalKey;

    /// ("SIP TopUp Percentage", text) with a percentage typed, else ("SIP TopUp Amount", amount).
    std::pair<std::string, std::string> amountAndPercentageText() const;
    /// ("SIP TopUp Cap Amount", text) with a cap amount, else ("SIP TopUp Cap Date", "MMM-yyyy").
    std::pair<std::string, std::string> capAmountAndCapDateText() const;
    /// The approve; the reply's data is not used.
    rx::Observable<SipApproveReply> exstingTopUpSIPTransaction(std::shared_ptr<SIPDataController> const& API) const;
    Dict createParameter() const;
};

}
