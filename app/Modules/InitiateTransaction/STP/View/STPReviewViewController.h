// STPReviewViewController.h - the STP or flex STP as entered, before the terms and the approval.
#pragma once

#include "app/Modules/InitiateTransaction/Common/View/TransactionReviewHost.h"
#include "app/Modules/InitiateTransaction/STP/Model/STPRequestModel.h"
#include "platform/ui/Outlet.h"

#include <memory>
#include <optional>

namespace ui {
class Label;
}

namespace plenwick {

class MakeSTPTransactionAPI;
class STPReviewViewModel;

/// Four rows (distributor, source, target, transfer option). Save stores the review's copy;
/// Submit asks for the terms, then approves and opens the success screen.
class STPReviewViewController : public TransactionReviewHost {
public:
    STPReviewViewController();
    ~STPReviewViewController() override;

    ui::Outlet<ui::Label> headerLabel { this, "headerLabel" };
    std::shared_ptr<STPReviewViewModel> viewModel;
    /// Where the save and the approval go.
    std::shared_ptr<MakeSTPTransactionAPI> API;

    void initViewModel(std::optional<STPRequestModel> modelObj);
    void viewDidLoad() override;
    void setUpUI();
    void registerCell();
    std::shared_ptr<ui::TableViewCell> cellForRowAt(ui::TableView&, ui::IndexPath indexPath) override;
    void successView();

protected:
    void initiatTransaction() override;

private:
    void dataBinding();
};

}
