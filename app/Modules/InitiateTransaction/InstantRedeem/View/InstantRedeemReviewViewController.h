// InstantRedeemReviewViewController.h - the instant redemption as entered, before the online
// terms and the approval.
#pragma once

#include "app/Modules/InitiateTransaction/Redemption/View/RedemptionReviewScreen.h"

#include <memory>
#include <optional>

namespace plenwick {

class InstantRedeemReviewViewModel;
class MakeInstanrRedeemTransactionAPI;
struct InstantRedeemModel;

/// Folio and scheme, amount, and payout bank without its payout row; the terms link opens the
/// online terms.
class InstantRedeemReviewViewController : public RedemptionReviewScreen {
public:
    InstantRedeemReviewViewController();
    ~InstantRedeemReviewViewController() override;

    std::shared_ptr<InstantRedeemReviewViewModel> viewModel;
    /// Where saves and approvals go.
    std::shared_ptr<MakeInstanrRedeemTransactionAPI> API;

    void initViewModel(std::optional<InstantRedeemModel> model);
    std::shared_ptr<ui::TableViewCell> cellForRowAt(ui::TableView&, ui::IndexPath indexPath) override;

protected:
    std::optional<rx::Observable<StatusReply>> saveRequest() override;
    std::optional<rx::Observable<StatusReply>> approveRequest() override;
    std::optional<Outcome> outcome() const override;
    std::optional<TransactType> termsTransactionType() const override { return TransactType::instantRedeem; }
};

}
