// SipReviewViewModel.h - the SIP review: its copy of the request, its Save and the approval.
#pragma once

#include "app/Helper/Enums/PaymentModeEnum.h"
#include "app/Helper/Reply.h"
#include "app/Modules/InitiateTransaction/SIP/DataController/MakeSIPTransactionAPI.h"
#include "app/Modules/InitiateTransaction/SIP/Model/SipRequestModel.h"
#include "platform/rx/ActivityIndicator.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace plenwick {

/// Saves and approves its own copy of the request; ids the replies bring stay in that copy.
class SipReviewViewModel {
public:
    /// The requests out, for the overlay.
    rx::ActivityIndicator activity;
    /// An empty request when none is given.
    explicit SipReviewViewModel(std::optional<SipRequestModel> model);

    /// One (success, message) per save reply; a later tap drops an earlier tap's reply.
    std::optional<rx::Observable<StatusReply>> saveObserverable;
    std::optional<rx::Observable<bool>> inProgress;
    SipRequestModel sipRequestModel;
    /// Told each saved id this review obtains, so the wizard's request keeps it too.
    std::function<void(std::string const&)> savedTransactionIdTaken;

    /// E-mandate for "EC"; a one-time mandate for any other mode or none.
    PaymentModeEnum paymentMode() const;
    /// Six rows with a top-up, five without.
    int numberOfCell() const;
    void bind(rx::Observable<rx::Unit> const& saveTaps, std::shared_ptr<MakeSIPTransactionAPI> const& API);
    /// Approves the request; a reply with an approval keeps its id and the reply in the request.
    rx::Observable<SipApproveReply> initiateTransaction(std::shared_ptr<MakeSIPTransactionAPI> const& API);
};

}
