// PurchaseReviewViewController.h - the purchase as entered, before the terms and the payment.
#pragma once

#include "app/Helper/ToastMessage.h"
#include "app/Modules/InitiateTransaction/Common/View/TermsPopupDelegate.h"
#include "platform/rx/DisposeBag.h"
#include "platform/ui/TableView.h"
#include "platform/ui/ViewController.h"

#include <memory>

namespace plenwick {

class BluishTextButton;
class MakePurchaseTransactionAPI;
class PurchaseReviewViewModel;
class TurquoiseBlueTextButton;

/// Two cards (distributor; scheme with folio, options and amount) and two empty rows. Save
/// stores the review's copy; proceeding asks for the terms, then opens the payment-mode chooser.
class PurchaseReviewViewController : public ui::ViewController,
                                     public ui::TableViewDataSource,
                                     public ui::TableViewDelegate,
                                     public TermsPopupDelegate,
                                     public ToastMessage {
public:
    PurchaseReviewViewController();
    ~PurchaseReviewViewController() override;

    ui::TableView* tableView = nullptr;
    TurquoiseBlueTextButton* saveButton = nullptr;
    BluishTextButton* submitButton = nullptr;
    rx::DisposeBag disposeBag;
    std::shared_ptr<PurchaseReviewViewModel> viewModel;
    std::shared_ptr<MakePurchaseTransactionAPI> API;

    void viewDidLoad() override;
    void registerCell();
    int numberOfRowsInSection(ui::TableView&, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAt(ui::TableView&, ui::IndexPath indexPath) override;
    /// The cards at their laid-out height (nothing measures content here), the rest at the estimate.
    double heightForRowAt(ui::TableView&, ui::IndexPath indexPath) override;

    void backAction();
    void proceedToPayAction();
    void agreeButtonClicked() override;
    void cancelTaped();
    void cancel();

private:
    /// The configured cell of a row, dequeued from `table`, or loaded on its own without one;
    /// none for the rows that show nothing.
    std::shared_ptr<ui::TableViewCell> reviewCell(ui::TableView* table, ui::IndexPath indexPath);
    void dataBinding();
};

}
