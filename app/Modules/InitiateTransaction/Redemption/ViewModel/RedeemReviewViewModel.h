// RedeemReviewViewModel.h - the redemption review: its copy of the request, its Save and approval.
#pragma once

#include "app/Helper/Reply.h"
#include "app/Modules/InitiateTransaction/Redemption/Model/RedeemModel.h"
#include "platform/rx/Observable.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace plenwick {

class MakeRedeemTransactionAPI;

class RedeemReviewViewModel {
public:
    /// An empty request when none is given.
    explicit RedeemReviewViewModel(std::optional<RedeemModel> model);

    RedeemModel redeemRequestModel;
    /// Told each saved id this review obtains, so the wizard's request keeps it too.
    std::function<void(std::string const&)> savedTransactionIdTaken;

    /// Saves the request; an id in the reply becomes the request's (a reply without one keeps
    /// the known id). On the main queue, shared with a replay of the latest.
    rx::Observable<StatusReply> saveTransaction(std::shared_ptr<MakeRedeemTransactionAPI> const& API);
    /// Approves the request; a successful reply's id becomes the request's.
    rx::Observable<StatusReply> approveTransaction(std::shared_ptr<MakeRedeemTransactionAPI> const& API);

private:
    /// Alive as long as the view model: a late reply checks it before it stores.
    std::shared_ptr<RedeemReviewViewModel*> self_ = std::make_shared<RedeemReviewViewModel*>(this);
};

}
