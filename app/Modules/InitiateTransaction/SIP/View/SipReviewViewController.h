// SipReviewViewController.h - the SIP as entered, before the terms and the approval.
#pragma once

#include "app/Modules/InitiateTransaction/Common/View/TransactionReviewHost.h"

#include <memory>
#include <optional>
#include <string>

namespace plenwick {

class MakeSIPTransactionAPI;
class SipReviewViewModel;
struct SipRequestModel;

/// Distributor, folio, scheme, instalments, mandate and (with one) the top-up. Save stores the
/// review's copy; Submit asks for the SIP terms, then approves, and an approved SIP ends on the
/// biller instructions ("EC") or the confirmation.
class SipReviewViewController : public TransactionReviewHost {
public:
    SipReviewViewController();
    ~SipReviewViewController() override;

    std::shared_ptr<SipReviewViewModel> viewModel;
    /// Where saves and approvals go.
    std::shared_ptr<MakeSIPTransactionAPI> API;

    void initViewModel(std::optional<SipRequestModel> const& modelObj);
    void registerCell();
    /// The SIP terms pop-up; its Agree approves.
    void submitTapped() override;
    void successView(std::optional<std::string> const& srnNo);

    void viewDidLoad() override;
    /// The view model's rows: the top-up's only with one.
    int numberOfRowsInSection(ui::TableView&, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAt(ui::TableView&, ui::IndexPath indexPath) override;

protected:
    void initiatTransaction() override;

private:
    void dataBinding();
};

}
