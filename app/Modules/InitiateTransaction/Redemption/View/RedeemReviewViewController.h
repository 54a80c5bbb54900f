// RedeemReviewViewController.h - the redemption as entered, before the terms and the approval.
#pragma once

#include "app/Helper/ToastMessage.h"
#include "app/Modules/InitiateTransaction/Common/View/TermsPopupDelegate.h"
#include "platform/rx/DisposeBag.h"
#include "platform/ui/TableView.h"
#include "platform/ui/ViewController.h"

#include <memory>

namespace plenwick {

class BluishTextButton;
class MakeRedeemTransactionAPI;
class RedeemReviewViewModel;
class TurquoiseBlueTextButton;

/// Three rows (source scheme, value, payout bank). Save stores the review's copy; Submit asks
/// for the terms, then approves and opens the success screen.
class RedeemReviewViewController : public ui::ViewController,
                                   public ui::TableViewDataSource,
                                   public ui::TableViewDelegate,
                                   public TermsPopupDelegate,
                                   public ToastMessage {
public:
    RedeemReviewViewController();
    ~RedeemReviewViewController() override;

    ui::TableView* tableView = nullptr;
    TurquoiseBlueTextButton* saveButton = nullptr;
    BluishTextButton* submitButton = nullptr;
    std::shared_ptr<RedeemReviewViewModel> viewModel;
    /// Where saves and approvals go.
    std::shared_ptr<MakeRedeemTransactionAPI> API;

    void viewDidLoad() override;
    void registerCell();
    int numberOfRowsInSection(ui::TableView&, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAt(ui::TableView&, ui::IndexPath indexPath) override;
    /// The rows at their laid-out height (nothing measures content here).
    double heightForRowAt(ui::TableView&, ui::IndexPath indexPath) override;

    void backAction();
    void save();
    void saveTapped();
    void submitTapped();
    void submit();
    void showSuccessView();
    void agreeButtonClicked() override;
    void cancelTaped();
    void cancel();

    rx::DisposeBag disposeBag;
};

}
