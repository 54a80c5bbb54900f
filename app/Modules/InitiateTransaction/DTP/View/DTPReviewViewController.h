// DTPReviewViewController.h - the DTP as entered, before the terms and the approval.
#pragma once

#include "app/Modules/InitiateTransaction/Common/View/TransactionReviewHost.h"
#include "app/Modules/InitiateTransaction/DTP/Model/DTPRequestModel.h"

#include <memory>
#include <optional>

namespace plenwick {

class DTPReviewViewModel;
class MakeDTPTransactionAPI;

/// Three rows (distributor, source, target). Save stores the review's copy; Submit asks for the
/// terms, then approves and opens the success screen.
class DTPReviewViewController : public TransactionReviewHost {
public:
    DTPReviewViewController();
    ~DTPReviewViewController() override;

    std::shared_ptr<DTPReviewViewModel> viewModel;
    /// Where the save and the approval go.
    std::shared_ptr<MakeDTPTransactionAPI> API;

    void initViewModel(std::optional<DTPRequestModel> modelObj);
    void viewDidLoad() override;
    void registerCell();
    std::shared_ptr<ui::TableViewCell> cellForRowAt(ui::TableView&, ui::IndexPath indexPath) override;
    void successView();

protected:
    void initiatTransaction() override;

private:
    void dataBinding();
};

}
