// RedeemReviewViewModel.h - the redemption review: its copy of the request, its Save and approval.
#pragma once

#include "app/Modules/InitiateTransaction/Redemption/Model/RedeemModel.h"
#include "app/Modules/InitiateTransaction/Redemption/ViewModel/RedemptionReviewState.h"

#include <memory>
#include <optional>

namespace plenwick {

class MakeRedeemTransactionAPI;

class RedeemReviewViewModel : public RedemptionReviewState<RedeemModel> {
public:
    /// An empty request when none is given.
    explicit RedeemReviewViewModel(std::optional<RedeemModel> model);

    rx::Observable<StatusReply> saveTransaction(std::shared_ptr<MakeRedeemTransactionAPI> const& API);
    rx::Observable<StatusReply> approveTransaction(std::shared_ptr<MakeRedeemTransactionAPI> const& API);
};

}
