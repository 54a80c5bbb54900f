// STPReviewViewController.h - the STP or flex STP as entered, before the terms and the approval.
#pragma once

#include "app/Modules/InitiateTransaction/Common/View/PlanReviewScreen.h"
#include "app/Modules/InitiateTransaction/STP/Model/STPRequestModel.h"
#include "platform/ui/Outlet.h"

namespace ui {
class Label;
}

namespace plenwick {

class MakeSTPTransactionAPI;
class STPReviewViewModel;

/// Four rows (distributor, source, target, transfer option). Save stores the review's copy;
/// Submit asks for the terms, then approves and opens the success screen.
class STPReviewViewController : public PlanReviewScreen<STPRequestModel, STPReviewViewModel, MakeSTPTransactionAPI> {
public:
    STPReviewViewController();
    ~STPReviewViewController() override;

    ui::Outlet<ui::Label> headerLabel { this, "headerLabel" };

    void viewDidLoad() override;
    void registerCell() override;
    std::shared_ptr<ui::TableViewCell> cellForRowAt(ui::TableView&, ui::IndexPath indexPath) override;
    void successView() override;
};

}
