// SwitchReviewViewModel.h - the switch review: its copy of the request, its Save and approval.
#pragma once

#include "app/Modules/InitiateTransaction/Common/ViewModel/DistributorViewModel.h"
#include "app/Modules/InitiateTransaction/Common/ViewModel/SourceSchemeViewModel.h"
#include "app/Modules/InitiateTransaction/Common/ViewModel/TargetSchemeCellViewModel.h"
#include "app/Modules/InitiateTransaction/Redemption/ViewModel/RedemptionReviewState.h"
#include "app/Modules/InitiateTransaction/Switch/Model/SwitchModel.h"

#include <memory>
#include <optional>

namespace plenwick {

class MakeSwitchTransactionAPI;

/// `redeemRequestModel` is the review's switch request. An absent part reads as an empty one.
class SwitchReviewViewModel : public RedemptionReviewState<SwitchModel> {
public:
    /// An empty request when none is given.
    explicit SwitchReviewViewModel(std::optional<SwitchModel> model);

    SwitchModel const& switchRequestModel() const { return redeemRequestModel; }
    DistributorViewModel distributorViewModel() const;
    SourceSchemeViewModel sourceSchemeViewModel() const;
    TargetSchemeCellViewModel targetSchemeViewModel() const;

    rx::Observable<StatusReply> saveTransaction(std::shared_ptr<MakeSwitchTransactionAPI> const& API);
    rx::Observable<StatusReply> approveTransaction(std::shared_ptr<MakeSwitchTransactionAPI> const& API);
};

}
