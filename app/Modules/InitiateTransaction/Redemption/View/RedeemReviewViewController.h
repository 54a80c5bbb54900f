// RedeemReviewViewController.h - the redemption as entered, before the terms and the approval.
#pragma once

#include "app/Modules/InitiateTransaction/Redemption/View/RedemptionReviewScreen.h"

#include <memory>

namespace plenwick {

class MakeRedeemTransactionAPI;
class RedeemReviewViewModel;

/// Source scheme (under "Scheme Details"), value and payout bank with its payout row.
class RedeemReviewViewController : public RedemptionReviewScreen {
public:
    RedeemReviewViewController();
    ~RedeemReviewViewController() override;

    std::shared_ptr<RedeemReviewViewModel> viewModel;
    /// Where saves and approvals go.
    std::shared_ptr<MakeRedeemTransactionAPI> API;

    std::shared_ptr<ui::TableViewCell> cellForRowAt(ui::TableView&, ui::IndexPath indexPath) override;

protected:
    std::optional<rx::Observable<StatusReply>> saveRequest() override;
    std::optional<rx::Observable<StatusReply>> approveRequest() override;
    std::optional<Outcome> outcome() const override;
};

}
