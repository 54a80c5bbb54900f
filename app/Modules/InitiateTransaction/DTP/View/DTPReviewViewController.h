// DTPReviewViewController.h - the DTP as entered, before the terms and the approval.
#pragma once

#include "app/Modules/InitiateTransaction/Common/View/PlanReviewScreen.h"
#include "app/Modules/InitiateTransaction/DTP/Model/DTPRequestModel.h"

namespace plenwick {

class MakeDTPTransactionAPI;
class DTPReviewViewModel;

/// Three rows (distributor, source, target). Save stores the review's copy; Submit asks for the
/// terms, then approves and opens the success screen.
class DTPReviewViewController : public PlanReviewScreen<DTPRequestModel, DTPReviewViewModel, MakeDTPTransactionAPI> {
public:
    DTPReviewViewController();
    ~DTPReviewViewController() override;

    std::shared_ptr<ui::TableViewCell> cellForRowAt(ui::TableView&, ui::IndexPath indexPath) override;
    void successView() override;
};

}
