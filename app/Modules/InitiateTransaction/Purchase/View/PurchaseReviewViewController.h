// PurchaseReviewViewController.h - the purchase as entered, before the terms and the payment.
#pragma once

#include "app/Modules/InitiateTransaction/Common/View/TransactionReviewHost.h"

#include <memory>

namespace plenwick {

class MakePurchaseTransactionAPI;
class PurchaseReviewViewModel;

/// Two cards (distributor; scheme with folio, options and amount) and two empty rows. Save
/// stores the review's copy; proceeding asks for the terms, then opens the payment-mode chooser.
class PurchaseReviewViewController : public TransactionReviewHost {
public:
    PurchaseReviewViewController();
    ~PurchaseReviewViewController() override;

    std::shared_ptr<PurchaseReviewViewModel> viewModel;
    std::shared_ptr<MakePurchaseTransactionAPI> API;

    void viewDidLoad() override;
    void registerCell();
    int numberOfRowsInSection(ui::TableView&, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAt(ui::TableView&, ui::IndexPath indexPath) override;
    /// The cards at their laid-out height (nothing measures content here), the rest at the estimate.
    double heightForRowAt(ui::TableView&, ui::IndexPath indexPath) override;

    /// The terms pop-up; its Agree opens the payment-mode chooser.
    void proceedToPayAction();

protected:
    void initiatTransaction() override;

private:
    /// The configured cell of a row, dequeued from `table`, or loaded on its own without one;
    /// none for the rows that show nothing.
    std::shared_ptr<ui::TableViewCell> reviewCell(ui::TableView* table, ui::IndexPath indexPath);
    void dataBinding();
};

}
