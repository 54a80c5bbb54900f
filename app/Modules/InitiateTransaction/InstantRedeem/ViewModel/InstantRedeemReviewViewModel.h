// InstantRedeemReviewViewModel.h - the instant-redemption review: its copy of the request, its
// Save and approval.
#pragma once

#include "app/Modules/InitiateTransaction/InstantRedeem/Model/InstantRedeemModel.h"
#include "app/Modules/InitiateTransaction/InstantRedeem/ViewModel/InstantRedeemSchemeCellVM.h"
#include "app/Modules/InitiateTransaction/Redemption/ViewModel/BankViewModel.h"
#include "app/Modules/InitiateTransaction/Redemption/ViewModel/RedemptionReviewState.h"

#include <memory>
#include <optional>

namespace plenwick {

class MakeInstanrRedeemTransactionAPI;

class InstantRedeemReviewViewModel : public RedemptionReviewState<InstantRedeemModel> {
public:
    /// An empty request when none is given.
    explicit InstantRedeemReviewViewModel(std::optional<InstantRedeemModel> model);

    /// The source row: the request's folio and scheme name.
    InstantRedeemSchemeCellVM sourceSchemeViewModel() const;
    /// The bank row.
    BankViewModel bankCellViewModel() const;

    rx::Observable<StatusReply> saveTransaction(std::shared_ptr<MakeInstanrRedeemTransactionAPI> const& API);
    rx::Observable<StatusReply> approveTransaction(std::shared_ptr<MakeInstanrRedeemTransactionAPI> const& API);
};

}
